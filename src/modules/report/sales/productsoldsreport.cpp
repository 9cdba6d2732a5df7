/*
 * Holds the products-sold pages of a report and fetches the next one as scrolling nears the end.
 * The derived class hands in the first page through holdFirstPage and supplies later ones through
 * fetchMore. m_productSolds carries the paging state and m_rows what the list shows, so the two
 * must change together. refresh adds shownChanged to what the base class does.
 */
#include "modules/report/sales/productsoldsreport.h"

#include "core/detached.h"
#include "core/notifier.h"
#include "modules/report/sales/productsoldscalls.h"
#include "platform/share.h"

#include <QPointer>

ProductSoldsReport::ProductSoldsReport(Kind kind, QString channel, QString subject, QObject *parent)
    : ReportPeriod(kind, parent)
    , m_channel(std::move(channel))
    , m_subject(std::move(subject))
{
}

void ProductSoldsReport::getOutleData()
{
    try {
        m_outlet = ReportCalls::storedOutlet();
    } catch (const FailureMessage &) {
        // Having no stored outlet is no error at this point; outletName is then empty.
        m_outlet.reset();
    }
    refresh(m_channel);
}

bool ProductSoldsReport::canLoadMore() const
{
    // With 10 rows held, a count of 25 and a next link there is more to load; at 25 of 25 there is
    // not, even if a link remains.
    return m_productSolds && m_productSolds->results.size() < m_productSolds->count && m_productSolds->links.next
           && !m_productSolds->links.next->isEmpty() && !m_isLoadingMore;
}

QCoro::Task<> ProductSoldsReport::loadmore()
{
    if (!m_productSolds || !m_productSolds->links.next)
        co_return;
    // Set before the fetch can suspend, so further scroll calls find canLoadMore false and do not
    // request the same page twice.
    m_isLoadingMore = true;
    emit shownChanged();
    QPointer<ProductSoldsReport> self(this);
    // The load number is noted before the wait, to tell on return whether the period has changed.
    const quint64 load = latestLoad();
    try {
        ProductSolds more = co_await fetchMore(*m_productSolds->links.next);
        if (!self)
            co_return;
        // Rows of a period left while they were on their way: the new period's first page stands.
        if (!isLatestLoad(load)) {
            m_isLoadingMore = false;
            emit shownChanged();
            co_return;
        }
        if (m_productSolds) {
            // The rows are copied first, because the next line moves the page away.
            m_rows.append(more.results);
            m_productSolds->appendPage(std::move(more));
        }
    } catch (...) {
        if (!self)
            co_return;
        // The held pages and their next link are untouched by a failure, so a later scroll can ask
        // for the same page again.
        Notifier::instance()->info(failureText(std::current_exception()));
    }
    m_isLoadingMore = false;
    refresh(m_channel);
}

// With a largest offset of 1000, position 901 asks for the next page and 900 does not.
void ProductSoldsReport::scrolled(double pixels, double maxScrollExtent)
{
    // A list shorter than its view cannot be scrolled: it stands at its end, or the rows after
    // the first page could never be reached on a tall screen.
    if ((maxScrollExtent <= 0 || pixels > 0.9 * maxScrollExtent) && canLoadMore())
        runDetached(loadmore(), QStringLiteral("loading more rows of ") + m_subject);
}

bool ProductSoldsReport::sharePicture(const QImage &picture)
{
    // Replaced even when encoding fails, so capturedImage is then empty instead of showing the
    // previous picture.
    m_capturedImage = PlatformShare::pngOf(picture);
    if (m_capturedImage.isEmpty()) {
        qDebug("%s could not be captured", qPrintable(m_subject));
        return false;
    }
    return PlatformShare::instance()->sharePicture(m_capturedImage, m_subject,
                                                   m_subject + QStringLiteral(", ") + startDate() + QStringLiteral(" - ")
                                                       + endDate());
}

void ProductSoldsReport::refresh(const QString &channel)
{
    ReportPeriod::refresh(channel);
    emit shownChanged();
}

void ProductSoldsReport::holdFirstPage(ProductSolds page)
{
    // The rows copy the results before the page is moved from.
    m_rows.reset(page.results);
    m_productSolds = std::move(page);
}

void ProductSoldsReport::dropProductSolds()
{
    // Emits no shownChanged itself; the caller has to do so once its own figures are dropped.
    m_productSolds.reset();
    m_rows.clear();
}
