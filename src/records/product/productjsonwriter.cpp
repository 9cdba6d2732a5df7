// Direct JSON writers of the catalogue item and its parts (the same values as their toJson()).
#include "records/product/jsonwriter.h"
#include "records/product/product.h"

namespace {

// Writes the user nested in a Created stamp. The caller has already written the key, because these
// writers emit only the value that follows one.
void writeJson(JsonWriter &w, const StampUser &u)
{
    w.beginObject();
    w.key("id").value(u.id);
    w.key("name").value(u.name);
    w.key("email").value(u.email);
    w.endObject();
}

// The two parts behave differently when empty: "time" is left out if unset, while "user" is always
// written. A stamp without a time therefore becomes {"user":{...}}, not an object with a null
// time.
void writeJson(JsonWriter &w, const Created &c)
{
    w.beginObject();
    if (c.time)
        w.key("time").value(*c.time);
    w.key("user");
    writeJson(w, c.user);
    w.endObject();
}

// Serves both the updated and deleted stamps by taking the bare optional instead of either type.
// An unset time gives {}, not null, so the parent's key always has an object as its value.
void writeTime(JsonWriter &w, const std::optional<QString> &time)
{
    w.beginObject();
    if (time)
        w.key("time").value(*time);
    w.endObject();
}

void writeJson(JsonWriter &w, const Quantity &q)
{
    w.beginObject();
    w.key("available").value(q.available);
    w.key("on_hand").value(q.onHand);
    w.key("on_hold").value(q.onHold);
    w.endObject();
}

void writeJson(JsonWriter &w, const Unit &u)
{
    w.beginObject();
    w.key("id").value(u.id);
    w.key("name").value(u.name);
    w.key("code").value(u.code);
    w.key("is_active").value(u.isActive);
    w.key("is_base").value(u.isBase);
    w.key("created");
    writeJson(w, u.created);
    w.key("updated");
    writeTime(w, u.updated.time);
    w.key("deleted");
    writeTime(w, u.deleted.time);
    w.endObject();
}

void writeJson(JsonWriter &w, const ProductCategory &c)
{
    w.beginObject();
    w.key("id").value(c.id);
    w.key("name").value(c.name);
    w.key("is_active").value(c.isActive);
    w.key("is_purchasable").value(c.isPurchasable);
    w.key("is_salable").value(c.isSalable);
    w.key("is_tracked_as_inventory").value(c.isTrackedAsInventory);
    w.key("is_add_on").value(c.isAddOn);
    w.key("created");
    writeJson(w, c.created);
    w.key("updated");
    writeTime(w, c.updated.time);
    w.key("deleted");
    writeTime(w, c.deleted.time);
    w.endObject();
}

void writeJson(JsonWriter &w, const CatalogModel &c)
{
    w.beginObject();
    w.key("id").value(c.id);
    w.key("code").value(c.code);
    w.key("name").value(c.name);
    w.endObject();
}

void writeJson(JsonWriter &w, const SellingTaxes &t)
{
    w.beginObject();
    w.key("code").value(t.code);
    w.key("id").value(t.id);
    w.key("name").value(t.name);
    w.key("rate").value(t.rate);
    w.endObject();
}

void writeJson(JsonWriter &w, const UnitConversions &c)
{
    w.beginObject();
    w.key("id").value(c.id);
    w.key("unit");
    writeJson(w, c.unit);
    w.key("target");
    writeJson(w, c.target);
    w.key("conversion").value(c.conversion);
    w.key("conversion_value").value(c.conversionValue);
    w.endObject();
}

// Takes the optional itself so that writeList can pass list elements straight in. An empty slot is
// written as null instead of being skipped, which keeps the array's length and positions: a list
// of none and one attachment becomes [null,{...}].
void writeJson(JsonWriter &w, const std::optional<AttachmentModel> &a)
{
    if (!a) {
        w.null();
        return;
    }
    w.beginObject();
    w.key("id").value(a->id);
    w.key("name").value(a->name);
    w.key("url").value(a->url);
    w.key("extension").value(a->extension);
    w.endObject();
}

// The keys here are camelCase ("isActive", "termOfPayment"), unlike the "is_active" of units and
// categories. They are part of the format, so aligning them with the others would change what a
// reader finds. No "deleted" stamp is written for this type.
void writeJson(JsonWriter &w, const ContactClassification &c)
{
    w.beginObject();
    w.key("created");
    writeJson(w, c.created);
    w.key("description").value(c.description);
    w.key("id").value(c.id);
    w.key("isActive").value(c.isActive);
    w.key("name").value(c.name);
    w.key("termOfPayment");
    w.beginObject();
    w.key("discountDays").value(c.termOfPayment.discountDays);
    w.key("dueDays").value(c.termOfPayment.dueDays);
    w.key("earlyDiscount").value(c.termOfPayment.earlyDiscount);
    w.key("lateCharge").value(c.termOfPayment.lateCharge);
    w.endObject();
    w.key("updated");
    writeTime(w, c.updated.time);
    w.endObject();
}

// The element type picks the writeJson overload. Overloads in this unnamed namespace are found
// only if declared above this template, so a writer for a new element type belongs before it. The
// two public overloads are found through their argument types, which lets lists of prices and
// variants work although their bodies come later. An empty list gives [].
template<class T>
void writeList(JsonWriter &w, const QList<T> &list)
{
    w.beginArray();
    for (const T &e : list)
        writeJson(w, e);
    w.endArray();
}

} // namespace

// Recurses together with the variant writer: a price writes its product, and that product writes
// its own selling prices. The descent ends at a product whose price list is empty, so the output
// grows with each level of nesting held in the data.
void writeJson(JsonWriter &w, const SellingPrice &p)
{
    w.beginObject();
    w.key("id").value(p.id);
    w.key("product");
    writeJson(w, p.product.get());
    // Currency and department are held as received JSON objects and written whole, so keys that no
    // struct here knows about are still passed on.
    w.key("currency").raw(p.currency);
    w.key("customer_classification");
    writeJson(w, p.customerClassification);
    w.key("department").raw(p.department);
    // Price and quantity are spelled out inline with the same keys as their jsonText overloads
    // below. A key added to one place has to be added to the other as well.
    w.key("price");
    w.beginObject();
    w.key("amount").value(p.price.amount);
    w.key("type").value(p.price.type);
    w.key("rate").value(p.price.rate);
    w.endObject();
    // This quantity is a minimum and maximum range, not the available, on-hand and on-hold stock
    // that a variant writes under the same key.
    w.key("quantity");
    w.beginObject();
    w.key("minimum").value(p.quantity.minimum);
    w.key("maximum").value(p.quantity.maximum);
    w.endObject();
    w.key("unit");
    writeJson(w, p.unit);
    w.key("created");
    writeJson(w, p.created);
    w.key("updated");
    writeTime(w, p.updated.time);
    w.key("deleted");
    writeTime(w, p.deleted.time);
    w.endObject();
}

// Fields appear in the order written here, whereas QJsonObject keeps its keys sorted. The text
// therefore matches toJson() by parsed value but not byte for byte: "id" comes first here,
// "add_ons" would there. A new field has to be added here as well as in toJson() for the two to
// stay equal.
void writeJson(JsonWriter &w, const ProductVariantModel &v)
{
    w.beginObject();
    w.key("id").value(v.id);
    w.key("code").value(v.code);
    w.key("name").value(v.name);
    w.key("description").value(v.description);
    w.key("reason").value(v.reason);
    w.key("status").value(v.status);
    w.key("length").value(v.length);
    w.key("width").value(v.width);
    w.key("height").value(v.height);
    w.key("weight").value(v.weight);
    w.key("unit_price_gross").value(v.unitPriceGross);
    w.key("unit_price").value(v.unitPrice);
    w.key("unit_cogs").value(v.unitCogs);
    w.key("is_tracked_as_inventory").value(v.isTrackedAsInventory);
    w.key("is_active").value(v.isActive);
    w.key("is_salable").value(v.isSalable);
    w.key("is_purchasable").value(v.isPurchasable);
    w.key("is_add_on").value(v.isAddOn);
    w.key("selected").value(v.selected);
    w.key("is_selected").value(v.isSelected);
    w.key("minimum_stock").value(v.minimumStock);
    w.key("title").value(v.title);
    w.key("quantity");
    writeJson(w, v.quantity);
    w.key("unit");
    writeJson(w, v.unit);
    w.key("unit_conversions");
    writeList(w, v.unitConversions);
    w.key("catalog");
    // The key is already written, so both branches must supply a value. A default variant holds an
    // empty CatalogModel and takes the first branch; only a catalog reset to none gives null.
    if (v.catalog)
        writeJson(w, *v.catalog);
    else
        w.null();
    w.key("category");
    writeJson(w, v.category);
    w.key("variants").raw(v.variants);
    w.key("add_ons").raw(v.addOns);
    w.key("selling_taxes");
    writeList(w, v.sellingTaxes);
    w.key("selling_prices");
    writeList(w, v.sellingPrices);
    w.key("attachments");
    writeList(w, v.attachments);
    w.key("created");
    writeJson(w, v.created);
    w.key("updated");
    writeTime(w, v.updated.time);
    w.key("deleted");
    writeTime(w, v.deleted.time);
    w.endObject();
}

// Each jsonText call builds its own writer, so nothing carries over between calls. Here the root
// is an array, and an empty list yields an empty array, not empty text.
QByteArray jsonText(const QList<ProductVariantModel> &items)
{
    JsonWriter w;
    writeList(w, items);
    return w.text();
}

QByteArray jsonText(const ProductVariantModel &item)
{
    JsonWriter w;
    writeJson(w, item);
    return w.text();
}

QByteArray jsonText(const Unit &unit)
{
    JsonWriter w;
    writeJson(w, unit);
    return w.text();
}

QByteArray jsonText(const ContactClassification &group)
{
    JsonWriter w;
    writeJson(w, group);
    return w.text();
}

// Price has no writeJson overload, so its object is built here directly; the range overload below
// does the same.
QByteArray jsonText(const Price &price)
{
    JsonWriter w;
    w.beginObject();
    w.key("amount").value(price.amount);
    w.key("type").value(price.type);
    w.key("rate").value(price.rate);
    w.endObject();
    return w.text();
}

QByteArray jsonText(const QuantityModel &range)
{
    JsonWriter w;
    w.beginObject();
    w.key("minimum").value(range.minimum);
    w.key("maximum").value(range.maximum);
    w.endObject();
    return w.text();
}
