/*
 * Creates and changes a company's product variant types. Both routes send the body through
 * refused() and then withOptionIds() before storing it under the request's slug; POST makes the
 * type's id, while PUT takes it from the path. The reply is the stored document, which tells the
 * caller the ids made here.
 */
#include "backoffice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

namespace {
const QString kTypes = QStringLiteral("product_variant_categories");

// The type as the server keeps it: every option with an id (an empty one is a new option).
QJsonObject withOptionIds(QJsonObject type)
{
    QJsonArray options;
    // A type without options is stored with an empty list.
    for (const QJsonValue &v : type.value(QStringLiteral("options")).toArray()) {
        QJsonObject option = v.toObject();
        // toString() gives an empty string for a numeric id too, so such an id is replaced.
        if (option.value(QStringLiteral("id")).toString().isEmpty())
            option.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        options.append(option);
    }
    type.insert(QStringLiteral("options"), options);
    return type;
}

// The checks both routes share: a reply means stop and send it, nullopt means go on. A name of
// blanks counts as missing.
std::optional<Reply> refused(const Request &r)
{
    if (!r.json().isObject())
        return Reply::error(400, QStringLiteral("The body must be a JSON object"));
    if (r.json().toObject().value(QStringLiteral("name")).toString().trimmed().isEmpty())
        return Reply::error(422, QStringLiteral("The name field is required."));
    return std::nullopt;
}
} // namespace

void addVariantRoutes(BackOffice &office)
{
    office.route(QStringLiteral("POST"), QStringLiteral("/product_variant_categories"), [&office](const Request &r) {
        if (const auto no = refused(r))
            return *no;
        QJsonObject body = withOptionIds(r.json().toObject());
        // Overwrites any id the client sent.
        body.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        const auto stored = office.insert(r.slug, kTypes, body, r.userEmail);
        if (!stored)
            return Reply::error(409, QStringLiteral("A variant type with this id already exists"));
        return Reply::json(*stored);
    });
    office.route(QStringLiteral("PUT"), QStringLiteral("/product_variant_categories/([^/]+)"), [&office](const Request &r) {
        if (const auto no = refused(r))
            return *no;
        QJsonObject body = withOptionIds(r.json().toObject());
        // These two keys come with the request but are not to be kept in the stored type.
        body.remove(QStringLiteral("reason"));
        body.remove(QStringLiteral("is_force_update"));
        const auto stored = office.update(r.slug, kTypes, r.captures.value(1), body);
        if (!stored)
            return Reply::error(404, QStringLiteral("Variant type not found"));
        return Reply::json(*stored);
    });
}
