/*
 * Manages variant types and their options on the server. The static helpers build the path and the
 * bodies without touching state; the coroutines send them, turn failures into the server's message
 * text and parse the answer. keep records each accepted answer, and readPage, which serves both
 * first and later pages, also records the parsed page. A request that fails or is refused leaves
 * both records unchanged.
 */
#include "modules/product-attributes/repositories/variantrepository.h"

#include <QJsonArray>

namespace {

const QString kResource = QStringLiteral("/product_variant_categories");

// Being noreturn, it tells the compiler that the catch blocks calling it never fall through to the
// code that reads the response.
[[noreturn]] void rethrowVariantFailure(const HttpFailure &failure)
{
    // response() is dereferenced only on this branch; a failure without an answer has no body to
    // take a message from.
    if (failure.hasResponse())
        throw FailureMessage(FetchError::fromJson(failure.response()->body.toObject()).error.message);
    throw failure;
}

QVariantMap syncFlags(bool isSync, bool isSyncLatest)
{
    return {{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), isSyncLatest}};
}

} // namespace

QString VariantRepository::listPath(const QueryParam &param)
{
    // Page 2 of 20 with search "tea" gives
    // "?includes[options]=true&sort[name]=1&page=2&per_page=20&search[name]=tea" after the
    // resource. A missing search still sends the key with no value. The filter is glued on
    // directly, so it has to bring its own leading "&".
    return kResource + QStringLiteral("?includes[options]=true&sort[name]=1&page=") + QString::number(param.page)
        + QStringLiteral("&per_page=") + QString::number(param.perPage) + QStringLiteral("&search[name]=")
        + encodeQueryValue(param.search.value_or(QString())) + param.filter;
}

QJsonObject VariantRepository::createBody(const VariantCategoryForm &form)
{
    // New options have no id yet, so only name and code are sent, in the order of the form.
    QJsonArray options;
    for (const VariantForm &o : form.options)
        options.append(QJsonObject{{QStringLiteral("name"), o.name}, {QStringLiteral("code"), o.code}});
    return {{QStringLiteral("name"), form.name}, {QStringLiteral("options"), options}};
}

QJsonObject VariantRepository::editBody(const VariantCategory &category)
{
    QJsonArray options;
    // Each option carries its id here, which is what ties it to an existing one, and the whole
    // list is sent, not just the changed options.
    for (const Variant &o : category.options)
        options.append(QJsonObject{
            {QStringLiteral("id"), o.id}, {QStringLiteral("name"), o.name}, {QStringLiteral("code"), o.code}});
    return {{QStringLiteral("id"), category.id},
            {QStringLiteral("name"), category.name},
            {QStringLiteral("options"), options},
            {QStringLiteral("is_force_update"), category.isForceUpdate}};
}

// Storing and returning in one step lets deleteCategory end with a single expression; the other
// callers ignore the returned copy.
HttpResponse VariantRepository::keep(HttpResponse response)
{
    m_lastResponse = response;
    return response;
}

QCoro::Task<VariantCategories> VariantRepository::readPage(QString path, QVariantMap extra)
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers, extra);
    } catch (const HttpFailure &f) {
        rethrowVariantFailure(f);
    }
    // Without this test, toObject() would turn a list or plain text into an empty object.
    if (!r.body.isObject())
        throw std::runtime_error("the variant list answer is not an object");
    // Names the page-count key explicitly, where the add-on, category and unit reads rely on the
    // default. It must pass before keep and m_lastPage are reached.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    keep(r);
    VariantCategories page = VariantCategories::fromJson(r.body.toObject());
    m_lastPage = page;
    co_return page;
}

QCoro::Task<VariantCategories> VariantRepository::get(QueryParam param, bool isSync, bool isSyncLatest)
{
    const QString path = listPath(param);
    const QVariantMap extra = syncFlags(isSync, isSyncLatest);
    VariantCategories page = co_await readPage(path, extra);
    co_return page;
}

QCoro::Task<VariantCategories> VariantRepository::loadMore(QString next, bool isSync, bool isSyncLatest)
{
    // Unlike the category and unit repositories, loadMore takes isSync first here, in the same
    // order as get.
    const QVariantMap extra = syncFlags(isSync, isSyncLatest);
    VariantCategories page = co_await readPage(next, extra);
    co_return page;
}

QCoro::Task<VariantCategory> VariantRepository::createCategory(VariantCategoryForm form)
{
    const std::optional<QJsonValue> body = QJsonValue(createBody(form));
    HttpResponse r;
    try {
        r = co_await m_dio.post(kResource, body);
    } catch (const HttpFailure &f) {
        rethrowVariantFailure(f);
    }
    // A wrong shape stops here, before keep, so the caller gets an error and not a type with blank
    // fields.
    if (!r.body.isObject())
        throw std::runtime_error("the created variant type is not an object");
    keep(r);
    VariantCategory created = VariantCategory::fromJson(r.body.toObject());
    co_return created;
}

QCoro::Task<VariantCategory> VariantRepository::editCategory(VariantCategory category)
{
    const QString path = kResource + QLatin1Char('/') + pathSegment(category.id);
    // The body is built before the request is awaited, from the coroutine's own copy of the
    // category, so later changes by the caller do not reach the server.
    const std::optional<QJsonValue> body = QJsonValue(editBody(category));
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, body);
    } catch (const HttpFailure &f) {
        rethrowVariantFailure(f);
    }
    if (!r.body.isObject())
        throw std::runtime_error("the edited variant type is not an object");
    keep(r);
    VariantCategory edited = VariantCategory::fromJson(r.body.toObject());
    co_return edited;
}

QCoro::Task<HttpResponse> VariantRepository::deleteCategory(QString id)
{
    const QString path = kResource + QLatin1Char('/') + pathSegment(id);
    HttpResponse r;
    try {
        r = co_await m_dio.del(path);
    } catch (const HttpFailure &f) {
        rethrowVariantFailure(f);
    }
    // The answer is returned as it came, with no check of its shape, because nothing is read from
    // it here.
    co_return keep(r);
}
