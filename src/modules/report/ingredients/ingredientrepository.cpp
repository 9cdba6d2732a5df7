/*
 * Reads and writes inventory formulas over HTTP. The list reads differ only in their path and
 * share page, which sends the request, refuses a body that is no list page and parses the rest.
 * Creating and editing send the items as JSON and return the formula from the answer.
 */
#include "modules/report/ingredients/ingredientrepository.h"

#include "core/http/http.h"

namespace {
// Already holds the "?", so further conditions are joined with "&": page 1 with 10 per page ends
// in "=true&page=1&per_page=10".
const QString kIncludes = QStringLiteral("/inventory_formulas?includes[raw_materials,finish_goods]=true");
}

QString IngredientRepository::listPath(const QueryParam &query)
{
    return kIncludes + QStringLiteral("&page=") + QString::number(query.page) + QStringLiteral("&per_page=")
           + QString::number(query.perPage);
}

QString IngredientRepository::byFinishGoodsPath(const QString &productId)
{
    // The id is encoded so that a character such as "&" in it cannot end the condition early.
    return kIncludes + QStringLiteral("&finish_goods[product.id]=") + encodeQueryValue(productId);
}

QCoro::Task<Ingredients> IngredientRepository::page(QString path)
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    co_return Ingredients::fromJson(r.body.toObject());
}

QCoro::Task<Ingredients> IngredientRepository::get(QueryParam query)
{
    co_return co_await page(listPath(query));
}

QCoro::Task<Ingredients> IngredientRepository::loadMore(QString nextUrl)
{
    // The link is used whole, without adding page or includes, and goes through the same check as
    // the first page.
    co_return co_await page(nextUrl);
}

QCoro::Task<Ingredients> IngredientRepository::getIngredientByFinishGoodsId(QString productId)
{
    co_return co_await page(byFinishGoodsPath(productId));
}

QCoro::Task<Ingredient> IngredientRepository::sendIngredients(IngredientItems items)
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/inventory_formulas"), QJsonValue(items.toJson()), headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // The answer is a single formula and not a page, so the list check does not apply here.
    co_return Ingredient::fromJson(r.body.toObject());
}

QCoro::Task<Ingredient> IngredientRepository::editIngredients(IngredientItems items, QString id)
{
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        // The id becomes one segment of the path, unlike the query value in byFinishGoodsPath,
        // hence the different helper.
        r = co_await m_dio.patch(QStringLiteral("/inventory_formulas/") + pathSegment(id),
                                 QJsonValue(items.toJson()), headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return Ingredient::fromJson(r.body.toObject());
}
