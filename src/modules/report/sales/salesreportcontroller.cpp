#include "modules/report/sales/salesreportcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/notifier.h"
#include "modules/report/sales/productsoldscalls.h"
#include "platform/share.h"

#include <QBuffer>
#include <QPointer>
#include <cmath>

SalesReportController::SalesReportController(QObject *parent)
    : ReportPeriod(Kind::SalesReport, parent)
{
    getOutleData();
    // The totals carry the company's symbol, which may arrive after they were loaded.
    connect(CompanyFormat::current(), &CompanyFormat::currencyChanged, this, &SalesReportController::shownChanged);
}

SalesReportController *SalesReportController::to()
{
    return Container::instance().findOrPut<SalesReportController>();
}

QString SalesReportController::moneyFigure(double amount)
{
    const double whole = std::round(amount);
    if (whole == 0)
        return QStringLiteral("0");
    return GFunction::numberFormat(whole, GFunction::getCurrencySymbol() + u' ', 0, QStringLiteral("id"));
}

void SalesReportController::getOutleData()
{
    try {
        m_outlet = ReportCalls::storedOutlet();
    } catch (const FailureMessage &) {
        m_outlet.reset();
    }
    refresh(QStringLiteral("sales_report"));
}

QString SalesReportController::totalSalesText() const
{
    return m_totalSales ? moneyFigure(m_totalSales->totalAmount) : QStringLiteral("0");
}

QString SalesReportController::averageText() const
{
    return m_averageFloor ? moneyFigure(double(*m_averageFloor)) : QStringLiteral("0");
}

QCoro::Task<> SalesReportController::getTotalSaleData()
{
    setLoading(true);
    QPointer<SalesReportController> self(this);
    try {
        m_outlet = ReportCalls::storedOutlet();
        const TotalSales totals = co_await m_repository.getTotalSales(startDate(), endDate(), m_outlet->id);
        if (!self)
            co_return;
        m_totalSales = totals;
        // No transactions, no average: a total without any would otherwise divide by zero.
        if (totals.totalTransaction == 0)
            m_average = 0.0;
        else
            m_average = totals.totalAmount / double(totals.totalTransaction);
        m_averageFloor = qint64(std::floor(*m_average));
    } catch (...) {
        if (!self)
            co_return;
        setLoading(false);
        if (m_totalSales)
            Notifier::instance()->warning(failureText(std::current_exception()));
    }
    refresh(QStringLiteral("sales_report"));
}

QCoro::Task<> SalesReportController::getProductsSoldData(QString start, QString end)
{
    setLoading(true);
    QPointer<SalesReportController> self(this);
    try {
        QueryParam first = m_queryParam;
        first.page = 1;
        first.perPage = 10;
        ProductSolds page = co_await m_repository.getProductSolds(start, end, first);
        if (!self)
            co_return;
        m_rows.reset(page.results);
        m_productSolds = std::move(page);
    } catch (...) {
        if (!self)
            co_return;
        setLoading(false);
        if (m_productSolds)
            Notifier::instance()->warning(failureText(std::current_exception()));
    }
    refresh(QStringLiteral("sales_report"));
}

bool SalesReportController::canLoadMore() const
{
    return m_productSolds && m_productSolds->results.size() < m_productSolds->count && m_productSolds->links.next
           && !m_productSolds->links.next->isEmpty() && !m_isLoadingMore;
}

QCoro::Task<> SalesReportController::loadmore()
{
    if (!m_productSolds || !m_productSolds->links.next)
        co_return;
    m_isLoadingMore = true;
    emit shownChanged();
    QPointer<SalesReportController> self(this);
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
    refresh(QStringLiteral("sales_report"));
}

void SalesReportController::scrolled(double pixels, double maxScrollExtent)
{
    // A list shorter than its view cannot be scrolled: it stands at its end, or the rows after
    // the first page could never be reached on a tall screen.
    if ((maxScrollExtent <= 0 || pixels > 0.9 * maxScrollExtent) && canLoadMore())
        runDetached(loadmore(), QStringLiteral("loading more products sold"));
}

bool SalesReportController::sharePicture(const QImage &picture)
{
    m_capturedImage.clear();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG")) {
        qDebug("the sales report could not be captured");
        return false;
    }
    m_capturedImage = png;
    return PlatformShare::instance()->sharePicture(png, QStringLiteral("Sales Report"),
                                                   QStringLiteral("Sales Report, ") + startDate() + QStringLiteral(" - ")
                                                       + endDate());
}

QCoro::Task<> SalesReportController::loadPeriod()
{
    setLoading(true);
    QPointer<SalesReportController> self(this);
    co_await getTotalSaleData();
    if (self)
        co_await getProductsSoldData(startDate(), endDate());
}

void SalesReportController::dropShown()
{
    m_totalSales.reset();
    m_productSolds.reset();
    m_rows.clear();
    emit shownChanged();
}

void SalesReportController::refresh(const QString &channel)
{
    ReportPeriod::refresh(channel);
    emit shownChanged();
}
