/*
 * Holds the list of formulas and grows it page by page. A first-page read raises the generation,
 * and both reads compare it after their wait, so only answers that belong to the current list are
 * stored. stateChanged reports the loading flags, while channelRefreshed tells the list to read
 * its rows and cards again.
 */
#include "modules/report/ingredients/ingredientcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/notifier.h"
#include "modules/report/quantitytext.h"

#include <QPointer>

IngredientController::IngredientController(QObject *parent)
    : QObject(parent)
{
}

IngredientController *IngredientController::to()
{
    return Container::instance().findOrPut<IngredientController>();
}

void IngredientController::onInit()
{
    runDetached(checkConnectivity(), QStringLiteral("formula list connection check"));
}

QCoro::Task<> IngredientController::checkConnectivity()
{
    QPointer<IngredientController> self(this);
    co_await GFunction::checkConnectivity();
    if (self)
        redraw();
}

QCoro::Task<> IngredientController::get()
{
    QPointer<IngredientController> self(this);
    const quint64 generation = ++m_generation;
    m_isLoading = true;
    // A next page under way is superseded by the new generation and returns without touching its
    // flag, so the flag must be lowered here or canLoadMore would stay false.
    m_isLoadingMore = false;
    emit stateChanged();
    try {
        Ingredients page = co_await held(m_repository)->get(QueryParam{.page = 1, .perPage = 10});
        if (!self || generation != m_generation)
            co_return;
        m_ingredients = std::move(page);
    } catch (...) {
        // A superseded failure is still passed on, but it neither warns nor ends the loading state
        // of the newer read.
        if (!self || generation != m_generation)
            throw;
        m_isLoading = false;
        emit stateChanged();
        Notifier::instance()->warning(failureText(std::current_exception()));
        redraw();
        throw;
    }
    m_isLoading = false;
    emit stateChanged();
    redraw();
}

bool IngredientController::canLoadMore() const
{
    // With 10 formulas held of a count of 25 and a next link, more can be loaded; with all 25 held
    // it cannot, even if a link is present.
    return m_ingredients.results.size() < m_ingredients.count && m_ingredients.links.next
           && !m_ingredients.links.next->isEmpty() && !m_isLoadingMore;
}

QCoro::Task<> IngredientController::loadMore()
{
    // Tested again because the link is dereferenced below and this method can be called without
    // canLoadMore.
    if (!m_ingredients.links.next)
        co_return;
    QPointer<IngredientController> self(this);
    // Read but not raised: a next page belongs to the list it extends, and two pages under way
    // would both match, which is why askMore checks the flag first.
    const quint64 generation = m_generation;
    m_isLoadingMore = true;
    emit stateChanged();
    try {
        Ingredients more = co_await held(m_repository)->loadMore(*m_ingredients.links.next);
        if (!self || generation != m_generation)
            co_return;
        m_ingredients.appendPage(std::move(more));
    } catch (...) {
        if (!self || generation != m_generation)
            throw;
        m_isLoadingMore = false;
        emit stateChanged();
        Notifier::instance()->warning(failureText(std::current_exception()));
        redraw();
        throw;
    }
    m_isLoadingMore = false;
    emit stateChanged();
    redraw();
}

void IngredientController::startGet()
{
    runDetached(get(), QStringLiteral("loading the formulas"));
}

void IngredientController::askMore()
{
    if (canLoadMore())
        runDetached(loadMore(), QStringLiteral("loading more formulas"));
}

QVariantMap IngredientController::card(int index) const
{
    // An index outside the list gives an empty map, for a card still bound to a row that a refresh
    // has removed.
    if (index < 0 || index >= m_ingredients.results.size())
        return {};
    const Ingredient &formula = m_ingredients.results.at(index);
    QVariantList lines;
    for (const RawMaterials &component : formula.rawMaterials)
        lines.append(QVariantMap{{QStringLiteral("name"), component.product.name},
                                 {QStringLiteral("quantity"), ReportText::quantity(component.quantity, 3)},
                                 {QStringLiteral("unit"), component.unit.name}});
    // A formula without a named finished good still shows a heading.
    const QString name = formula.finishGoods.isEmpty() ? QString() : formula.finishGoods.first().product.name;
    return {{QStringLiteral("name"), name.isEmpty() ? QStringLiteral("-") : name}, {QStringLiteral("lines"), lines}};
}
