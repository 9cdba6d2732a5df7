// The company calls: one membership by id, the company settings (the whole list, by key, updates
// by key), the store profiles, the currencies and the demo company's picture.
#include "backoffice.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

const QString kSettings = QStringLiteral("company_settings");
const QString kProfiles = QStringLiteral("store_profiles");

// Currencies every company can name, by their ISO 4217 number; a test may add others to the
// records of no company ("currencies").
QJsonObject builtInCurrency(const QString &id)
{
    if (id == u"360")
        return {{"id", "360"}, {"name", "Indonesian Rupiah"}, {"symbol", "Rp"}, {"label", "IDR - Indonesian Rupiah"},
                {"symbolNative", "Rp"}, {"decimalDigits", 0}, {"code", "IDR"}, {"value", "IDR"},
                {"labelBak", "Indonesian Rupiah"}, {"namePlural", "Indonesian rupiahs"}};
    if (id == u"840")
        return {{"id", "840"}, {"name", "US Dollar"}, {"symbol", "$"}, {"label", "USD - US Dollar"}, {"symbolNative", "$"},
                {"decimalDigits", 2}, {"code", "USD"}, {"value", "USD"}, {"labelBak", "US Dollar"}, {"namePlural", "US dollars"}};
    return {};
}

} // namespace

QJsonObject currencyRecord(const BackOffice &office, const QString &id)
{
    if (id.isEmpty())
        return {};
    return office.find(QString(), QStringLiteral("currencies"), id).value_or(builtInCurrency(id));
}

namespace {

std::optional<QJsonObject> settingByKey(const BackOffice &office, const QString &slug, const QString &key)
{
    for (const QJsonObject &record : office.records(slug, kSettings)) {
        if (record.value(QStringLiteral("key")).toString() == key)
            return record;
    }
    return std::nullopt;
}

// Whether the value has the JSON kind its type names; "String" counts as "string".
bool valueFits(const QString &type, const QJsonValue &value)
{
    const QString t = type.toLower();
    if (t == u"boolean")
        return value.isBool();
    if (t == u"string")
        return value.isString();
    if (t == u"integer")
        return value.isDouble() && value.toDouble() == double(qint64(value.toDouble()));
    return true;
}

QString kindOf(const QJsonValue &value)
{
    if (value.isBool())
        return QStringLiteral("boolean");
    if (value.isDouble())
        return QStringLiteral("integer");
    return QStringLiteral("string");
}

// PATCH and PUT of one setting by its key; a key the company has not stored yet is added.
Reply saveSetting(BackOffice &office, const Request &r)
{
    const QString key = r.captures.value(1);
    const QJsonValue parsed = r.json();
    if (!parsed.isObject())
        return Reply::error(400, QStringLiteral("The body must be a JSON object"));
    const QJsonObject body = parsed.toObject();
    if (!body.contains(QStringLiteral("value")))
        return Reply::error(422, QStringLiteral("value is required"));
    const QJsonValue value = body.value(QStringLiteral("value"));
    const std::optional<QJsonObject> stored = settingByKey(office, r.slug, key);
    QString type = body.value(QStringLiteral("type")).toString();
    if (type.isEmpty())
        type = stored ? stored->value(QStringLiteral("type")).toString() : kindOf(value);
    if (!valueFits(type, value))
        return Reply::error(422, QStringLiteral("The value of %1 must be of type %2").arg(key, type));
    QJsonObject fields{{"key", key}, {"type", type}, {"value", value}};
    if (body.contains(QStringLiteral("reason")))
        fields.insert(QStringLiteral("reason"), body.value(QStringLiteral("reason")));
    const std::optional<QJsonObject> saved =
        stored ? office.update(r.slug, kSettings, stored->value(QStringLiteral("id")).toString(), fields)
               : office.insert(r.slug, kSettings, fields, r.userEmail);
    return saved ? Reply::json(*saved) : Reply::error(500, QStringLiteral("The setting could not be stored"));
}

// The detail of the requesting company, as its memberships carry it.
std::optional<QJsonObject> companyDetail(const BackOffice &office, const QString &slug)
{
    for (const QJsonObject &member : office.records(QString(), QStringLiteral("user_companies"))) {
        if (member.value(QStringLiteral("slug")).toString() == slug)
            return member.value(QStringLiteral("company")).toObject();
    }
    return std::nullopt;
}

// Every company has a store profile from its start; one nobody stored is made on first read.
std::optional<QJsonObject> storeProfile(BackOffice &office, const Request &r, const QString &id)
{
    if (std::optional<QJsonObject> found = office.find(r.slug, kProfiles, id))
        return found;
    const std::optional<QJsonObject> detail = companyDetail(office, r.slug);
    if (!detail || detail->value(QStringLiteral("id")).toString() != id)
        return std::nullopt;
    const QJsonObject fresh{{"id", id},
                            {"slug", r.slug},
                            {"slug_alias", detail->value(QStringLiteral("slug_alias")).toString()},
                            {"name", detail->value(QStringLiteral("name")).toString()},
                            {"is_active", true}};
    return office.insert(r.slug, kProfiles, fresh, r.userEmail);
}

} // namespace

void addCompanyRoutes(BackOffice &office)
{
    RouteOptions anyCompany;
    anyCompany.needsSlug = false;

    // One of the signed-in user's memberships, read again.
    office.route(QStringLiteral("GET"), QStringLiteral("/user_companies/([^/]+)"), [&office](const Request &r) {
        const std::optional<QJsonObject> member = office.find(QString(), QStringLiteral("user_companies"), r.captures.value(1));
        if (!member || member->value(QStringLiteral("email")).toString().compare(r.userEmail, Qt::CaseInsensitive) != 0)
            return Reply::error(404, QStringLiteral("Company not found"));
        return Reply::json(*member);
    }, anyCompany);

    // "is_skip_pagination=true" answers the whole list as an array; otherwise a page, "key=" filtering
    // it. The office keeps its own pictures by path and gives them with its address.
    office.route(QStringLiteral("GET"), QStringLiteral("/company_settings"), [&office](const Request &r) {
        if (r.value(QStringLiteral("is_skip_pagination")) != u"true")
            return office.listPage(r, r.slug, kSettings);
        QJsonArray all;
        for (QJsonObject record : office.records(r.slug, kSettings)) {
            const QJsonValue value = record.value(QStringLiteral("value"));
            if (record.value(QStringLiteral("key")).toString() == u"image_url" && value.toString().startsWith(QLatin1Char('/')))
                record.insert(QStringLiteral("value"), office.apiUrl() + value.toString());
            all.append(record);
        }
        return Reply::json(all);
    });
    office.route(QStringLiteral("PATCH"), QStringLiteral("/company_settings/([^/]+)"),
                 [&office](const Request &r) { return saveSetting(office, r); });
    office.route(QStringLiteral("PUT"), QStringLiteral("/company_settings/([^/]+)"),
                 [&office](const Request &r) { return saveSetting(office, r); });

    // Store profiles are kept per company under the id of the company's detail.
    office.route(QStringLiteral("GET"), QStringLiteral("/store_profiles/([^/]+)"), [&office](const Request &r) {
        const std::optional<QJsonObject> profile = storeProfile(office, r, r.captures.value(1));
        return profile ? Reply::json(*profile) : Reply::error(404, QStringLiteral("Store profile not found"));
    });
    office.route(QStringLiteral("PATCH"), QStringLiteral("/store_profiles/([^/]+)"), [&office](const Request &r) {
        const QString id = r.captures.value(1);
        if (!storeProfile(office, r, id))
            return Reply::error(404, QStringLiteral("Store profile not found"));
        QJsonObject fields = r.json().toObject();
        fields.remove(QStringLiteral("reason"));
        const QJsonValue alias = fields.value(QStringLiteral("slug_alias"));
        if (fields.contains(QStringLiteral("slug_alias"))
            && !QRegularExpression(QStringLiteral("^[a-z0-9-]+$")).match(alias.toString()).hasMatch())
            return Reply::error(422, QStringLiteral("The slug alias may only hold lower-case letters, digits and hyphens"));
        const std::optional<QJsonObject> saved = office.update(r.slug, kProfiles, id, fields);
        return saved ? Reply::json(*saved) : Reply::error(404, QStringLiteral("Store profile not found"));
    });

    office.route(QStringLiteral("GET"), QStringLiteral("/currencies/([^/]+)"), [&office](const Request &r) {
        const QString id = r.captures.value(1);
        const QJsonObject currency = currencyRecord(office, id);
        return currency.isEmpty() ? Reply::error(404, QStringLiteral("Currency not found")) : Reply::json(currency);
    }, anyCompany);

    // The demo company's logo, open to anyone as picture links are.
    RouteOptions open;
    open.isPublic = true;
    office.route(QStringLiteral("GET"), QStringLiteral("/files/demo_logo\\.png"), [](const Request &) {
        QFile file(QStringLiteral(":/backoffice/demo_logo.png"));
        if (!file.open(QIODevice::ReadOnly))
            return Reply::error(404, QStringLiteral("File not found"));
        Reply reply;
        reply.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/png")});
        reply.body = file.readAll();
        return reply;
    }, open);
}
