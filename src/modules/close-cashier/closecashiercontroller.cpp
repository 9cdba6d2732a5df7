/*
 * Drives the summary screen of a closed cashier shift. Loading fetches the shift from the server
 * and groups its sales, and the text getters then format figures from that stored shift on demand.
 * Printing hands the same shift to the report with the stored printers. The screen starts both as
 * detached tasks, and one change signal refreshes all the properties. Leaving resets the drawer
 * selection and replaces the route with the home page.
 */
#include "modules/close-cashier/closecashiercontroller.h"

#include <QPointer>

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QDateTime>

namespace {
const QString kHomeRoute = QStringLiteral("/home");
const QString kShiftTimePattern = QStringLiteral("EEEE, d MMMM y hh.mm a");

// Turns an ISO time into local display text: 03:00 UTC shows as ten in the morning at UTC+7. A
// missing, empty or unreadable time gives an empty string.
QString stampText(const std::optional<QString> &time)
{
    if (!time || time->isEmpty())
        return QString();
    const QDateTime at = QDateTime::fromString(*time, Qt::ISODateWithMs);
    return at.isValid() ? GFunction::formatDate(at.toLocalTime(), kShiftTimePattern) : QString();
}

QString transactions(qint64 count)
{
    return GFunction::formatCurrencyWithoutSymbol(double(count)) + QStringLiteral(" Transaksi");
}
} // namespace

namespace {
// A function-local static is built on first use, so it is ready however early it is called. The
// reference lets the setter replace the stored function.
std::function<bool()> &defaultDashboardFocus()
{
    static std::function<bool()> hasFocus = [] { return false; };
    return hasFocus;
}
} // namespace

// The default focus check is copied here, so a later setDefaultDashboardFocus does not reach
// controllers that already exist.
CloseCashierController::CloseCashierController(QObject *parent)
    : QObject(parent)
    , m_printers([] { return DBProvider::db().settingPrinterList(); })
    , m_dashboardHasFocus(defaultDashboardFocus())
{
}

void CloseCashierController::setDefaultDashboardFocus(std::function<bool()> hasFocus)
{
    // An empty function is replaced by one answering false, because calling an empty std::function
    // throws.
    defaultDashboardFocus() = hasFocus ? std::move(hasFocus) : [] { return false; };
}

// Emits even when the flag is unchanged. The call that ends a load is also what makes the screen
// read the new figures.
void CloseCashierController::setLoading(bool on)
{
    m_loading = on;
    emit changed();
}

void CloseCashierController::setPrinting(bool on)
{
    m_printing = on;
    emit changed();
}

QCoro::Task<> CloseCashierController::getCurrentCashierManagement(QString id)
{
    setLoading(true);
    // The screen may close, and its controller go, while the shift is on its way.
    const QPointer<CloseCashierController> self(this);
    try {
        CashierManagement read = co_await m_repository.getDetailCloseCahier(id);
        // Checked before any member is touched, since after the wait this object may be destroyed.
        if (!self)
            co_return;
        // Assigned after the read has succeeded, so a failure leaves the shift held before.
        m_shift = std::move(read);
    } catch (...) {
        if (self)
            setLoading(false);
        throw;
    }
    // The groups must be rebuilt before setLoading(false) emits, or the screen would show the new
    // shift with the old rows.
    m_groups = ShiftFigures::groupByName(m_shift.salesAmount);
    setLoading(false);
}

void CloseCashierController::load(const QString &id)
{
    // No message here: a shift that cannot be read leaves the empty summary on screen.
    runDetached(getCurrentCashierManagement(id), QStringLiteral("reading the closed shift ") + id);
}

QString CloseCashierController::calculateBalanceDifferent() const
{
    return money(balanceDifference());
}

QVariantList CloseCashierController::nonCashRows() const
{
    QVariantList rows;
    // The dash row depends on there being no groups at all, which is also the state before a shift
    // is loaded.
    if (m_groups.isEmpty()) {
        rows.append(QVariantMap{{QStringLiteral("label"), QStringLiteral("-")}, {QStringLiteral("value"), QStringLiteral("-")}});
        return rows;
    }
    for (const ShiftFigures::NonCashRow &row : ShiftFigures::nonCashRows(m_groups))
        rows.append(QVariantMap{{QStringLiteral("label"), row.name}, {QStringLiteral("value"), money(row.amount)}});
    return rows;
}

QString CloseCashierController::cashierName() const
{
    return m_shift.created.user.name.value_or(QString());
}

QString CloseCashierController::openTime() const
{
    return stampText(m_shift.created.time);
}

QString CloseCashierController::closeTime() const
{
    return stampText(m_shift.updated.time);
}

QString CloseCashierController::completedCount() const
{
    return transactions(m_shift.salesCount);
}

QString CloseCashierController::canceledCount() const
{
    return transactions(m_shift.canceledSalesCount);
}

QString CloseCashierController::unsyncedCount() const
{
    // Counts the invoice numbers held, so it agrees with the list shown by unsyncedInvoices.
    return transactions(m_shift.unsyncInvoiceNumbers.size());
}

QString CloseCashierController::money(double amount)
{
    return GFunction::moneyText(amount);
}

QCoro::Task<> CloseCashierController::printReport()
{
    setPrinting(true);
    try {
        // The printer source is called at each print, so a printer stored after the screen opened
        // is found too.
        co_await ShiftFigures::printReport(m_shift, m_printers());
    } catch (...) {
        // Cleared on failure as well, or the screen would keep showing a print in progress.
        setPrinting(false);
        throw;
    }
    setPrinting(false);
}

void CloseCashierController::startPrint()
{
    runDetached(printReport(), QStringLiteral("printing the close-cashier report"));
}

void CloseCashierController::done()
{
    // The drawer's first entry becomes current again, as its own selection of the dashboard does.
    Preferences::instance()->setInt(QStringLiteral("currentIndexDrawer"), 0);
    Navigator::instance().replace(kHomeRoute);
}

bool CloseCashierController::handleEnter()
{
    // False tells the caller that the key was not used here, and the screen stays open.
    if (m_dashboardHasFocus())
        return false;
    done();
    return true;
}
