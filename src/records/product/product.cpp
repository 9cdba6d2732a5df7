/*
 * Converts the catalogue records between JSON and structs: products, their variants, prices,
 * taxes, packages and stock. Each reader fills its own fields and passes nested objects to the
 * reader of the nested record, so one call on a product walks the whole tree. Variants and selling
 * prices refer to each other, which makes that walk recursive. Some parts are kept as raw JSON and
 * written back as received. Keys that a reader does not name are lost once a record is read and
 * written again.
 */
#include "core/json.h"
#include "records/product/product.h"

PriceRange PriceRange::fromJson(const QJsonObject &json)
{
    // The bounds are taken as they come; nothing here checks that min is not above max.
    return PriceRange{Json::number(json, "min"), Json::number(json, "max")};
}

QJsonObject PriceRange::toJson() const
{
    return {{QStringLiteral("min"), min}, {QStringLiteral("max"), max}};
}

CatalogModel CatalogModel::fromJson(const QJsonObject &json)
{
    // Filled by position, in the order id, code, name. The three values have the same type, so a
    // changed order would go unnoticed by the compiler.
    return CatalogModel{Json::optText(json, "id"), Json::optText(json, "code"), Json::optText(json, "name")};
}

QJsonObject CatalogModel::toJson() const
{
    // An unset text is written as null and its key stays, unlike in Product::toJson, which drops
    // the key.
    return {{QStringLiteral("id"), Json::orNull(id)}, {QStringLiteral("code"), Json::orNull(code)}, {QStringLiteral("name"), Json::orNull(name)}};
}

SellingTaxes SellingTaxes::fromJson(const QJsonObject &json)
{
    // The order here is code first, then id, because the values go to the members by position.
    // Follow the struct's declaration when adding a field.
    return SellingTaxes{Json::text(json, "code"), Json::text(json, "id"), Json::text(json, "name"), Json::integer(json, QStringLiteral("rate"))};
}

QJsonObject SellingTaxes::toJson() const
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("rate"), rate}};
}

AttachmentModel AttachmentModel::fromJson(const QJsonObject &json)
{
    return AttachmentModel{Json::optText(json, "id"), Json::optText(json, "name"), Json::optText(json, "extension"), Json::optText(json, "url")};
}

QJsonObject AttachmentModel::toJson() const
{
    // The keys are listed in another order than in fromJson, which does no harm: QJsonObject finds
    // entries by key, not by place.
    return {{QStringLiteral("id"), Json::orNull(id)},
            {QStringLiteral("name"), Json::orNull(name)},
            {QStringLiteral("url"), Json::orNull(url)},
            {QStringLiteral("extension"), Json::orNull(extension)}};
}

UnitConversions UnitConversions::fromJson(const QJsonObject &json)
{
    // The factor and the converted value are two separate inputs. Neither is computed from the
    // other, so code that changes one has to update the other itself.
    return UnitConversions{Json::text(json, "id"), Unit::fromJson(Json::object(json, "unit")), Unit::fromJson(Json::object(json, "target")),
                           Json::number(json, "conversion"), Json::number(json, "conversion_value")};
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
    // These are the quantity limits of a selling price, a different record from the Quantity that
    // variants, products and stock carry under the same key "quantity".
    return QuantityModel{Json::number(json, "minimum"), Json::number(json, "maximum")};
}

QJsonObject QuantityModel::toJson() const
{
    return {{QStringLiteral("minimum"), minimum}, {QStringLiteral("maximum"), maximum}};
}

Price Price::fromJson(const QJsonObject &json)
{
    // The amount is read as a number but the rate as an integer, so the two go through different
    // helpers.
    return Price{Json::number(json, "amount"), Json::text(json, "type"), Json::integer(json, QStringLiteral("rate"))};
}

QJsonObject Price::toJson() const
{
    return {{QStringLiteral("amount"), amount}, {QStringLiteral("type"), type}, {QStringLiteral("rate"), rate}};
}

SellingPrice SellingPrice::fromJson(const QJsonObject &json)
{
    SellingPrice p;
    p.id = Json::optText(json, "id");
    // A price holds a whole variant, and a variant holds a list of prices. The recursion goes one
    // level deeper into the JSON on each step and so ends where the nesting does. toJson reaches
    // the product through ->, so this assignment has to happen whatever the input holds.
    p.product = ProductVariantModel::fromJson(Json::object(json, "product"));
    // Currency and department stay raw objects: fields unknown to this code survive a read and a
    // write, but their content is not checked here.
    p.currency = Json::object(json, "currency");
    p.customerClassification = ContactClassification::fromJson(Json::object(json, "customer_classification"));
    p.department = Json::object(json, "department");
    p.price = Price::fromJson(Json::object(json, "price"));
    p.quantity = QuantityModel::fromJson(Json::object(json, "quantity"));
    p.unit = Unit::fromJson(Json::object(json, "unit"));
    p.created = Created::fromJson(Json::object(json, "created"));
    p.updated = Updated::fromJson(Json::object(json, "updated"));
    p.deleted = Deleted::fromJson(Json::object(json, "deleted"));
    return p;
}

QJsonObject SellingPrice::toJson() const
{
    // Writing follows the same recursion as reading, so the text grows with every price nested in
    // the product of another price.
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
    v.id = Json::optText(json, "id");
    v.code = Json::text(json, "code");
    v.name = Json::text(json, "name");
    v.description = Json::optText(json, "description");
    v.reason = Json::text(json, "reason");
    v.status = Json::text(json, "status");
    v.length = Json::number(json, "length");
    v.width = Json::number(json, "width");
    v.height = Json::number(json, "height");
    v.weight = Json::number(json, "weight");
    v.unitPriceGross = Json::number(json, "unit_price_gross");
    // For a variant the unit price is a single number; in Product the same key holds an object
    // with min and max. The two JSON forms cannot stand in for each other.
    v.unitPrice = Json::number(json, "unit_price");
    v.unitCogs = Json::number(json, "unit_cogs");
    v.isTrackedAsInventory = Json::boolean(json, "is_tracked_as_inventory");
    v.isActive = Json::boolean(json, "is_active");
    v.isSalable = Json::boolean(json, "is_salable");
    v.isPurchasable = Json::boolean(json, "is_purchasable");
    v.isAddOn = Json::boolean(json, "is_add_on");
    v.selected = Json::boolean(json, "selected");
    v.isSelected = Json::boolean(json, "is_selected");
    v.minimumStock = Json::integer(json, QStringLiteral("minimum_stock"));
    v.title = Json::text(json, "title");
    v.quantity = Quantity::fromJson(Json::object(json, "quantity"));
    v.unit = Unit::fromJson(Json::object(json, "unit"));
    // Unit conversions, taxes and prices are typed lists, each entry going through the reader of
    // its own record.
    v.unitConversions = JsonList::read<UnitConversions>(json.value(QStringLiteral("unit_conversions")));
    // The catalog is assigned even when the key is absent, so a variant that was read has one.
    // Only a variant built without it is written with a null catalog.
    v.catalog = CatalogModel::fromJson(Json::object(json, "catalog"));
    v.category = ProductCategory::fromJson(Json::object(json, "category"));
    // Options and add-ons remain raw arrays, so code that needs a value from them has to look it
    // up by key.
    v.variants = Json::array(json, QStringLiteral("variants"));
    v.addOns = Json::array(json, QStringLiteral("add_ons"));
    v.sellingTaxes = JsonList::read<SellingTaxes>(json.value(QStringLiteral("selling_taxes")));
    v.sellingPrices = JsonList::read<SellingPrice>(json.value(QStringLiteral("selling_prices")));
    // Attachments use the nullable list form, so an entry may be empty and has to be tested before
    // use. Writing must go through writeNullable to match.
    v.attachments = JsonList::readNullable<AttachmentModel>(json.value(QStringLiteral("attachments")));
    v.created = Created::fromJson(Json::object(json, "created"));
    v.updated = Updated::fromJson(Json::object(json, "updated"));
    v.deleted = Deleted::fromJson(Json::object(json, "deleted"));
    return v;
}

QJsonObject ProductVariantModel::toJson() const
{
    // Only id and description can come out as null among the texts here. The catalog is an object
    // or null, so both arms of its choice are made a QJsonValue to give them one type.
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
    c.id = Json::text(json, "id");
    c.code = Json::text(json, "code");
    c.name = Json::text(json, "name");
    // The category of a package is the short reference with id, code and name, not the full
    // product category, so flags such as is_active are not kept here.
    c.category = CatalogModel::fromJson(Json::object(json, "category"));
    // The members of a package are whole variants, with their own prices, taxes and unit
    // conversions.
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
    // Here quantity is a plain integer, the count of this catalogue entry in the package, while
    // Product reads an object under the same key. The arguments follow the order of the members:
    // catalog, unit, quantity.
    return PackagesModel{CatalogPackageModel::fromJson(Json::object(json, "catalog")), Unit::fromJson(Json::object(json, "unit")),
                         Json::integer(json, QStringLiteral("quantity"))};
}

QJsonObject PackagesModel::toJson() const
{
    return {{QStringLiteral("catalog"), catalog.toJson()}, {QStringLiteral("unit"), unit.toJson()}, {QStringLiteral("quantity"), quantity}};
}

Product Product::fromJson(const QJsonObject &json)
{
    Product p;
    // The head texts are optional so that toJson can tell an unset one from an empty one and leave
    // its key out.
    p.id = Json::optText(json, "id");
    p.code = Json::optText(json, "code");
    p.name = Json::optText(json, "name");
    p.status = Json::optText(json, "status");
    p.description = Json::optText(json, "description");
    // Two lists that look alike differ in form: products become typed variants, while variants
    // below stay a raw array and are written back unchanged.
    p.products = JsonList::read<ProductVariantModel>(json.value(QStringLiteral("products")));
    p.variants = Json::array(json, QStringLiteral("variants"));
    p.addOns = Json::array(json, QStringLiteral("add_ons"));
    p.isUseAddOn = Json::boolean(json, "is_use_add_on");
    // This flag alone is read with an explicit default of true: a product whose JSON lacks
    // "is_active" counts as active. Variants and categories read their own flag without that
    // default.
    p.isActive = Json::boolean(json, "is_active", true);
    p.isAddOn = Json::boolean(json, "is_add_on");
    p.isUsed = Json::boolean(json, "is_used");
    p.isForceUpdate = Json::boolean(json, "is_force_update");
    p.isPackage = Json::boolean(json, "is_package");
    p.isFavorite = Json::boolean(json, "is_favorite");
    // This key is in camel case, unlike its neighbours, and toJson spells it the same way.
    // Changing one side only would lose the flag on the next read.
    p.isNewData = Json::boolean(json, "isNewData");
    p.quantity = Quantity::fromJson(Json::object(json, "quantity"));
    p.unit = Unit::fromJson(Json::object(json, "unit"));
    p.sellingTaxes = JsonList::read<SellingTaxes>(json.value(QStringLiteral("selling_taxes")));
    p.sellingPrices = JsonList::read<SellingPrice>(json.value(QStringLiteral("selling_prices")));
    p.created = Created::fromJson(Json::object(json, "created"));
    p.updated = Updated::fromJson(Json::object(json, "updated"));
    p.deleted = Deleted::fromJson(Json::object(json, "deleted"));
    p.category = ProductCategory::fromJson(Json::object(json, "category"));
    // Prices of a product are ranges, for example {"min": 10, "max": 15}.
    p.unitPriceGross = PriceRange::fromJson(Json::object(json, "unit_price_gross"));
    p.unitPrice = PriceRange::fromJson(Json::object(json, "unit_price"));
    p.attachments = JsonList::readNullable<AttachmentModel>(json.value(QStringLiteral("attachments")));
    // Each package leads to a catalogue entry with variants of its own, so this is the deepest
    // branch of the read.
    p.packages = JsonList::read<PackagesModel>(json.value(QStringLiteral("packages")));
    // The test keeps "no restriction given" apart from "an empty list". With [] the member is set
    // and empty, and toJson writes [] again; with null or no key it stays unset, and toJson leaves
    // the key out.
    if (json.value(QStringLiteral("restricted_departments")).isArray())
        p.restrictedDepartments = JsonList::read<IdCodeNameGeneral>(json.value(QStringLiteral("restricted_departments")));
    return p;
}

QJsonObject Product::toJson() const
{
    // These entries are written whatever they hold; only the optional members are added
    // afterwards, one by one. An initializer list cannot skip an entry, hence the two steps.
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
    // The outlet is kept as received, while the warehouse next to it is read into a record.
    s.department = Json::object(json, "department");
    s.warehouse = Warehouse::fromJson(Json::object(json, "warehouse"));
    // The stock line carries a full variant and, beside it, a category and unit of its own. These
    // are read separately and not compared with those inside the variant.
    s.product = ProductVariantModel::fromJson(Json::object(json, "product"));
    s.category = ProductCategory::fromJson(Json::object(json, "category"));
    s.unit = Unit::fromJson(Json::object(json, "unit"));
    s.quantity = Quantity::fromJson(Json::object(json, "quantity"));
    s.unitCost = Json::number(json, "unit_cost");
    s.unitCogs = Json::number(json, "unit_cogs");
    s.unitPrice = Json::number(json, "unit_price");
    // The minimum is read as a number here, but as an integer in ProductVariantModel, so the two
    // members do not share one reader.
    s.minimumStock = Json::number(json, "minimum_stock");
    s.updated = Updated::fromJson(Json::object(json, "updated"));
    return s;
}

QJsonObject InventoryStock::toJson() const
{
    // A stock line has neither an id nor created and deleted records, only the last update. Code
    // that must identify a line has to use its parts, such as warehouse and product.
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
