/*
 * Carries add-on groups between the app and the product catalogue endpoint. Each request awaits
 * the HTTP client, passes an HttpFailure to rethrowRepositoryFailure and keeps the answer in
 * m_lastResponse once it is accepted. First and later pages share readPage, while createBody and
 * editBody build what is sent from the same option helper. Deleting a group also touches the local
 * database, after the server's answer.
 */
#include "modules/product-attributes/repositories/addonrepositories.h"

#include "store/dbprovider.h"
#include "sync/downloadsets.h"

#include <QJsonArray>
#include <cmath>

namespace {

const QString kResource = QStringLiteral("/vemo/product_catalogs");

// These values travel in the client's extra map, apart from the path and the headers, so they do
// not alter the address asked for.
QVariantMap syncFlags(bool isSync, bool isSyncLatest)
{
    return {{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
}

// The option as the server stores it; `withId` for an edit.
QJsonObject optionBody(const ProductVariantModel &o, bool withId, const QJsonValue &price)
{
    QJsonObject b;
    if (withId && o.id) // a row added during an edit goes without one
        b.insert(QStringLiteral("id"), *o.id);
    b.insert(QStringLiteral("name"), o.name);
    // This and the inventory flag below are fixed: every option is sent as active and untracked,
    // whatever its model says.
    b.insert(QStringLiteral("is_active"), true);
    // An option has one price, which fills both the net and the gross field, so the two cannot
    // differ.
    b.insert(QStringLiteral("unit_price"), price);
    b.insert(QStringLiteral("unit_price_gross"), price);
    b.insert(QStringLiteral("is_add_on"), o.isAddOn);
    b.insert(QStringLiteral("is_salable"), o.isSalable);
    b.insert(QStringLiteral("is_purchasable"), o.isPurchasable);
    b.insert(QStringLiteral("is_tracked_as_inventory"), false);
    return b;
}

// A price never typed is held as NaN and travels as null; a cleared one is 0.
QJsonValue priceOf(const ProductVariantModel &o)
{
    // NaN is unequal even to itself, so it takes isnan to find it, and JSON has no way to write
    // it. NaN becomes null, 0 stays 0 and 12.5 stays 12.5.
    return std::isnan(o.unitPrice) ? QJsonValue() : QJsonValue(o.unitPrice);
}

QJsonArray optionsBody(const Product &group, bool withId)
{
    QJsonArray options;
    for (const ProductVariantModel &o : group.products)
        options.append(optionBody(o, withId, priceOf(o)));
    return options;
}

} // namespace

QString AddonRepositories::listPath(const QueryParam &param)
{
    // The add-on download asks for the same pages.
    return DownloadSets::describe(QStringLiteral("add_ons")).listPath(param);
}

QJsonObject AddonRepositories::createBody(const Product &group)
{
    // A creation sends its options without ids and always marks the group as an add-on. An unset
    // force flag goes out as null here, while editBody sends false.
    return {{QStringLiteral("name"), group.name.value_or(QString())},
            {QStringLiteral("code"), group.code.value_or(QString())},
            {QStringLiteral("is_add_on"), true},
            {QStringLiteral("products"), optionsBody(group, false)},
            {QStringLiteral("is_force_update"), group.isForceUpdate ? QJsonValue(true) : QJsonValue()}};
}

QJsonObject AddonRepositories::editBody(const Product &group)
{
    // Unlike a creation, the add-on and active flags come from the group itself, so the caller
    // must pass a fully filled group and not just the changed fields.
    return {{QStringLiteral("id"), group.id.value_or(QString())},
            {QStringLiteral("name"), group.name.value_or(QString())},
            {QStringLiteral("code"), group.code.value_or(QString())},
            {QStringLiteral("is_add_on"), group.isAddOn},
            {QStringLiteral("products"), optionsBody(group, true)},
            {QStringLiteral("is_force_update"), group.isForceUpdate},
            {QStringLiteral("is_active"), group.isActive}};
}

// The parameters are taken by value because the coroutine is suspended during the request, and a
// reference could outlive what it points to.
QCoro::Task<Addon> AddonRepositories::readPage(QString path, Headers headers, QVariantMap extra)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers, extra);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // toObject() on anything but an object gives an empty object, which would then be parsed as if
    // it were a page.
    if (!r.body.isObject())
        throw std::runtime_error("the add-on list answer is not an object");
    // Both checks come before the assignments, so a refused answer leaves the last response and
    // the last page as they were.
    refuseUnlessListPage(r);
    m_lastResponse = r;
    Addon page = Addon::fromJson(r.body.toObject());
    m_lastPage = page;
    co_return page;
}

QCoro::Task<Addon> AddonRepositories::getAddon(QueryParam param, bool isSync, bool isSyncLatest)
{
    const QString path = listPath(param);
    const Headers headers = RequestHeaders::general();
    const QVariantMap extra = syncFlags(isSync, isSyncLatest);
    Addon page = co_await readPage(path, headers, extra);
    co_return page;
}

QCoro::Task<Addon> AddonRepositories::loadMore(QString next, bool isSync, bool isSyncLatest)
{
    // Later pages go out with default-constructed headers, whereas getAddon sends
    // RequestHeaders::general() with the first one.
    const Headers headers;
    const QVariantMap extra = syncFlags(isSync, isSyncLatest);
    Addon page = co_await readPage(next, headers, extra);
    co_return page;
}

QCoro::Task<Product> AddonRepositories::createAddon(Product group)
{
    const std::optional<QJsonValue> body = QJsonValue(createBody(group));
    HttpResponse r;
    try {
        r = co_await m_dio.post(kResource, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // Checked before anything is kept, so an unusable answer neither replaces m_lastResponse nor
    // returns a blank group as if it had been created.
    if (!r.body.isObject())
        throw std::runtime_error("the created add-on group is not an object");
    m_lastResponse = r;
    Product created = Product::fromJson(r.body.toObject());
    co_return created;
}

QCoro::Task<Product> AddonRepositories::editAddon(Product group)
{
    const QString path = kResource + QLatin1Char('/') + pathSegment(group.id.value_or(QString()));
    const std::optional<QJsonValue> body = QJsonValue(editBody(group));
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    if (!r.body.isObject())
        throw std::runtime_error("the edited add-on group is not an object");
    m_lastResponse = r;
    Product edited = Product::fromJson(r.body.toObject());
    // Set only here, after a successful edit; a creation does not change it.
    m_lastEdited = edited;
    co_return edited;
}

QCoro::Task<HttpResponse> AddonRepositories::deleteAddon(QString id)
{
    const QString path = kResource + QLatin1Char('/') + pathSegment(id);
    HttpResponse r;
    try {
        r = co_await m_dio.del(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // Nothing is parsed from a deletion's answer, so its body may have any shape. A failed request
    // has already thrown, which keeps the local row in place.
    m_lastResponse = r;
    DBProvider::db().addOnsDelete(id);
    co_return r;
}
