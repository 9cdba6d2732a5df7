// The create-company form's calls: a new company for the signed-in user, and one membership read
// by the company's id.
#include "backoffice.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QUuid>

namespace {

// Makes a slug from the name: "Toko Maju & Co." becomes "toko-maju-co-", then "toko-maju-co" and
// at last "toko-maju-co.demo".
QString unusedSlug(const BackOffice &office, const QString &name)
{
    QString base = name.toLower();
    base.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    base.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
    // A name without any Latin letter or digit leaves nothing to build on.
    if (base.isEmpty())
        base = QStringLiteral("company");
    QString slug = base + QStringLiteral(".demo");
    // Numbers start at 2 and go up to the first free slug, so a second "toko-maju-co" gets
    // "toko-maju-co-2.demo".
    for (int n = 2; office.hasCompany(slug); ++n)
        slug = base + QStringLiteral("-%1.demo").arg(n);
    return slug;
}

Reply createCompany(BackOffice &office, const Request &r)
{
    // A body that is no object reads as empty and fails on the name below. Both checks come before
    // the first write, so a refused request leaves no half-made company.
    const QJsonObject body = r.json().toObject();
    const QJsonObject company = body.value(QStringLiteral("company")).toObject();
    const QString name = company.value(QStringLiteral("name")).toString().trimmed();
    if (name.isEmpty())
        return Reply::error(422, QStringLiteral("company.name is required"));
    // Must be a JSON number, so "3" in quotes is refused. The value is only checked, not stored.
    if (!body.value(QStringLiteral("setup")).toObject().value(QStringLiteral("business_type")).isDouble())
        return Reply::error(422, QStringLiteral("setup.business_type must be a number"));
    const QString slug = unusedSlug(office, name);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The owner's name is the part of the e-mail before the "@", as the request is not read for
    // one.
    const QJsonObject owner{{"email", r.userEmail},
                            {"name", r.userEmail.section(QLatin1Char('@'), 0, 0)},
                            {"role", QJsonObject{{"id", "role-owner"}, {"name", "Owner"}, {"is_admin", true}}},
                            {"acl", QJsonObject{{"settings.users.invite", true}}}};
    QJsonObject collections{
        {"user_roles", QJsonArray{owner}},
        {"departments", QJsonArray{QJsonObject{{"code", "PST"}, {"name", name + QStringLiteral(" Pusat")}, {"is_active", true}}}},
        // The settings the form switches on right after, so a PUT by key finds its record.
        {"company_settings", QJsonArray{QJsonObject{{"id", "inventory.is_allow_negative_stock"},
                                                    {"key", "inventory.is_allow_negative_stock"},
                                                    {"type", "boolean"},
                                                    {"value", false}}}},
    };
    // These lists are seeded too, though they start without records.
    for (const char *empty : {"orders", "sales_invoices", "units", "taxes", "contacts"})
        collections.insert(QLatin1String(empty), QJsonArray());
    // The company and its data are tied together by the slug, which must be the same in both.
    office.seed(QJsonObject{
        {"companies", QJsonArray{QJsonObject{{"id", id}, {"slug", slug}, {"name", name},
                                             {"email", company.value(QStringLiteral("email"))}}}},
        {"data", QJsonObject{{slug, collections}}},
    });
    // Names the company by its slug, so it follows the seed that brings the company in.
    office.addMember(r.userEmail, slug);
    // The slug is sent back because a number may have been added, which the caller could not work
    // out from the name.
    return Reply::json(QJsonObject{{"message", "Company created"}, {"company", QJsonObject{{"id", id}, {"slug", slug}, {"name", name}}}});
}

} // namespace

void addCompanyFormRoutes(BackOffice &office)
{
    // The caller may not belong to any company yet, so the call must work without a slug.
    RouteOptions anyCompany;
    anyCompany.needsSlug = false;
    office.route(QStringLiteral("POST"), QStringLiteral("/company_registrations"),
                 [&office](const Request &r) { return createCompany(office, r); }, anyCompany);
}
