#include "modules/product/repositories/productsrepository.h"

#include "core/config.h"
#include "core/http/attachmentform.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "store/dbprovider.h"

#include <QJsonArray>

namespace {

const QString kCatalogs = QStringLiteral("/vemo/product_catalogs");

QJsonValue textOrNull(const std::optional<QString> &v)
{
    return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null);
}

QJsonObject idOnly(const QJsonValue &id)
{
    return QJsonObject{{QStringLiteral("id"), id}};
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The options of a variant axis or an add-on group, each reduced to the keys named.
QJsonArray optionsWith(const QJsonValue &options, const QStringList &keys)
{
    QJsonArray out;
    for (const QJsonValue &v : options.toArray()) {
        const QJsonObject option = v.toObject();
        QJsonObject kept;
        for (const QString &key : keys)
            kept.insert(key, option.value(key).isUndefined() ? QJsonValue(QJsonValue::Null) : option.value(key));
        out.append(kept);
    }
    return out;
}

QJsonObject pick(const QJsonObject &from, const QStringList &keys)
{
    QJsonObject out;
    for (const QString &key : keys)
        out.insert(key, from.value(key).isUndefined() ? QJsonValue(QJsonValue::Null) : from.value(key));
    return out;
}

QJsonArray variantAxes(const QJsonArray &variants)
{
    QJsonArray out;
    for (const QJsonValue &v : variants) {
        const QJsonObject axis = v.toObject();
        out.append(QJsonObject{
            {QStringLiteral("category"), pick(axis.value(QStringLiteral("category")).toObject(), {QStringLiteral("id"), QStringLiteral("name")})},
            {QStringLiteral("options"), optionsWith(axis.value(QStringLiteral("options")), {QStringLiteral("id"), QStringLiteral("code")})}});
    }
    return out;
}

QJsonArray addOnGroups(const QJsonArray &addOns)
{
    QJsonArray out;
    for (const QJsonValue &v : addOns) {
        const QJsonObject group = v.toObject();
        out.append(QJsonObject{
            {QStringLiteral("catalog"), pick(group.value(QStringLiteral("catalog")).toObject(),
                                             {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("code")})},
            {QStringLiteral("options"), optionsWith(group.value(QStringLiteral("options")), {QStringLiteral("id")})}});
    }
    return out;
}

QJsonArray itemVariants(const QJsonArray &variants)
{
    QJsonArray out;
    for (const QJsonValue &v : variants) {
        const QJsonObject option = v.toObject();
        QJsonObject sent = pick(option, {QStringLiteral("id"), QStringLiteral("code"), QStringLiteral("name")});
        sent.insert(QStringLiteral("category"), pick(option.value(QStringLiteral("category")).toObject(), {QStringLiteral("id")}));
        out.append(sent);
    }
    return out;
}

QJsonArray taxes(const QList<SellingTaxes> &list)
{
    QJsonArray out;
    for (const SellingTaxes &t : list)
        out.append(QJsonObject{{QStringLiteral("id"), t.id},
                               {QStringLiteral("code"), t.code},
                               {QStringLiteral("name"), t.name},
                               {QStringLiteral("rate"), t.rate}});
    return out;
}

QJsonArray attachments(const QList<std::optional<AttachmentModel>> &list)
{
    QJsonArray out;
    for (const auto &a : list)
        out.append(a ? QJsonValue(a->toJson()) : QJsonValue(QJsonValue::Null));
    return out;
}

enum class Kind { Create, Edit };

// One multiple-price row; a creation prices in the entry's unit, an edit keeps the row's own.
QJsonObject priceRow(const SellingPrice &row, const QString &entryUnitId, Kind kind)
{
    QJsonObject out;
    if (kind == Kind::Edit && row.id && !isBlank(*row.id))
        out.insert(QStringLiteral("id"), *row.id);
    out.insert(QStringLiteral("currency"), idOnly(row.currency.value(QStringLiteral("id")).isString()
                                                       ? row.currency.value(QStringLiteral("id"))
                                                       : QJsonValue(QJsonValue::Null)));
    out.insert(QStringLiteral("customer_classification"), idOnly(row.customerClassification.id));
    const QString outletId = row.department.value(QStringLiteral("id")).toString();
    if (!isBlank(outletId))
        out.insert(QStringLiteral("department"), idOnly(outletId));
    out.insert(QStringLiteral("price"), row.price.toJson());
    out.insert(QStringLiteral("quantity"), row.quantity.toJson());
    out.insert(QStringLiteral("unit"), idOnly(kind == Kind::Create ? entryUnitId : row.unit.id));
    return out;
}

QJsonObject itemBody(const ProductVariantModel &item, const Product &entry, Kind kind)
{
    QJsonObject out;
    if (kind == Kind::Edit)
        out.insert(QStringLiteral("id"), textOrNull(item.id));
    out.insert(QStringLiteral("code"), item.code);
    out.insert(QStringLiteral("name"), item.name);
    out.insert(QStringLiteral("unit_price_gross"), item.unitPriceGross);
    out.insert(QStringLiteral("unit_price"), item.unitPrice);
    out.insert(QStringLiteral("is_tracked_as_inventory"), item.isTrackedAsInventory);
    out.insert(QStringLiteral("is_active"), kind == Kind::Create ? true : item.isActive);
    out.insert(QStringLiteral("is_salable"), kind == Kind::Create ? true : item.isSalable);
    out.insert(QStringLiteral("is_purchasable"), item.isPurchasable);
    out.insert(QStringLiteral("is_add_on"), false);
    if (!item.unit.id.isEmpty())
        out.insert(QStringLiteral("unit"), idOnly(item.unit.id));
    if (!item.category.id.isEmpty())
        out.insert(QStringLiteral("category"), idOnly(item.category.id));
    const QJsonArray variants = itemVariants(item.variants);
    const QJsonArray addOns = addOnGroups(item.addOns);
    const QJsonArray itemTaxes = taxes(item.sellingTaxes);
    QJsonArray prices;
    for (const SellingPrice &row : item.sellingPrices)
        prices.append(priceRow(row, entry.unit.id, kind));
    // A creation leaves every empty list out; an edit only the price rows.
    if (kind == Kind::Edit || !variants.isEmpty())
        out.insert(QStringLiteral("variants"), variants);
    if (kind == Kind::Edit || !addOns.isEmpty())
        out.insert(QStringLiteral("add_ons"), addOns);
    if (kind == Kind::Edit || !itemTaxes.isEmpty())
        out.insert(QStringLiteral("selling_taxes"), itemTaxes);
    if (!prices.isEmpty())
        out.insert(QStringLiteral("selling_prices"), prices);
    out.insert(QStringLiteral("attachments"), attachments(item.attachments));
    out.insert(QStringLiteral("is_selected"), item.isSelected);
    if (kind == Kind::Edit && entry.status && !isBlank(*entry.status))
        out.insert(QStringLiteral("status"), item.status);
    // An edited item names the entry it belongs to and why it changed.
    if (kind == Kind::Edit && item.catalog && item.catalog->id && !isBlank(*item.catalog->id))
        out.insert(QStringLiteral("catalog"), item.catalog->toJson());
    if (kind == Kind::Edit && !item.reason.isEmpty())
        out.insert(QStringLiteral("reason"), item.reason);
    return out;
}

// The package lines as the server takes them: only the ids and choice marks of the items.
QJsonArray packageLines(const QList<PackagesModel> &lines)
{
    QJsonArray out;
    for (const PackagesModel &line : lines) {
        QJsonArray items;
        for (const ProductVariantModel &item : line.catalog.products)
            items.append(QJsonObject{{QStringLiteral("id"), textOrNull(item.id)},
                                     {QStringLiteral("is_selected"), item.isSelected}});
        out.append(QJsonObject{
            {QStringLiteral("catalog"), QJsonObject{{QStringLiteral("id"), line.catalog.id},
                                                    {QStringLiteral("name"), line.catalog.name},
                                                    {QStringLiteral("products"), items},
                                                    {QStringLiteral("add_ons"), line.catalog.addOns}}},
            {QStringLiteral("unit"), idOnly(line.unit.id)},
            {QStringLiteral("quantity"), line.quantity}});
    }
    return out;
}

QJsonObject entryBody(const Product &p, Kind kind)
{
    QJsonObject out;
    if (kind == Kind::Edit)
        out.insert(QStringLiteral("id"), textOrNull(p.id));
    out.insert(QStringLiteral("code"), textOrNull(p.code));
    out.insert(QStringLiteral("name"), textOrNull(p.name));
    QJsonArray items;
    for (const ProductVariantModel &item : p.products)
        items.append(itemBody(item, p, kind));
    out.insert(QStringLiteral("products"), items);
    const QJsonArray variants = variantAxes(p.variants);
    const QJsonArray addOns = addOnGroups(p.addOns);
    if (kind == Kind::Edit || !variants.isEmpty())
        out.insert(QStringLiteral("variants"), variants);
    if (kind == Kind::Edit || !addOns.isEmpty())
        out.insert(QStringLiteral("add_ons"), addOns);
    out.insert(QStringLiteral("is_use_add_on"), p.isUseAddOn);
    out.insert(QStringLiteral("is_active"), p.isActive);
    out.insert(QStringLiteral("is_add_on"), p.isAddOn);
    out.insert(QStringLiteral("is_used"), p.isUsed);
    out.insert(QStringLiteral("is_force_update"), p.isForceUpdate);
    out.insert(QStringLiteral("is_package"), p.isPackage);
    out.insert(QStringLiteral("is_favorite"), p.isFavorite);
    out.insert(QStringLiteral("quantity"), QJsonObject{{QStringLiteral("available"), p.quantity.available},
                                                       {QStringLiteral("on_hand"), p.quantity.onHand},
                                                       {QStringLiteral("on_hold"), p.quantity.onHold}});
    // A package is counted in its lines' units, never in one of its own.
    if (!p.unit.id.isEmpty() && !p.isPackage)
        out.insert(QStringLiteral("unit"), idOnly(p.unit.id));
    if (!p.category.id.isEmpty())
        out.insert(QStringLiteral("category"), idOnly(p.category.id));
    out.insert(QStringLiteral("unit_price_gross"), p.unitPriceGross.toJson());
    out.insert(QStringLiteral("unit_price"), p.unitPrice.toJson());
    out.insert(QStringLiteral("attachments"), attachments(p.attachments));
    if (p.isPackage) {
        out.insert(QStringLiteral("packages"), packageLines(p.packages));
    } else if (kind == Kind::Edit || !p.packages.isEmpty()) {
        QJsonArray lines;
        for (const PackagesModel &line : p.packages)
            lines.append(line.toJson());
        out.insert(QStringLiteral("packages"), lines);
    }
    if (kind == Kind::Edit)
        out.insert(QStringLiteral("reason"), QStringLiteral("update catalog"));
    QJsonArray restricted;
    for (const IdCodeNameGeneral &outlet : p.restrictedDepartments.value_or(QList<IdCodeNameGeneral>()))
        restricted.append(outlet.toJson());
    out.insert(QStringLiteral("restricted_departments"), restricted);
    if (kind == Kind::Edit && p.status && !isBlank(*p.status))
        out.insert(QStringLiteral("status"), *p.status);
    return out;
}

// A create or edit refused with an error body raises the server's message as text (the failure's
// own text when the answer carries none); a failure without an answer passes on as it is.
[[noreturn]] void rethrowWriteFailure(const HttpFailure &f)
{
    if (!f.hasResponse())
        throw f;
    const Error error = FetchError::fromJson(f.response()->body.toObject()).error;
    throw RefusedWrite(error.message.isEmpty() ? f.message() : error.message, int(error.code));
}

Product productOf(const HttpResponse &r)
{
    if (!r.body.isObject())
        throw FailureMessage(QStringLiteral("the catalogue answer holds no entry"));
    return Product::fromJson(r.body.toObject());
}

// The answer to a create is the entry only when it carries an id and is the entry sent: a body
// without one, or another entry's, must neither close the form as saved nor land in the store.
// A new entry's id is one no local entry holds, whatever name or code the answer echoes.
bool isSentEntry(const Product &stored, const Product &sent)
{
    if (!stored.id || isBlank(*stored.id) || DBProvider::db().productCodeOf(*stored.id))
        return false;
    const bool sameCode = stored.code && sent.code && !isBlank(*sent.code) && *stored.code == *sent.code;
    const bool sameName = stored.name && sent.name && !isBlank(*sent.name) && *stored.name == *sent.name;
    return sameCode || sameName;
}

[[noreturn]] void throwUnclear()
{
    throw UnclearWrite(Lang::t(QStringLiteral("something_wrong")));
}

} // namespace

bool ProductsRepository::holdsAnotherEntry(const Product &found)
{
    if (!found.id)
        return false;
    const std::optional<QString> held = DBProvider::db().productCodeOf(*found.id);
    return held && *held != found.code.value_or(QString());
}

QJsonObject ProductsRepository::createBody(const Product &product)
{
    return entryBody(product, Kind::Create);
}

QJsonObject ProductsRepository::updateBody(const Product &product)
{
    return entryBody(product, Kind::Edit);
}

QCoro::Task<Product> ProductsRepository::create(Product product)
{
    const std::optional<QJsonValue> body = QJsonValue(createBody(product));
    HttpResponse r;
    try {
        r = co_await m_dio.post(kCatalogs, body);
    } catch (const HttpFailure &f) {
        rethrowWriteFailure(f);
    }
    if (!r.body.isObject())
        throwUnclear();
    const Product stored = Product::fromJson(r.body.toObject());
    if (!isSentEntry(stored, product))
        throwUnclear();
    DBProvider::db().productAdd(stored);
    co_return stored;
}

QCoro::Task<Product> ProductsRepository::edit(Product product)
{
    product.isForceUpdate = true;
    const std::optional<QJsonValue> body = QJsonValue(updateBody(product));
    const QString path = kCatalogs + QLatin1Char('/') + pathSegment(product.id.value_or(QString()));
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, body);
    } catch (const HttpFailure &f) {
        rethrowWriteFailure(f);
    }
    if (!r.body.isObject())
        throwUnclear();
    const Product stored = Product::fromJson(r.body.toObject());
    // The answer must be the entry edited: another one's would overwrite that row here.
    if (!stored.id || stored.id != product.id)
        throwUnclear();
    if (DBProvider::db().productEdit(stored, stored.id) == 0)
        DBProvider::db().productAdd(stored);
    co_return stored;
}

QCoro::Task<HttpResponse> ProductsRepository::deleteProduct(QString id)
{
    const QString path = kCatalogs + QLatin1Char('/') + pathSegment(id);
    HttpResponse r;
    try {
        r = co_await m_dio.del(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    Product gone;
    gone.id = id;
    DBProvider::db().productDelete(gone);
    co_return r;
}

QCoro::Task<ProductsRepository::Lookup> ProductsRepository::getProduct(QString text)
{
    // Only the id or the code is encoded: "?code=" itself stays the query's start.
    const QString marker = QStringLiteral("?code=");
    const qsizetype at = text.indexOf(marker);
    const QString tail = at < 0 ? encodeQueryValue(text)
                                : encodeQueryValue(text.left(at)) + marker + encodeQueryValue(text.mid(at + marker.size()));
    const QString path = kCatalogs + QLatin1Char('/') + tail;
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    Lookup found;
    if (at >= 0) {
        // A body that is no page must not read as "no entry has this code".
        refuseUnlessListPage(r);
        found.page = Products::fromJson(r.body.toObject());
    } else {
        found.product = productOf(r);
    }
    co_return found;
}

QCoro::Task<HttpResponse> ProductsRepository::deleteProductVariant(QString id)
{
    const QString path = QStringLiteral("/products/") + pathSegment(id);
    HttpResponse r;
    try {
        r = co_await m_dio.del(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r;
}

QCoro::Task<ProductIngredients> ProductsRepository::getProductIngredient(QueryParam param)
{
    const QString path = QStringLiteral("/products?search[name,code]=") + encodeQueryValue(param.search.value_or(QString()))
                         + QStringLiteral("&includes[selling_taxes,purchasing_taxes]=true&page=") + QString::number(param.page)
                         + QStringLiteral("&per_page=") + QString::number(param.perPage) + QStringLiteral("&sort[date]=1")
                         + param.filter;
    HttpResponse r;
    try {
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    co_return ProductIngredients::fromJson(r.body.toObject());
}

QCoro::Task<ProductVariantModel> ProductsRepository::createFromJson(QJsonObject object)
{
    const std::optional<QJsonValue> body = QJsonValue(object);
    HttpResponse r;
    try {
        // The import reports each refused row in its end message, not in a warning per row.
        const QVariantMap extra{{QStringLiteral("quietRefusal"), true}};
        const Headers headers;
        const QString path = QStringLiteral("/products");
        r = co_await m_dio.post(path, body, headers, extra);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return ProductVariantModel::fromJson(r.body.toObject());
}

QCoro::Task<> ProductsRepository::deleteImage(QString id)
{
    const QString path = QStringLiteral("/attachments/") + pathSegment(id);
    try {
        co_await m_dio.del(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
}

ProductsRepository::ProductsRepository() = default;
ProductsRepository::~ProductsRepository() = default;

QCoro::Task<AttachmentModel> ProductsRepository::uploadProductImage(QString filePath)
{
    HttpRequest request;
    request.method = QStringLiteral("POST");
    request.baseUrl = Config::value(QStringLiteral("API")).value_or(QString());
    request.path = QStringLiteral("/attachments");
    request.headers = RequestHeaders::general();
    AttachmentForm::fill(request, filePath);
    HttpResponse r;
    try {
        r = co_await sendPlain(std::move(request));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // The server answers the stored attachment, alone or as the first of a list.
    const QJsonValue body = r.body.isArray() ? r.body.toArray().at(0) : r.body;
    if (!body.isObject())
        throw FailureMessage(QStringLiteral("the upload answer holds no attachment"));
    co_return AttachmentModel::fromJson(body.toObject());
}
