/*
 * Loads the first page of products sold, ranked by quantity, for a period and hands it to the base
 * report. A load notes the latest load's number before it waits, and its answer or failure counts
 * only while that number still holds.
 */
#include "modules/report/bestselling/bestsellingcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/notifier.h"

#include <QPointer>

BestSellingController::BestSellingController(QObject *parent)
    : ProductSoldsReport(Kind::BestSelling, QStringLiteral("best_selling"), QStringLiteral("Best Selling"), parent)
{
    getOutleData();
}

BestSellingController *BestSellingController::to()
{
    return Container::instance().findOrPut<BestSellingController>();
}

QCoro::Task<> BestSellingController::getBestSellingData(QString start, QString end)
{
    setLoading(true);
    QPointer<BestSellingController> self(this);
    const quint64 load = latestLoad();
    try {
        QueryParam first = m_queryParam;
        first.page = 1;
        first.perPage = 10;
        ProductSolds page = co_await held(m_repository)->getBestSelling(start, end, first);
        // The latest load ends the spinner and clears the marks when its own answer is in.
        if (!self || !isLatestLoad(load))
            co_return;
        holdFirstPage(std::move(page));
    } catch (...) {
        // A failure of a superseded load ends quietly, as the newer load now owns the spinner and
        // the marks.
        if (!self || !isLatestLoad(load))
            co_return;
        if (productSolds())
            Notifier::instance()->warning(failureText(std::current_exception()));
    }
    setLoading(false);
    clearPendingLoads();
    refresh(channel());
}

QCoro::Task<> BestSellingController::loadPeriod()
{
    co_await getBestSellingData(startDate(), endDate());
}

void BestSellingController::dropShown()
{
    dropProductSolds();
    emit shownChanged();
}

QCoro::Task<ProductSolds> BestSellingController::fetchMore(QString nextUrl)
{
    // The local copy lives in the coroutine's frame and keeps the repository alive through the
    // wait, even if the controller goes meanwhile.
    const std::shared_ptr<BestSellingRepository> repository = m_repository;
    co_return co_await repository->loadMore(nextUrl);
}
