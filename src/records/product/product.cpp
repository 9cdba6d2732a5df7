#include "core/json.h"
#include "records/product/product.h"

namespace {
QLatin1String k(const char *key)
{
    return QLatin1String(key);
}
QString str(const QJsonObject &o, const char *key)
{
    return Json::text(o, k(key));
}
std::optional<QString> opt(const QJsonObject &o, const char *key)
{
    return Json::optText(o, k(key));
}
bool flag(const QJsonObject &o, const char *key, bool def = false)
{
    return Json::boolean(o, k(key), def);
}
double num(const QJsonObject &o, const char *key)
{
    return Json::number(o, k(key));
}
QJsonObject sub(const QJsonObject &o, const char *key)
{
    return JsonList::obj(o, k(key));
}
} // namespace

PriceRange PriceRange::fromJson(const QJsonObject &json)
{
    return PriceRange{num(json, "min"), num(json, "max")};
}

QJsonObject PriceRange::toJson() const
{
    return {{QStringLiteral("min"), min}, {QStringLiteral("max"), max}};
}

CatalogModel CatalogModel::fromJson(const QJsonObject &json)
{
    return CatalogModel{opt(json, "id"), opt(json, "code"), opt(json, "name")};
}

QJsonObject CatalogModel::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)}, {QStringLiteral("code"), Json::orNull(code)}, {QStringLiteral("name"), Json::orNull(name)}};
}

SellingTaxes SellingTaxes::fromJson(const QJsonObject &json)
{
    return SellingTaxes{str(json, "code"), str(json, "id"), str(json, "name"), Json::integer(json, QStringLiteral("rate"))};
}

QJsonObject SellingTaxes::toJson() const
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("rate"), rate}};
}

AttachmentModel AttachmentModel::fromJson(const QJsonObject &json)
{
    return AttachmentModel{opt(json, "id"), opt(json, "name"), opt(json, "extension"), opt(json, "url")};
}

QJsonObject AttachmentModel::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("url"), Json::orNull(url)},
            {QStringLiteral("extension"), Json::orNull(extension)}};
}

UnitConversions UnitConversions::fromJson(const QJsonObject &json)
{
    return UnitConversions{str(json, "id"), Unit::fromJson(sub(json, "unit")), Unit::fromJson(sub(json, "target")),
                           num(json, "conversion"), num(json, "conversion_value")};
}

QJsonObject UnitConversions::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("unit"), unit.toJson()},
            {QStringLiteral("target"), target.toJson()},
            {QStringLiteral("conversion"), conversion},
            {QStringLiteral("conversion_value"), conversionValue}};
}

QuantityModel QuantityModel::fromJson(const QJsonObject &json)
{
    return QuantityModel{num(json, "minimum"), num(json, "maximum")};
}

QJsonObject QuantityModel::toJson() const
{
    return {{QStringLiteral("minimum"), minimum}, {QStringLiteral("maximum"), maximum}};
}

Price Price::fromJson(const QJsonObject &json)
{
    return Price{num(json, "amount"), str(json, "type"), Json::integer(json, QStringLiteral("rate"))};
}

QJsonObject Price::toJson() const
{
    return {{QStringLiteral("amount"), amount}, {QStringLiteral("type"), type}, {QStringLiteral("rate"), rate}};
}

SellingPrice SellingPrice::fromJson(const QJsonObject &json)
{
    SellingPrice p;
    p.id = opt(json, "id");
    p.product = ProductVariantModel::fromJson(sub(json, "product"));
    p.currency = sub(json, "currency");
    p.customerClassification = ContactClassification::fromJson(sub(json, "customer_classification"));
    p.department = sub(json, "department");
    p.price = Price::fromJson(sub(json, "price"));
    p.quantity = QuantityModel::fromJson(sub(json, "quantity"));
    p.unit = Unit::fromJson(sub(json, "unit"));
    p.created = Created::fromJson(sub(json, "created"));
    p.updated = Updated::fromJson(sub(json, "updated"));
    p.deleted = Deleted::fromJson(sub(json, "deleted"));
    return p;
}

QJsonObject SellingPrice::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("product"), product->toJson()},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("customer_classification"), customerClassification.toJson()},
            {QStringLiteral("department"), department},
            {QStringLiteral("price"), price.toJson()},
            {QStringLiteral("quantity"), quantity.toJson()},
            {QStringLiteral("unit"), unit.toJson()},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("deleted"), deleted.toJson()}};
}

ProductVariantModel ProductVariantModel::fromJson(const QJsonObject &json)
{
    ProductVariantModel v;
    v.id = opt(json, "id");
    v.code = str(json, "code");
    v.name = str(json, "name");
    v.description = opt(json, "description");
    v.reason = str(json, "reason");
    v.status = str(json, "status");
    v.length = num(json, "length");
    v.width = num(json, "width");
    v.height = num(json, "height");
    v.weight = num(json, "weight");
    v.unitPriceGross = num(json, "unit_price_gross");
    v.unitPrice = num(json, "unit_price");
    v.unitCogs = num(json, "unit_cogs");
    v.isTrackedAsInventory = flag(json, "is_tracked_as_inventory");
    v.isActive = flag(json, "is_active");
    v.isSalable = flag(json, "is_salable");
    v.isPurchasable = flag(json, "is_purchasable");
    v.isAddOn = flag(json, "is_add_on");
    v.selected = flag(json, "selected");
    v.isSelected = flag(json, "is_selected");
    v.minimumStock = Json::integer(json, QStringLiteral("minimum_stock"));
    v.title = str(json, "title");
    v.quantity = Quantity::fromJson(sub(json, "quantity"));
    v.unit = Unit::fromJson(sub(json, "unit"));
    v.unitConversions = JsonList::read<UnitConversions>(json.value(QStringLiteral("unit_conversions")));
    v.catalog = CatalogModel::fromJson(sub(json, "catalog"));
    v.category = ProductCategory::fromJson(sub(json, "category"));
    v.variants = Json::array(json, QStringLiteral("variants"));
    v.addOns = Json::array(json, QStringLiteral("add_ons"));
    v.sellingTaxes = JsonList::read<SellingTaxes>(json.value(QStringLiteral("selling_taxes")));
    v.sellingPrices = JsonList::read<SellingPrice>(json.value(QStringLiteral("selling_prices")));
    v.attachments = JsonList::readNullable<AttachmentModel>(json.value(QStringLiteral("attachments")));
    v.created = Created::fromJson(sub(json, "created"));
    v.updated = Updated::fromJson(sub(json, "updated"));
    v.deleted = Deleted::fromJson(sub(json, "deleted"));
    return v;
}

QJsonObject ProductVariantModel::toJson() const
{
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), Json::orNull(description)},
            {QStringLiteral("reason"), reason},
            {QStringLiteral("status"), status},
            {QStringLiteral("length"), length},
            {QStringLiteral("width"), width},
            {QStringLiteral("height"), height},
            {QStringLiteral("weight"), weight},
            {QStringLiteral("unit_price_gross"), unitPriceGross},
            {QStringLiteral("unit_price"), unitPrice},
            {QStringLiteral("unit_cogs"), unitCogs},
            {QStringLiteral("is_tracked_as_inventory"), isTrackedAsInventory},
            {QStringLiteral("is_active"), isActive},
            {QStringLiteral("is_salable"), isSalable},
            {QStringLiteral("is_purchasable"), isPurchasable},
            {QStringLiteral("is_add_on"), isAddOn},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("is_selected"), isSelected},
            {QStringLiteral("minimum_stock"), minimumStock},
            {QStringLiteral("title"), title},
            {QStringLiteral("quantity"), quantity.toJson()},
            {QStringLiteral("unit"), unit.toJson()},
            {QStringLiteral("unit_conversions"), JsonList::write(unitConversions)},
            {QStringLiteral("catalog"), catalog ? QJsonValue(catalog->toJson()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("category"), category.toJson()},
            {QStringLiteral("variants"), variants},
            {QStringLiteral("add_ons"), addOns},
            {QStringLiteral("selling_taxes"), JsonList::write(sellingTaxes)},
            {QStringLiteral("selling_prices"), JsonList::write(sellingPrices)},
            {QStringLiteral("attachments"), JsonList::writeNullable(attachments)},
            {QStringLiteral("created"), created.toJson()},
            {QStringLiteral("updated"), updated.toJson()},
            {QStringLiteral("deleted"), deleted.toJson()}};
}

CatalogPackageModel CatalogPackageModel::fromJson(const QJsonObject &json)
{
    CatalogPackageModel c;
    c.id = str(json, "id");
    c.code = str(json, "code");
    c.name = str(json, "name");
    c.category = CatalogModel::fromJson(sub(json, "category"));
    c.products = JsonList::read<ProductVariantModel>(json.value(QStringLiteral("products")));
    c.addOns = Json::array(json, QStringLiteral("add_ons"));
    return c;
}

QJsonObject CatalogPackageModel::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), name},
            {QStringLiteral("category"), category.toJson()},
            {QStringLiteral("products"), JsonList::write(products)},
            {QStringLiteral("add_ons"), addOns}};
}

PackagesModel PackagesModel::fromJson(const QJsonObject &json)
{
    return PackagesModel{CatalogPackageModel::fromJson(sub(json, "catalog")), Unit::fromJson(sub(json, "unit")),
                         Json::integer(json, QStringLiteral("quantity"))};
}

QJsonObject PackagesModel::toJson() const
{
    return {{QStringLiteral("catalog"), catalog.toJson()}, {QStringLiteral("unit"), unit.toJson()}, {QStringLiteral("quantity"), quantity}};
}

Product Product::fromJson(const QJsonObject &json)
{
    Product p;
    p.id = opt(json, "id");
    p.code = opt(json, "code");
    p.name = opt(json, "name");
    p.status = opt(json, "status");
    p.description = opt(json, "description");
    p.products = JsonList::read<ProductVariantModel>(json.value(QStringLiteral("products")));
    p.variants = Json::array(json, QStringLiteral("variants"));
    p.addOns = Json::array(json, QStringLiteral("add_ons"));
    p.isUseAddOn = flag(json, "is_use_add_on");
    p.isActive = flag(json, "is_active", true);
    p.isAddOn = flag(json, "is_add_on");
    p.isUsed = flag(json, "is_used");
    p.isForceUpdate = flag(json, "is_force_update");
    p.isPackage = flag(json, "is_package");
    p.isFavorite = flag(json, "is_favorite");
    p.isNewData = flag(json, "isNewData");
    p.quantity = Quantity::fromJson(sub(json, "quantity"));
    p.unit = Unit::fromJson(sub(json, "unit"));
    p.sellingTaxes = JsonList::read<SellingTaxes>(json.value(QStringLiteral("selling_taxes")));
    p.sellingPrices = JsonList::read<SellingPrice>(json.value(QStringLiteral("selling_prices")));
    p.created = Created::fromJson(sub(json, "created"));
    p.updated = Updated::fromJson(sub(json, "updated"));
    p.deleted = Deleted::fromJson(sub(json, "deleted"));
    p.category = ProductCategory::fromJson(sub(json, "category"));
    p.unitPriceGross = PriceRange::fromJson(sub(json, "unit_price_gross"));
    p.unitPrice = PriceRange::fromJson(sub(json, "unit_price"));
    p.attachments = JsonList::readNullable<AttachmentModel>(json.value(QStringLiteral("attachments")));
    p.packages = JsonList::read<PackagesModel>(json.value(QStringLiteral("packages")));
    if (json.value(QStringLiteral("restricted_departments")).isArray())
        p.restrictedDepartments = JsonList::read<IdCodeNameGeneral>(json.value(QStringLiteral("restricted_departments")));
    return p;
}

QJsonObject Product::toJson() const
{
    QJsonObject o{{QStringLiteral("products"), JsonList::write(products)},
                  {QStringLiteral("variants"), variants},
                  {QStringLiteral("add_ons"), addOns},
                  {QStringLiteral("is_use_add_on"), isUseAddOn},
                  {QStringLiteral("is_active"), isActive},
                  {QStringLiteral("is_add_on"), isAddOn},
                  {QStringLiteral("is_used"), isUsed},
                  {QStringLiteral("is_force_update"), isForceUpdate},
                  {QStringLiteral("is_package"), isPackage},
                  {QStringLiteral("is_favorite"), isFavorite},
                  {QStringLiteral("isNewData"), isNewData},
                  {QStringLiteral("quantity"), quantity.toJson()},
                  {QStringLiteral("unit"), unit.toJson()},
                  {QStringLiteral("selling_taxes"), JsonList::write(sellingTaxes)},
                  {QStringLiteral("selling_prices"), JsonList::write(sellingPrices)},
                  {QStringLiteral("created"), created.toJson()},
                  {QStringLiteral("updated"), updated.toJson()},
                  {QStringLiteral("deleted"), deleted.toJson()},
                  {QStringLiteral("category"), category.toJson()},
                  {QStringLiteral("unit_price_gross"), unitPriceGross.toJson()},
                  {QStringLiteral("unit_price"), unitPrice.toJson()},
                  {QStringLiteral("attachments"), JsonList::writeNullable(attachments)},
                  {QStringLiteral("packages"), JsonList::write(packages)}};
    // Unset texts and an unset outlet restriction are left out, not written as null.
    if (id)
        o.insert(QStringLiteral("id"), *id);
    if (code)
        o.insert(QStringLiteral("code"), *code);
    if (name)
        o.insert(QStringLiteral("name"), *name);
    if (status)
        o.insert(QStringLiteral("status"), *status);
    if (description)
        o.insert(QStringLiteral("description"), *description);
    if (restrictedDepartments)
        o.insert(QStringLiteral("restricted_departments"), JsonList::write(*restrictedDepartments));
    return o;
}

InventoryStock InventoryStock::fromJson(const QJsonObject &json)
{
    InventoryStock s;
    s.department = sub(json, "department");
    s.warehouse = Warehouse::fromJson(sub(json, "warehouse"));
    s.product = ProductVariantModel::fromJson(sub(json, "product"));
    s.category = ProductCategory::fromJson(sub(json, "category"));
    s.unit = Unit::fromJson(sub(json, "unit"));
    s.quantity = Quantity::fromJson(sub(json, "quantity"));
    s.unitCost = num(json, "unit_cost");
    s.unitCogs = num(json, "unit_cogs");
    s.unitPrice = num(json, "unit_price");
    s.minimumStock = num(json, "minimum_stock");
    s.updated = Updated::fromJson(sub(json, "updated"));
    return s;
}

QJsonObject InventoryStock::toJson() const
{
    return {{QStringLiteral("department"), department},
            {QStringLiteral("warehouse"), warehouse.toJson()},
            {QStringLiteral("product"), product.toJson()},
            {QStringLiteral("category"), category.toJson()},
            {QStringLiteral("unit"), unit.toJson()},
            {QStringLiteral("quantity"), quantity.toJson()},
            {QStringLiteral("unit_cost"), unitCost},
            {QStringLiteral("unit_cogs"), unitCogs},
            {QStringLiteral("unit_price"), unitPrice},
            {QStringLiteral("minimum_stock"), minimumStock},
            {QStringLiteral("updated"), updated.toJson()}};
}
