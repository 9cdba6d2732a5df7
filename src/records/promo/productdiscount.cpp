/*
 * Converts promotion rules between JSON objects and typed structs, in both directions.
 * ProductDiscount::fromJson is the root: it reads its own plain fields, then passes nested objects
 * and lists to the converters of their types, while the currency and the restricted departments
 * stay raw JSON. The toJson functions walk the same tree back. Reading returns a new value and
 * writing is const, so the functions share no state and need no call order. The key strings tie
 * the two directions together: a key changed in one function but not in its counterpart loses that
 * field on a round trip.
 */
#include "core/json.h"
#include "records/promo/productdiscount.h"

// Filled by position, and both members are texts, so swapping the arguments or the struct's fields
// would still compile while exchanging start and end. The texts are taken as they come, without
// being parsed or checked for order.
PeriodTime PeriodTime::fromJson(const QJsonObject &json)
{
    return PeriodTime{Json::text(json, "start"), Json::text(json, "end")};
}

QJsonObject PeriodTime::toJson() const
{
    return {{QStringLiteral("start"), start}, {QStringLiteral("end"), end}};
}

// Seven flags are filled by position, starting with Sunday, so the order must match the member
// order of the struct. With {"monday":true} the second argument is the true one; a shifted
// argument would move the promotion to another day without a compile error.
PeriodDay PeriodDay::fromJson(const QJsonObject &json)
{
    return PeriodDay{Json::boolean(json, "sunday"),   Json::boolean(json, "monday"), Json::boolean(json, "tuesday"), Json::boolean(json, "wednesday"),
                     Json::boolean(json, "thursday"), Json::boolean(json, "friday"), Json::boolean(json, "saturday")};
}

QJsonObject PeriodDay::toJson() const
{
    return {{QStringLiteral("sunday"), sunday},     {QStringLiteral("monday"), monday}, {QStringLiteral("tuesday"), tuesday},  {QStringLiteral("wednesday"), wednesday},
            {QStringLiteral("thursday"), thursday}, {QStringLiteral("friday"), friday}, {QStringLiteral("saturday"), saturday}};
}

// The last two arguments are both integers filled by position: first the item limit, then the
// quantity limit. Exchanging them would compile unnoticed.
Reward Reward::fromJson(const QJsonObject &json)
{
    return Reward{Json::text(json, "type"), Json::boolean(json, "is_optional"), Json::integer(json, QStringLiteral("maximum_item")),
                  Json::integer(json, QStringLiteral("maximum_quantity"))};
}

QJsonObject Reward::toJson() const
{
    return {{QStringLiteral("type"), type},
            {QStringLiteral("is_optional"), isOptional},
            {QStringLiteral("maximum_item"), maximumItem},
            {QStringLiteral("maximum_quantity"), maximumQuantity}};
}

// Also positional, with the two texts in the order prev, next.
Reset Reset::fromJson(const QJsonObject &json)
{
    return Reset{Json::number(json, QStringLiteral("day_cycle")), Json::text(json, "prev"), Json::text(json, "next")};
}

QJsonObject Reset::toJson() const
{
    return {{QStringLiteral("day_cycle"), dayCycle}, {QStringLiteral("prev"), prev}, {QStringLiteral("next"), next}};
}

QuotaPromo QuotaPromo::fromJson(const QJsonObject &json)
{
    QuotaPromo q;
    // The reset is optional, so a quota without one stays distinct from a quota whose reset has
    // zero or empty fields. The other members are plain values and can't express that difference.
    q.reset = JsonList::readOptional<Reset>(json, "reset");
    q.allocation = Json::number(json, QStringLiteral("allocation"));
    q.used = Json::number(json, QStringLiteral("used"));
    q.remaining = Json::number(json, QStringLiteral("remaining"));
    q.nextResetTime = Json::text(json, "next_reset_time");
    return q;
}

QJsonObject QuotaPromo::toJson() const
{
    // The "reset" key is written even when there is no reset, with null as its value. Both
    // branches are wrapped in QJsonValue so that the conditional has a single type.
    return {{QStringLiteral("reset"), reset ? QJsonValue(reset->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("allocation"), allocation},
            {QStringLiteral("used"), used},
            {QStringLiteral("remaining"), remaining},
            {QStringLiteral("next_reset_time"), nextResetTime}};
}

MinimumSales MinimumSales::fromJson(const QJsonObject &json)
{
    return MinimumSales{Json::number(json, QStringLiteral("amount"))};
}

QJsonObject MinimumSales::toJson() const
{
    return {{QStringLiteral("amount"), amount}};
}

// Rate and amount are read as integers here, while the fields of the same names in
// DiscountedProducts are read with Json::number. The two pairs are separate values and are not
// copied into each other.
DiscountType DiscountType::fromJson(const QJsonObject &json)
{
    return DiscountType{Json::text(json, "type"), Json::integer(json, QStringLiteral("rate")), Json::integer(json, QStringLiteral("amount"))};
}

QJsonObject DiscountType::toJson() const
{
    return {{QStringLiteral("type"), type}, {QStringLiteral("rate"), rate}, {QStringLiteral("amount"), amount}};
}

DiscountedProducts DiscountedProducts::fromJson(const QJsonObject &json)
{
    DiscountedProducts d;
    d.id = Json::text(json, "id");
    d.code = Json::text(json, "code");
    d.name = Json::text(json, "name");
    // This key is camelCase, unlike its neighbours, and is separate from the nested "discount"
    // object, which has a "type" of its own. "rate" is passed as the fallback, so an entry without
    // the key is read as a rate discount and toJson() then writes "discountType":"rate"
    // explicitly.
    d.discountType = Json::text(json, QStringLiteral("discountType"), QStringLiteral("rate"));
    d.quantity = Json::number(json, QStringLiteral("quantity"));
    d.amount = Json::number(json, QStringLiteral("amount"));
    d.rate = Json::number(json, QStringLiteral("rate"));
    // A whole catalogue entry is read here, whereas the "product" of ProductDiscount is a single
    // sellable item. The same key thus has two different shapes, depending on its level.
    d.product = Product::fromJson(Json::object(json, "product"));
    d.discount = DiscountType::fromJson(Json::object(json, "discount"));
    return d;
}

QJsonObject DiscountedProducts::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("discountType"), discountType},
            {QStringLiteral("quantity"), quantity},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("rate"), rate},
            {QStringLiteral("product"), product.toJson()},
            {QStringLiteral("discount"), discount.toJson()}};
}

PromoProducts PromoProducts::fromJson(const QJsonObject &json)
{
    return PromoProducts{Product::fromJson(Json::object(json, "product")), Json::integer(json, QStringLiteral("minimum_quantity"))};
}

QJsonObject PromoProducts::toJson() const
{
    return {{QStringLiteral("product"), product.toJson()}, {QStringLiteral("minimum_quantity"), minimumQuantity}};
}

// Forms the middle of a two-level list: "restricted_products" holds groups, and each group holds
// its own product lines. For example,
// [{"id":"a","products":[{"product":{...},"minimum_quantity":2}]}] gives one group with one line
// whose minimum is 2.
RestrictedProducts RestrictedProducts::fromJson(const QJsonObject &json)
{
    return RestrictedProducts{Json::text(json, "id"), JsonList::read<PromoProducts>(json.value(QStringLiteral("products")))};
}

QJsonObject RestrictedProducts::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("products"), JsonList::write(products)}};
}

// Starts from a default object and assigns members by name, so unlike the small types above, the
// order of these lines doesn't matter.
ProductDiscount ProductDiscount::fromJson(const QJsonObject &json)
{
    ProductDiscount p;
    p.id = Json::text(json, "id");
    p.type = Json::text(json, "type");
    p.name = Json::text(json, "name");
    p.code = Json::text(json, "code");
    p.description = Json::text(json, "description");
    p.isActive = Json::boolean(json, "is_active");
    p.isDiscountForOtherProduct = Json::boolean(json, "is_discount_for_other_product");
    p.discountedProducts = JsonList::read<DiscountedProducts>(json.value(QStringLiteral("discounted_products")));
    // Kept as a raw array, so toJson() returns the departments with whatever keys they arrived
    // with.
    p.restrictedDepartments = Json::array(json, QStringLiteral("restricted_departments"));
    p.restrictedProducts = JsonList::read<RestrictedProducts>(json.value(QStringLiteral("restricted_products")));
    // Time and date windows share the PeriodTime type, and only the key tells them apart. Code
    // that handles a PeriodTime has to know which of the two it was given.
    p.validTime = PeriodTime::fromJson(Json::object(json, "valid_time"));
    p.validDate = PeriodTime::fromJson(Json::object(json, "valid_date"));
    p.validDay = PeriodDay::fromJson(Json::object(json, "valid_day"));
    p.reward = Reward::fromJson(Json::object(json, "reward"));
    p.quota = QuotaPromo::fromJson(Json::object(json, "quota"));
    // Optional, so that no minimum differs from a minimum of zero: the first is written back as
    // null, the second as {"amount":0}.
    p.minimumSales = JsonList::readOptional<MinimumSales>(json, "minimum_sales");
    p.product = ProductVariantModel::fromJson(Json::object(json, "product"));
    p.unit = Unit::fromJson(Json::object(json, "unit"));
    p.customer = Contact::fromJson(Json::object(json, "customer"));
    p.customerClassification = ContactClassification::fromJson(Json::object(json, "customer_classification"));
    p.currency = Json::object(json, "currency");
    // Quantity and amount are both minimum and maximum ranges, so this "amount" is an object,
    // unlike the plain number under the same key in the discount types.
    p.quantity = QuantityModel::fromJson(Json::object(json, "quantity"));
    p.amount = QuantityModel::fromJson(Json::object(json, "amount"));
    p.discount = Discount::fromJson(Json::object(json, "discount"));
    p.created = Created::fromJson(Json::object(json, "created"));
    p.updated = Updated::fromJson(Json::object(json, "updated"));
    p.deleted = Deleted::fromJson(Json::object(json, "deleted"));
    return p;
}

QJsonObject ProductDiscount::toJson() const
{
    // Each key read in fromJson is written again here, so a new member needs a line in both
    // functions. The order of the entries has no effect, because QJsonObject sorts its keys.
    // Nested structs are written even if they hold only defaults; "minimum_sales" is the entry
    // that turns to null when unset.
    return {{QStringLiteral("id"), id},
            {QStringLiteral("type"), type},
            {QStringLiteral("name"), name},
            {QStringLiteral("code"), code},
            {QStringLiteral("description"), description},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("is_discount_for_other_product"), isDiscountForOtherProduct},
            {QStringLiteral("discounted_products"), JsonList::write(discountedProducts)},
            {QStringLiteral("restricted_departments"), restrictedDepartments},
            {QStringLiteral("restricted_products"), JsonList::write(restrictedProducts)},
            {QStringLiteral("valid_time"), validTime.toJson()},
            {QStringLiteral("valid_date"), validDate.toJson()},
            {QStringLiteral("valid_day"), validDay.toJson()},
            {QStringLiteral("reward"), reward.toJson()},
            {QStringLiteral("quota"), quota.toJson()},
            {QStringLiteral("minimum_sales"), minimumSales ? QJsonValue(minimumSales->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("product"), product.toJson()},
            {QStringLiteral("unit"), unit.toJson()},
            {QStringLiteral("customer"), customer.toJson()},
            {QStringLiteral("customer_classification"), customerClassification.toJson()},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("quantity"), quantity.toJson()},
            {QStringLiteral("amount"), amount.toJson()},
            {QStringLiteral("discount"), discount.toJson()},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("deleted"), deleted.toJson()}};
}
