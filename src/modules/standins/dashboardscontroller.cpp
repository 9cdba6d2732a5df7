/*
 * Runs the cashier sheet, which opens and closes an outlet's shift, together with some start-up
 * calls and counted or stored dashboard values. The sheet's path is prepareCashierSheet, which
 * reads the shift and its unsent sales, then editCashAmount for the typed balance, then
 * submitCashier, which posts it and lets the cart read the shift again. The held shift in
 * m_cashierManagement is mirrored in the "cashierManagement" preference after a server answer.
 * Coroutines that touch members after a request hold a QPointer to the controller and stop if it
 * is gone.
 */
#include "modules/standins/dashboardscontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/dashboardcalls.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

namespace {
const QString kShiftPreference = QStringLiteral("cashierManagement");
constexpr int kMaxBalanceDigits = 15; // beyond this a whole number of cents no longer fits a double exactly

QString decimalSeparator()
{
    // Without a company format, or with one whose separator is empty, the comma is used; the
    // thousands separator is then the point.
    const CompanyFormat *format = CompanyFormat::current();
    const QString sep = format ? format->decimalSeparatorText() : QString();
    return sep.isEmpty() ? QStringLiteral(",") : sep;
}

std::function<std::function<void()>()> &cashierStateReader()
{
    // A function-local static is built on first use, so the reader can be installed during static
    // initialisation without depending on the order between source files.
    static std::function<std::function<void()>()> reader;
    return reader;
}

// What the cart installed, or nothing to do.
std::function<void()> cartReadsShift()
{
    // Either step may be missing: no reader installed, or a reader that returns an empty function.
    // Both end in a function that does nothing, so callers can call the result without a check.
    std::function<void()> read = cashierStateReader() ? cashierStateReader()() : std::function<void()>();
    return read ? read : [] {};
}

// Set up with the controller's code: the company and outlet choices reach it through their calls.
const bool g_dashboardCalls = [] {
    // Only the functions are stored at this point. The container is asked when one of them is
    // called, so no controller is created during static initialisation.
    DashboardCalls::install({
        [] { Container::instance().findOrPut<DashboardsController>(); },
        []() -> QCoro::Task<> { co_await Container::instance().findOrPut<DashboardsController>()->isMigrateData(0); },
        [] { Container::instance().findOrPut<DashboardsController>()->get(1, 10, QString(), QString()); },
    });
    return true;
}();
} // namespace

// The reader is shared by all instances, and a later call replaces the earlier one.
void DashboardsController::setCashierStateReader(std::function<std::function<void()>()> reader)
{
    cashierStateReader() = std::move(reader);
}

const QString DashboardsController::cashierSheetPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/CloseCashier/ModalCashierManagement.qml");

QCoro::Task<> DashboardsController::convertCartOrder()
{
    // The service is a local of the coroutine and so lives until the request has finished. A
    // failure is passed on to the caller.
    DioService dio;
    co_await dio.post(QStringLiteral("/cart_correction"), std::nullopt, RequestHeaders::general());
}

QCoro::Task<> DashboardsController::isMigrateData(int attempt)
{
    DioService dio;
    // The argument is the number of tries already used: 0 allows four answers without a version, 3
    // allows one.
    for (int tries = attempt; tries < 4;) {
        HttpResponse r;
        try {
            r = co_await dio.post(QStringLiteral("/migration?"), std::nullopt, RequestHeaders::general());
        } catch (const std::exception &) {
            // A failed request ends the loop quietly, so the caller's own sequence goes on.
            co_return;
        }
        // A body that is no object reads as an empty version and uses up a try like an answer
        // without one.
        const QJsonObject version = r.body.toObject().value(QStringLiteral("version")).toObject();
        if (version.isEmpty()) {
            ++tries;
            continue;
        }
        // Current 3 against last 5 posts again without using up a try; 5 against 5 ends the loop.
        // A missing number reads as 0.
        if (version.value(QStringLiteral("current")).toDouble() >= version.value(QStringLiteral("last")).toDouble())
            co_return;
    }
}

QCoro::Task<QJsonObject> DashboardsController::getSummaryCashier()
{
    QPointer<DashboardsController> self(this);
    if (!m_heldRead) {
        // Until a read, the shift held is the one stored.
        m_heldRead = true;
        // Missing or malformed text gives an empty object, and a record that cannot be read falls
        // back to a blank shift, so a bad preference does not stop the server read below.
        const QJsonObject stored = QJsonDocument::fromJson(Preferences::instance()->getString(kShiftPreference).toUtf8()).object();
        try {
            m_cashierManagement = CashierManagement::fromJson(stored);
        } catch (const std::exception &) {
            m_cashierManagement = CashierManagement{};
        }
    }
    m_isLoadingCashier = true;
    emit modalCashierDashboard();
    // The failure is held back until the loading flag is cleared and the sheet told; thrown at
    // once, it would leave the sheet loading.
    std::exception_ptr failure;
    try {
        if (ConnectivityController::to()->isConnected()) {
            const std::shared_ptr<SettingCashierRepository> repository = m_cashierRepository;
            CashierManagement current = co_await repository->getSummaryClosing();
            // The controller may have been destroyed during the request. Members are left alone
            // from here on in that case, and the caller gets an empty object.
            if (!self)
                co_return QJsonObject();
            m_cashierManagement = current;
            Preferences::instance()->setString(
                kShiftPreference, QString::fromUtf8(QJsonDocument(current.toJson()).toJson(QJsonDocument::Compact)));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Checked again because a failed request skips the check inside the try.
    if (!self)
        co_return QJsonObject();
    m_isLoadingCashier = false;
    emit modalCashierDashboard();
    if (failure)
        std::rethrow_exception(failure);
    const QJsonObject held = m_cashierManagement.toJson();
    co_return held;
}

void DashboardsController::setCashierManagement(const CashierManagement &shift)
{
    // Marks the held shift as known, so the next getSummaryCashier does not overwrite it with the
    // stored one.
    m_heldRead = true;
    m_cashierManagement = shift;
    emit modalCashierDashboard();
}

// This only opens the page with its mode; the shift is loaded through initCashierSheet.
void DashboardsController::handleModalCashier(bool isClose)
{
    const QUrl page(cashierSheetPage);
    const QVariantMap props{{QStringLiteral("isClose"), isClose}};
    Navigator::instance().goDialog(page, props);
}

QCoro::Task<> DashboardsController::prepareCashierSheet(bool isClose)
{
    QPointer<DashboardsController> self(this);
    m_cashAmount.clear();
    emit modalCashierDashboard();
    // Opening a shift needs nothing but the emptied field.
    if (!isClose)
        co_return;
    co_await getSummaryCashier();
    if (!self)
        co_return;
    // The status is tested after the read, so it is the server's when online and the held one when
    // offline.
    if (isCashierOpen()) {
        const QString start = m_cashierManagement.date + QStringLiteral("T") + m_cashierManagement.time;
        co_await getUnsyncedOnActiveShift(start);
    } else {
        Notifier::instance()->warning(Lang::t(QStringLiteral("error_close_cashier")));
    }
}

void DashboardsController::initCashierSheet(bool isClose)
{
    runDetached(prepareCashierSheet(isClose), QStringLiteral("cashier sheet"));
}

QCoro::Task<> DashboardsController::getUnsyncedOnActiveShift(QString start)
{
    m_isLoadingCashier = true;
    // Emptied first, so numbers from an earlier closing are not sent with this one.
    m_unsyncInvoiceNumbers.clear();
    emit modalCashierDashboard();
    try {
        const QDateTime from = QDateTime::fromString(start, Qt::ISODate);
        QueryParam q;
        // A page size this large is meant to take in the unsent sales in one query; the shift's
        // start is then applied in the loop.
        q.perPage = 100000;
        q.filter = QStringLiteral("synced != 1");
        for (const SalesInvoice &invoice : DBProvider::db().getLocalSalesInvoice(q)) {
            const QDateTime at = QDateTime::fromString(invoice.date + QStringLiteral("T") + invoice.time, Qt::ISODate);
            // A sale at the very second of the start is left out, as is one whose date or time
            // cannot be parsed.
            if (at.isValid() && at > from)
                m_unsyncInvoiceNumbers.append(invoice.number);
        }
        // With unsent sales the server's figures are incomplete, so no balance is suggested.
        // Without them, an opening balance of 500000 and cash sales of 250000 fill in 750000; with
        // an opening balance of 0 the field stays as it was.
        if (!m_unsyncInvoiceNumbers.isEmpty())
            m_cashAmount.clear(); // the cashier counts and types the balance
        else if (m_cashierManagement.cashAmount.beginningBalance != 0)
            m_cashAmount = GFunction::formatCurrency(systemBalance());
    } catch (...) {
        // The flag is cleared here too, or the sheet would go on showing its loading state after a
        // failure.
        m_isLoadingCashier = false;
        emit modalCashierDashboard();
        throw;
    }
    m_isLoadingCashier = false;
    emit modalCashierDashboard();
    co_return;
}

// Rebuilds the text from its digits instead of patching the old one. With "," as the separator,
// "1250000,5" splits into "1250000" and "5" and comes out as "1.250.000,5". Other characters,
// including old group marks and a second separator, are dropped; only too many digits bring back
// the old text.
QString DashboardsController::editCashAmount(const QString &oldText, const QString &newText)
{
    const QString sep = decimalSeparator();
    QString whole, fraction;
    bool inFraction = false;
    for (const QChar ch : newText) {
        if (ch.isDigit())
            (inFraction ? fraction : whole).append(ch);
        else if (QString(ch) == sep && !inFraction)
            inFraction = true;
    }
    // Leading zeros count here, as they are stripped afterwards. The stored amount is left
    // unchanged on this return.
    if (whole.size() + fraction.size() > kMaxBalanceDigits)
        return oldText;
    // Keeps one digit, so "007" becomes "7" and "00" becomes "0".
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    const QString group = sep == u"," ? QStringLiteral(".") : QStringLiteral(",");
    QString grouped;
    for (int i = 0; i < whole.size(); ++i) {
        // A mark goes in wherever a multiple of three digits is left: with seven digits, before
        // the second and the fifth.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped.append(group);
        grouped.append(whole.at(i));
    }
    QString out = grouped;
    // A trailing separator is kept so that typing can go on: "12," stays "12,", and "," alone
    // becomes "0,".
    if (inFraction)
        out += (grouped.isEmpty() ? QStringLiteral("0") : QString()) + sep + fraction;
    setCashAmount(out);
    return out;
}

void DashboardsController::setCashAmount(const QString &text)
{
    m_cashAmount = text;
    emit modalCashierDashboard();
}

double DashboardsController::typedAmount() const
{
    const QString sep = decimalSeparator();
    const int at = m_cashAmount.indexOf(sep);
    const QString whole = GFunction::getOnlyNumbers(at < 0 ? m_cashAmount : m_cashAmount.left(at));
    const QString fraction = at < 0 ? QString() : GFunction::getOnlyNumbers(m_cashAmount.mid(at + sep.size()));
    const QString plain = (whole.isEmpty() ? QStringLiteral("0") : whole) + (fraction.isEmpty() ? QString() : "." + fraction);
    return plain.toDouble();
}

// Opening balance plus cash taken in. It is both the suggested closing balance and what the typed
// one is measured against.
double DashboardsController::systemBalance() const
{
    return m_cashierManagement.cashAmount.beginningBalance + m_cashierManagement.cashAmount.mutationIn;
}

QString DashboardsController::calculateBalanceDifferent() const
{
    // Negative when cash is short: 745000 typed against 750000 gives the formatted -5000.
    return GFunction::formatCurrency(typedAmount() - systemBalance());
}

QString DashboardsController::initialBalance() const
{
    return GFunction::formatCurrency(m_cashierManagement.cashAmount.beginningBalance);
}

QString DashboardsController::cashSale() const
{
    return GFunction::formatCurrency(m_cashierManagement.cashAmount.mutationIn);
}

QString DashboardsController::finalBalanceSystem() const
{
    return GFunction::formatCurrency(systemBalance());
}

QString DashboardsController::balanceDifference() const
{
    // The blank test is needed because typedAmount() reads a blank field and a typed 0 alike.
    return m_cashAmount.trimmed().isEmpty() ? QStringLiteral("-") : calculateBalanceDifferent();
}

QCoro::Task<> DashboardsController::onSubmitCashManagement(bool isClose)
{
    QPointer<DashboardsController> self(this);
    // The clock is read once, so the date and time belong together even around midnight.
    const QDateTime now = Clock::instance()->now();
    const QString date = now.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    // The server keeps whole amounts.
    const qint64 amount = qRound64(typedAmount());
    // Set before the request and cleared after success or failure alike, through the held-back
    // exception below.
    m_isSubmittingCashier = true;
    emit modalCashierDashboard();
    const std::shared_ptr<SettingCashierRepository> repository = m_cashierRepository;
    std::exception_ptr failure;
    try {
        CashierManagement answer;
        if (!isClose) {
            const QJsonObject body{{QStringLiteral("cash_amount"), QJsonObject{{QStringLiteral("beginning_balance"), amount}}},
                                   {QStringLiteral("date"), date},
                                   {QStringLiteral("time"), time}};
            answer = co_await repository->postOpenCashier(body);
        } else {
            const QJsonObject body{{QStringLiteral("reason"), QStringLiteral("edited from VEMO f&b")},
                                   {QStringLiteral("date"), date},
                                   {QStringLiteral("time"), time},
                                   {QStringLiteral("cash_amount"), QJsonObject{{QStringLiteral("ending_balance"), amount}}},
                                   {QStringLiteral("unsync_invoice_numbers"), QJsonArray::fromStringList(m_unsyncInvoiceNumbers)}};
            // The shift being closed is the one held now; the answer replaces it only after the
            // request succeeds.
            const QString id = m_cashierManagement.id;
            answer = co_await repository->patchCloseCashier(id, body);
        }
        // Everything below touches the controller, so a sheet whose controller is gone ends here,
        // although the server has taken the change.
        if (!self)
            co_return;
        get(1, 10, QString(), QString());
        m_cashierManagement = answer;
        Preferences::instance()->setString(kShiftPreference,
                                           QString::fromUtf8(QJsonDocument(answer.toJson()).toJson(QJsonDocument::Compact)));
        // Sent only on success; after a failure the sheet stays open with the typed balance still
        // in the field.
        emit closeCashierSheet();
        if (!isClose)
            Notifier::instance()->success(Lang::t(QStringLiteral("success_open_cashier")));
        else
            Navigator::instance().go(QStringLiteral("/close_cashier"), answer.id, true);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isSubmittingCashier = false;
    emit modalCashierDashboard();
    if (failure)
        std::rethrow_exception(failure);
}

bool DashboardsController::submitCashier(bool isClose)
{
    // The reader is asked before the blank check because that path also has the cart read the
    // shift, at once and with nothing sent.
    const std::function<void()> cart = cartReadsShift();
    if (m_cashAmount.trimmed().isEmpty()) {
        cart();
        return false;
    }
    // The mode is settled from the shift held now: a close request without an open shift becomes
    // an opening.
    const bool closing = isClosingMode(isClose);
    QPointer<DashboardsController> self(this);
    // The cart reads the shift once the server has answered, so it never sees the old state.
    auto run = [](QPointer<DashboardsController> self, std::function<void()> cart, bool closing) -> QCoro::Task<> {
        std::exception_ptr failure;
        try {
            co_await self->onSubmitCashManagement(closing);
        } catch (...) {
            // Caught so that the cart reads the shift after a refusal as well; the failure is
            // passed on afterwards.
            failure = std::current_exception();
        }
        cart();
        if (failure)
            std::rethrow_exception(failure);
    };
    // The lambda captures nothing and takes parameters instead: those are copied into the
    // coroutine's frame, while captures would go with the closure when this method returns.
    runDetached(run(self, cart, closing), QStringLiteral("cashier submit"));
    return true;
}

void DashboardsController::previewUnposted()
{
    // Built like the start in prepareCashierSheet, so the view gets the same moment that the
    // unsent sales were counted from.
    const QString start = m_cashierManagement.date + QStringLiteral("T") + m_cashierManagement.time;
    Navigator::instance().go(QStringLiteral("/sales_invoices_unposted_view"), start, true);
}

void DashboardsController::get(int page, int perPage, const QString &filter, const QString &search)
{
    ++m_loads;
    m_last = Query{page, perPage, filter, search};
}

QCoro::Task<> DashboardsController::loadStoreProfile()
{
    // The preference is written only after the profile has arrived, so a failure leaves the old
    // one in place.
    const Profile profile = co_await CompaniesController::to().getCompanyStore();
    Preferences::instance()->setString(QStringLiteral("store_profiles"),
                                       QString::fromUtf8(QJsonDocument(profile.toJson()).toJson(QJsonDocument::Compact)));
}

void DashboardsController::getStoreProfile()
{
    runDetached(loadStoreProfile(), QStringLiteral("store profile"));
}

void DashboardsController::getSelectedTime(const QString &name, const QString &)
{
    // The second argument is not used; only the period's name is kept.
    m_periodName = name;
}

void DashboardsController::setEmpty(bool empty, bool noProducts)
{
    m_isEmpty = empty;
    m_isNoProducts = noProducts;
    // One signal after both flags are set, so a listener does not see one new and one old value.
    emit dashboardSection();
}
