#include "modules/report/bestselling/bestsellingcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/notifier.h"
#include "modules/report/sales/productsoldscalls.h"
#include "platform/share.h"

#include <QBuffer>
#include <QPointer>

BestSellingController::BestSellingController(QObject *parent)
    : ReportPeriod(Kind::BestSelling, parent)
{
    getOutleData();
}

BestSellingController *BestSellingController::to()
{
    return Container::instance().findOrPut<BestSellingController>();
}

void BestSellingController::getOutleData()
{
    try {
        m_outlet = ReportCalls::storedOutlet();
    } catch (const FailureMessage &) {
        m_outlet.reset();
    }
    refresh(QStringLiteral("best_selling"));
}

QCoro::Task<> BestSellingController::getBestSellingData(QString start, QString end)
{
    setLoading(true);
    QPointer<BestSellingController> self(this);
    try {
        QueryParam first = m_queryParam;
        first.page = 1;
        first.perPage = 10;
        ProductSolds page = co_await m_repository.getBestSelling(start, end, first);
        if (!self)
            co_return;
        m_rows.reset(page.results);
        m_productSolds = std::move(page);
    } catch (...) {
        if (!self)
            co_return;
        if (m_productSolds)
            Notifier::instance()->warning(failureText(std::current_exception()));
    }
    setLoading(false);
    clearPendingLoads();
    refresh(QStringLiteral("best_selling"));
}

bool BestSellingController::canLoadMore() const
{
    return m_productSolds && m_productSolds->results.size() < m_productSolds->count && m_productSolds->links.next
           && !m_productSolds->links.next->isEmpty() && !m_isLoadingMore;
}

QCoro::Task<> BestSellingController::loadmore()
{
    if (!m_productSolds || !m_productSolds->links.next)
        co_return;
    m_isLoadingMore = true;
    emit shownChanged();
    QPointer<BestSellingController> self(this);
    try {
        ProductSolds more = co_await m_repository.loadMore(*m_productSolds->links.next);
        if (!self)
            co_return;
        if (m_productSolds) {
            m_rows.append(more.results);
            m_productSolds->appendPage(std::move(more));
        }
    } catch (...) {
        if (!self)
            co_return;
        Notifier::instance()->info(failureText(std::current_exception()));
    }
    m_isLoadingMore = false;
    refresh(QStringLiteral("best_selling"));
}

void BestSellingController::scrolled(double pixels, double maxScrollExtent)
{
    // A list shorter than its view cannot be scrolled: it stands at its end, or the rows after
    // the first page could never be reached on a tall screen.
    if ((maxScrollExtent <= 0 || pixels > 0.9 * maxScrollExtent) && canLoadMore())
        runDetached(loadmore(), QStringLiteral("loading more best-selling products"));
}

bool BestSellingController::sharePicture(const QImage &picture)
{
    m_capturedImage.clear();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG")) {
        qDebug("the best-selling report could not be captured");
        return false;
    }
    m_capturedImage = png;
    return PlatformShare::instance()->sharePicture(png, QStringLiteral("Best Selling"),
                                                   QStringLiteral("Best Selling, ") + startDate() + QStringLiteral(" - ")
                                                       + endDate());
}

QCoro::Task<> BestSellingController::loadPeriod()
{
    co_await getBestSellingData(startDate(), endDate());
}

void BestSellingController::dropShown()
{
    m_productSolds.reset();
    m_rows.clear();
    emit shownChanged();
}

void BestSellingController::refresh(const QString &channel)
{
    ReportPeriod::refresh(channel);
    emit shownChanged();
}
