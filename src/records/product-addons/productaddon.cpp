/*
 * Maps add-on links, and pages of them, between JSON and records. A page reads its list through
 * the link reader, which in turn builds a full product and a full variant from the nested objects.
 * The short references in the addon namespace stand apart from that path and carry texts only.
 * Unset optional texts are left out on writing, while nested records are written even when they
 * hold nothing.
 */
#include "core/json.h"
#include "records/product-addons/productaddon.h"

ProductAddon ProductAddon::fromJson(const QJsonObject &json)
{
    ProductAddon a;
    a.id = Json::optText(json, QStringLiteral("id"));
    // The two ends of the link have different shapes: the parent is read as a whole product, the
    // add-on as a single variant.
    a.parentCatalog = Product::fromJson(Json::object(json, QStringLiteral("parent_catalog")));
    a.addOn = ProductVariantModel::fromJson(Json::object(json, QStringLiteral("add_on")));
    a.created = Created::fromJson(Json::object(json, QStringLiteral("created")));
    a.updated = Updated::fromJson(Json::object(json, QStringLiteral("updated")));
    a.deleted = Deleted::fromJson(Json::object(json, QStringLiteral("deleted")));
    return a;
}

QJsonObject ProductAddon::toJson() const
{
    QJsonObject o{{QStringLiteral("parent_catalog"), parentCatalog.toJson()},
                  {QStringLiteral("add_on"), addOn.toJson()},
                  {QStringLiteral("created"), created.toJson()},
                  {QStringLiteral("updated"), updated.toJson()},
                  {QStringLiteral("deleted"), deleted.toJson()}};
    // The id joins the object only when set, so a link without one is written with no "id" key
    // rather than with null.
    if (id)
        o.insert(QStringLiteral("id"), *id);
    return o;
}

ProductAddons ProductAddons::fromJson(const QJsonObject &json)
{
    ProductAddons p;
    p.count = Json::integer(json, QStringLiteral("count"));
    // Links and page numbers sit in objects of their own: "next" is looked up inside "links", and
    // "page" inside "page_context". Only the count and the results are at the top level.
    const QJsonObject links = Json::object(json, QStringLiteral("links"));
    p.first = Json::text(links, QStringLiteral("first"), QStringLiteral(""));
    p.last = Json::text(links, QStringLiteral("last"), QStringLiteral(""));
    p.next = Json::text(links, QStringLiteral("next"), QStringLiteral(""));
    p.previous = Json::text(links, QStringLiteral("previous"), QStringLiteral(""));
    const QJsonObject page = Json::object(json, QStringLiteral("page_context"));
    p.page = Json::integer(page, QStringLiteral("page"));
    p.perPage = Json::integer(page, QStringLiteral("per_page"));
    p.totalPages = Json::integer(page, QStringLiteral("total_pages"));
    p.results = JsonList::read<ProductAddon>(json.value(QStringLiteral("results")));
    return p;
}

QJsonObject ProductAddons::toJson() const
{
    // Rebuilds the same nesting that fromJson takes apart; a key moved to another level here would
    // no longer be found on reading.
    return {{QStringLiteral("count"), count},
            {QStringLiteral("links"),
             QJsonObject{{QStringLiteral("first"), first},
                         {QStringLiteral("last"), last},
                         {QStringLiteral("next"), next},
                         {QStringLiteral("previous"), previous}}},
            {QStringLiteral("page_context"),
             QJsonObject{{QStringLiteral("page"), page},
                         {QStringLiteral("per_page"), perPage},
                         {QStringLiteral("total_pages"), totalPages}}},
            {QStringLiteral("results"), JsonList::write(results)}};
}

namespace addon {

namespace {
// The middle key is chosen by the caller, while "id" and "name" are fixed. With second "code", id
// "7", b unset and name "Ice", the result holds only id and name.
QJsonObject idCodeName(const char *second, const std::optional<QString> &id, const std::optional<QString> &b,
                       const std::optional<QString> &name)
{
    // A key whose value is unset is left out.
    QJsonObject o;
    if (id)
        o.insert(QStringLiteral("id"), *id);
    if (b)
        o.insert(QString::fromLatin1(second), *b);
    if (name)
        o.insert(QStringLiteral("name"), *name);
    return o;
}
} // namespace

Catalog Catalog::fromJson(const QJsonObject &json)
{
    // The braces fill the members by position, in the order id, code, name. Swapping two of these
    // would still compile and put the texts in the wrong members.
    return Catalog{Json::text(json, QStringLiteral("id")), Json::text(json, QStringLiteral("code")),
                   Json::text(json, QStringLiteral("name"))};
}

QJsonObject Catalog::toJson() const
{
    return idCodeName("code", id, code, name);
}

User User::fromJson(const QJsonObject &json)
{
    // Filled by position too, here in the order id, name, email.
    return User{Json::text(json, QStringLiteral("id")), Json::text(json, QStringLiteral("name")),
                Json::text(json, QStringLiteral("email"))};
}

QJsonObject User::toJson() const
{
    QJsonObject o;
    if (id)
        o.insert(QStringLiteral("id"), *id);
    if (name)
        o.insert(QStringLiteral("name"), *name);
    if (email)
        o.insert(QStringLiteral("email"), *email);
    return o;
}

} // namespace addon
