/*
 * Loads a period's totals, then its first page of products sold, and turns the totals into display
 * text. Each load notes its number before waiting and compares it afterwards, so an answer for a
 * period since left changes nothing. Further pages are driven by the base class, which calls back
 * into fetchMore.
 */
#include "modules/report/sales/salesreportcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/notifier.h"
#include "modules/report/sales/productsoldscalls.h"

#include <QPointer>
#include <cmath>

SalesReportController::SalesReportController(QObject *parent)
    : ProductSoldsReport(Kind::SalesReport, QStringLiteral("sales_report"), QStringLiteral("Sales Report"), parent)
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
    // Rounding comes before the zero test, so 0.4 and -0.4 both give the bare "0", without symbol
    // or sign.
    const double whole = std::round(amount);
    if (whole == 0)
        return QStringLiteral("0");
    return GFunction::numberFormat(whole, GFunction::getCurrencySymbol() + u' ', 0, QStringLiteral("id"));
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
    const quint64 load = latestLoad();
    try {
        // The outlet is read anew for each load, inside the try, so the failure thrown when none
        // is stored is handled like a failed request.
        m_outlet = ReportCalls::storedOutlet();
        const TotalSales totals = co_await held(m_repository)->getTotalSales(startDate(), endDate(), m_outlet->id);
        // The pointer is tested first, since isLatestLoad needs a living object. An outdated
        // answer leaves without touching the loading flag, which by then concerns the newer load.
        if (!self || !isLatestLoad(load))
            co_return;
        m_totalSales = totals;
        // No transactions, no average: a total without any would otherwise divide by zero.
        if (totals.totalTransaction == 0)
            m_average = 0.0;
        else
            m_average = totals.totalAmount / double(totals.totalTransaction);
        // Floor goes towards minus infinity: 1000 over 3 transactions gives 333, and -1000 over 3
        // gives -334. moneyFigure then has nothing left to round.
        m_averageFloor = qint64(std::floor(*m_average));
    } catch (...) {
        if (!self || !isLatestLoad(load))
            co_return;
        setLoading(false);
        // The warning is sent only while earlier totals are still held; a failure with nothing
        // held raises no notice here.
        if (m_totalSales)
            Notifier::instance()->warning(failureText(std::current_exception()));
    }
    refresh(channel());
}

QCoro::Task<> SalesReportController::getProductsSoldData(QString start, QString end)
{
    setLoading(true);
    QPointer<SalesReportController> self(this);
    const quint64 load = latestLoad();
    try {
        // Working on a copy leaves m_queryParam as it was. Every call starts at page 1 with ten
        // rows, and later pages follow the server's link instead of a page counter.
        QueryParam first = m_queryParam;
        first.page = 1;
        first.perPage = 10;
        ProductSolds page = co_await held(m_repository)->getProductSolds(start, end, first);
        if (!self || !isLatestLoad(load))
            co_return;
        holdFirstPage(std::move(page));
    } catch (...) {
        if (!self || !isLatestLoad(load))
            co_return;
        setLoading(false);
        // As with the totals, only a failure with an earlier page still held raises a warning.
        if (productSolds())
            Notifier::instance()->warning(failureText(std::current_exception()));
    }
    refresh(channel());
}

// The two requests run one after the other. getTotalSaleData handles request failures itself, so
// the products are still asked for when the totals could not be loaded.
QCoro::Task<> SalesReportController::loadPeriod()
{
    setLoading(true);
    QPointer<SalesReportController> self(this);
    const quint64 load = latestLoad();
    co_await getTotalSaleData();
    // A period changed during the first request ends this load here, sparing a products request
    // whose answer would be dropped.
    if (self && isLatestLoad(load))
        co_await getProductsSoldData(startDate(), endDate());
}

void SalesReportController::dropShown()
{
    m_totalSales.reset();
    dropProductSolds();
    // Emitted last because dropProductSolds leaves the signal to its caller.
    emit shownChanged();
}


QCoro::Task<ProductSolds> SalesReportController::fetchMore(QString nextUrl)
{
    // The local share keeps the repository alive across the wait even if the controller is
    // destroyed meanwhile; no member is read after it.
    const std::shared_ptr<SalesReportRepository> repository = m_repository;
    co_return co_await repository->loadMore(nextUrl);
}
