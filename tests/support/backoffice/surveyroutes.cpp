// The satisfaction-survey service: answers ("rates") by user and product, taken without a session.
// Reached at apiUrl() + "/survey-service".
#include "backoffice.h"

#include <QJsonArray>
#include <QUuid>

namespace {
const QString kPrefix = QStringLiteral("/survey-service");
const QString kOwner = QStringLiteral("~public");
const QString kRates = QStringLiteral("survey_rates");
const QString kProductName = QStringLiteral("Nelto VEMO");
constexpr int kProductId = 6;

QJsonObject storedAnswer(const QString &user, int rate, const QString &review)
{
    return {{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
            {"type", "nps"},
            {"max_rate", 5},
            {"rate", rate},
            {"review", review},
            {"user", user},
            {"is_recommended", rate > 2},
            {"product", QJsonObject{{"id", kProductId}, {"name", kProductName}}}};
}

Reply refused(const QString &message)
{
    return Reply::json(QJsonObject{{"status", "error"}, {"message", message}}, 422);
}
} // namespace

void addSurveyRoutes(BackOffice &office)
{
    const RouteOptions open{.needsSlug = false, .isPublic = true};

    // The user's answers, narrowed by "search=product.name:<name>" when given.
    office.route(
        QStringLiteral("GET"), kPrefix + QStringLiteral("/rates/(.+)"),
        [&office](const Request &r) {
            const QString user = r.captures.value(1);
            const QString search = r.value(QStringLiteral("search"));
            const QString byProduct = QStringLiteral("product.name:");
            QJsonArray results;
            for (const QJsonObject &doc : office.records(kOwner, kRates)) {
                if (doc.value("user").toString().compare(user, Qt::CaseInsensitive) != 0)
                    continue;
                if (search.startsWith(byProduct)
                    && doc.value("product").toObject().value("name").toString() != search.mid(byProduct.size()))
                    continue;
                results.append(doc);
            }
            return Reply::json(QJsonObject{{"results", results}, {"total", results.size()}});
        },
        open);

    office.route(
        QStringLiteral("POST"), kPrefix + QStringLiteral("/rates"),
        [&office](const Request &r) {
            const QJsonObject body = r.json().toObject();
            const QJsonValue rate = body.value("rate");
            const int max = body.value("max_rate").toInt();
            if (body.value("type").toString() != u"nps")
                return refused(QStringLiteral("type must be nps"));
            if (!rate.isDouble() || rate.toDouble() != double(rate.toInt()) || rate.toInt() < 1 || rate.toInt() > max)
                return refused(QStringLiteral("rate must be a whole number from 1 to max_rate"));
            if (body.value("user").toString().isEmpty())
                return refused(QStringLiteral("user is required"));
            if (body.value("product_id").toInt() != kProductId)
                return refused(QStringLiteral("unknown product"));
            QJsonObject doc = storedAnswer(body.value("user").toString(), rate.toInt(), body.value("review").toString());
            doc.insert("max_rate", max);
            doc.insert("is_recommended", body.value("is_recommended").toBool());
            const auto stored = office.insert(kOwner, kRates, doc);
            return Reply::json(QJsonObject{{"status", "ok"}, {"data", stored.value_or(doc)}});
        },
        open);
}

void addDemoSurveyAnswers(BackOffice &office)
{
    for (const QString &user : {QStringLiteral("admin@demo.test"), QStringLiteral("cashier@demo.test"), QStringLiteral("owner@demo.test")})
        office.insert(kOwner, kRates, storedAnswer(user, 5, QStringLiteral("Vemo: ")));
}
