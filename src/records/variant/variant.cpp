/*
 * Converts variants, variant categories, variations and their form counterparts to JSON, and most
 * of them back. The helpers in the unnamed namespace do the nested work: the single-object readers
 * fall back to a default record when the key holds no object, while readList and writeList call
 * fromJson and toJson on each element. VariantCategory holds full Variant records, but a Variant
 * holds only a short category reference, which keeps the nesting finite. VariationForm and
 * VariantCategoryForm are only written here.
 */
#include "records/variant/variant.h"

#include "core/json.h"

#include <QJsonArray>

namespace {

// An empty optional gives a default reference, so callers need no check of their own. The key is
// wrapped as Latin-1 without a copy, which suits the plain ASCII keys passed in.
IdCodeNameGeneral readReference(const QJsonObject &json, const char *key)
{
    const auto o = Json::optObject(json, QLatin1StringView(key));
    return o ? IdCodeNameGeneral::fromJson(*o) : IdCodeNameGeneral{};
}

Created readCreated(const QJsonObject &json)
{
    const auto o = Json::optObject(json, QLatin1StringView("created"));
    return o ? Created::fromJson(*o) : Created{};
}

Updated readUpdated(const QJsonObject &json)
{
    const auto o = Json::optObject(json, QLatin1StringView("updated"));
    return o ? Updated::fromJson(*o) : Updated{};
}

// T needs a static fromJson that takes a QJsonObject; Variant and VariantOptions are the types
// used here.
template<class T>
QList<T> readList(const QJsonObject &json, const char *key)
{
    QList<T> out;
    // toObject gives an empty object for an element of another kind, so such an element is not
    // skipped but becomes a record read from no keys. ["x", {"id": "7"}] yields two items, the
    // second with id "7", and positions stay equal to those in the JSON.
    for (const auto &v : Json::array(json, QLatin1StringView(key)))
        out.append(T::fromJson(v.toObject()));
    return out;
}

template<class T>
QJsonArray writeList(const QList<T> &list)
{
    // The array starts empty, so an empty list goes out as [] and not as null; the list's order is
    // kept.
    QJsonArray arr;
    for (const T &t : list)
        arr.append(t.toJson());
    return arr;
}

} // namespace

Variant Variant::fromJson(const QJsonObject &json)
{
    Variant v;
    v.id = Json::text(json, "id");
    v.code = Json::text(json, "code");
    v.name = Json::text(json, "name");
    v.value = Json::text(json, "value");
    // Read as a reference and not as a VariantCategory: that type holds a list of Variant, so a
    // full category here would make the two contain each other.
    v.category = readReference(json, "category");
    v.created = readCreated(json);
    v.updated = readUpdated(json);
    v.reason = Json::text(json, "reason");
    v.title = Json::text(json, "title");
    v.selected = Json::boolean(json, "selected");
    v.status = Json::text(json, "status");
    return v;
}

QJsonObject Variant::toJson() const
{
    return {{QStringLiteral("id"), id},         {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},     {QStringLiteral("value"), value},
            {QStringLiteral("category"), category.toJson()},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("reason"), reason}, {QStringLiteral("title"), title},
            {QStringLiteral("selected"), selected}, {QStringLiteral("status"), status}};
}

VariantCategory VariantCategory::fromJson(const QJsonObject &json)
{
    VariantCategory c;
    c.id = Json::text(json, "id");
    c.code = Json::text(json, "code");
    c.name = Json::text(json, "name");
    // The camel case "isNewData" stands beside the snake case "is_force_update"; the writers below
    // repeat both spellings, so do not unify one side alone.
    c.isNewData = Json::boolean(json, "isNewData");
    c.isForceUpdate = Json::boolean(json, "is_force_update");
    // Each option passes through Variant::fromJson and so brings its own category reference, dates
    // and status.
    c.options = readList<Variant>(json, "options");
    c.created = readCreated(json);
    c.updated = readUpdated(json);
    c.reason = Json::text(json, "reason");
    return c;
}

QJsonObject VariantCategory::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("isNewData"), isNewData},
            {QStringLiteral("is_force_update"), isForceUpdate},
            {QStringLiteral("options"), writeList(options)},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("reason"), reason}};
}

VariantOptions VariantOptions::fromJson(const QJsonObject &json)
{
    // The values are matched by position, in the order id, code, name.
    return {Json::text(json, "id"), Json::text(json, "code"), Json::text(json, "name")};
}

QJsonObject VariantOptions::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("code"), code}, {QStringLiteral("name"), name}};
}

Variation Variation::fromJson(const QJsonObject &json)
{
    // The options here are the short VariantOptions, unlike those of VariantCategory: keys such as
    // "value" or "status" in the input are dropped.
    return {readReference(json, "category"), readList<VariantOptions>(json, "options")};
}

QJsonObject Variation::toJson() const
{
    return {{QStringLiteral("category"), category.toJson()}, {QStringLiteral("options"), writeList(options)}};
}

QJsonObject VariationForm::toJson() const
{
    // A form without an id still writes the key, with an empty text and not null, so the receiver
    // cannot tell a missing id from an empty one.
    return {{QStringLiteral("id"), id.value_or(QString())},
            {QStringLiteral("name"), name},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("isMultiPrice"), isMultiPrice},
            {QStringLiteral("variationSellingPrice"), writeList(variationSellingPrice)}};
}

VariantForm VariantForm::fromJson(const QJsonObject &json)
{
    VariantForm f;
    // An "id" in the input is not read, and toJson below writes none.
    f.code = Json::text(json, "code");
    f.name = Json::text(json, "name");
    f.value = Json::text(json, "value");
    // This form holds the full category with its options, so readReference does not fit. Without a
    // category object the member keeps the state it was constructed with.
    if (const auto o = Json::optObject(json, "category"))
        f.category = VariantCategory::fromJson(*o);
    f.created = readCreated(json);
    f.updated = readUpdated(json);
    f.reason = Json::text(json, "reason");
    f.title = Json::text(json, "title");
    f.selected = Json::boolean(json, "selected");
    f.status = Json::text(json, "status");
    return f;
}

QJsonObject VariantForm::toJson() const
{
    // The category is written even when none was read, as a whole object with its own id and
    // options list.
    return {{QStringLiteral("code"), code},         {QStringLiteral("name"), name},
            {QStringLiteral("value"), value},       {QStringLiteral("category"), category.toJson()},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("reason"), reason},     {QStringLiteral("title"), title},
            {QStringLiteral("selected"), selected}, {QStringLiteral("status"), status}};
}

QJsonObject VariantCategoryForm::toJson() const
{
    // The same keys as VariantCategory::toJson except "id"; a key added to one of the two lists
    // may be needed in the other.
    return {{QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("isNewData"), isNewData},
            {QStringLiteral("is_force_update"), isForceUpdate},
            {QStringLiteral("options"), writeList(options)},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("reason"), reason}};
}
