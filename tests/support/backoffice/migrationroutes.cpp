#include "backoffice.h"

#include <QJsonObject>
#include <algorithm>

// POST "/migration": the company's scripted answers, one per request in the order of their ids
// (numbers), each used once: its "answer", or with a "status" of 400 or more that error with its
// "message". With none left the migration is done at step 1 of 1.
void addMigrationRoutes(BackOffice &office)
{
    office.route(QStringLiteral("POST"), QStringLiteral("/migration"), [&office](const Request &r) {
        QList<QJsonObject> script = office.records(r.slug, BoMigrationAnswers);
        if (script.isEmpty())
            return Reply::json(QJsonObject{{"version", QJsonObject{{"current", 1}, {"last", 1}}}});
        const auto number = [](const QJsonObject &o) { return o.value(QStringLiteral("id")).toString().toLongLong(); };
        std::stable_sort(script.begin(), script.end(), [&](const QJsonObject &a, const QJsonObject &b) { return number(a) < number(b); });
        const QJsonObject next = script.first();
        office.remove(r.slug, BoMigrationAnswers, next.value(QStringLiteral("id")).toString());
        if (const int status = next.value(QStringLiteral("status")).toInt(); status >= 400)
            return Reply::error(status, next.value(QStringLiteral("message")).toString());
        return Reply::json(next.value(QStringLiteral("answer")).toObject());
    });
}
