#pragma once

#include "core/http/dioservice.h"
#include "core/models/common.h"
#include "records/report/ingredient.h"

#include <QCoroTask>
#include <QString>

// The client of the server's inventory formulas "/inventory_formulas": the list pages, and the
// creation, edit and look-up by finished good that the recipe form uses. Failures come out as
// the repositories' kinds (a socket error as it is, an answer as its ServerError).
class IngredientRepository
{
public:
    // One page of formulas with their lines (the query's page and per-page count).
    QCoro::Task<Ingredients> get(QueryParam query);
    // The page at a page's "next" link, asked for unchanged.
    QCoro::Task<Ingredients> loadMore(QString nextUrl);
    // Creates a formula; the created one from the answer.
    QCoro::Task<Ingredient> sendIngredients(IngredientItems items);
    // Replaces the formula's number and lines; the updated one. The client adds the "reason".
    QCoro::Task<Ingredient> editIngredients(IngredientItems items, QString id);
    // The formulas whose finished good is the sellable item productId.
    QCoro::Task<Ingredients> getIngredientByFinishGoodsId(QString productId);

    static QString listPath(const QueryParam &query);
    static QString byFinishGoodsPath(const QString &productId);

private:
    QCoro::Task<Ingredients> page(QString path);
    DioService m_dio;
};
