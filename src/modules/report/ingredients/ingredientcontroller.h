#pragma once

#include "modules/report/ingredients/ingredientrepository.h"
#include "records/report/ingredient.h"

#include <QCoroTask>
#include <memory>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// The list of inventory formulas: the first page, the next pages, and each formula as its card
// shows it (the finished good's name and one line per component).
class IngredientController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY channelRefreshed)
public:
    explicit IngredientController(QObject *parent = nullptr);

    // The registered instance (registered on first use).
    static IngredientController *to();

    // Runs the reachability probe, then redraws the list.
    void onInit();
    QCoro::Task<> checkConnectivity();

    // The first page, ten formulas; a failure is warned, the list redrawn with what it held, and
    // passed on.
    QCoro::Task<> get();
    // Appends the page at the held "next" link; failures as get.
    QCoro::Task<> loadMore();
    // The list's calls: the first page, and the next one unless all are held, there is no next
    // link or one is loading.
    Q_INVOKABLE void startGet();
    Q_INVOKABLE void askMore();
    bool canLoadMore() const;

    // One formula as its card shows it: {"name", "lines": [{"name", "quantity", "unit"}]}. A component
    // quantity shows up to three decimals, so 0.25 kg reads as it is.
    Q_INVOKABLE QVariantMap card(int index) const;

    const Ingredients &ingredients() const { return m_ingredients; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    int rowCount() const { return int(m_ingredients.results.size()); }

signals:
    void stateChanged();
    // The list's update channel ("ingredients").
    void channelRefreshed(const QString &channel);

private:
    void redraw() { emit channelRefreshed(QStringLiteral("ingredients")); }

    // Shared with the calls in flight: an answer that comes after the controller is gone still
    // has its repository.
    std::shared_ptr<IngredientRepository> m_repository = std::make_shared<IngredientRepository>();
    Ingredients m_ingredients;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    // Counts first-page reads: the answers of one given up (a refresh meanwhile) are dropped, so a
    // next page never lands on a newer first page.
    quint64 m_generation = 0;
};
