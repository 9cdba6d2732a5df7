#include "modules/dashboard/dashboardscontroller.h"

#include "core/clock.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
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
constexpr int kMaxBalanceDigits = 15; // beyond this a whole amount no longer fits a double exactly

// Amounts are whole: the field groups thousands with the mark that is not the company's decimal
// separator (default ",", so "200.000").
QString groupMark()
{
    const CompanyFormat *format = CompanyFormat::current();
    const QString sep = format ? format->decimalSeparatorText() : QString();
    return sep.isEmpty() || sep == u"," ? QStringLiteral(".") : QStringLiteral(",");
}

QString grouped(const QString &digits)
{
    const QString mark = groupMark();
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(mark);
        out.append(digits.at(i));
    }
    return out;
}

// The digits of a text made of digits, grouping marks and blanks; none for anything else.
std::optional<QString> digitsOf(const QString &text)
{
    const QString mark = groupMark();
    QString digits;
    for (const QChar ch : text) {
        if (ch.isDigit() && ch.unicode() < 128)
            digits.append(ch);
        else if (!(QString(ch) == mark || ch.isSpace()))
            return std::nullopt;
    }
    return digits;
}

std::function<std::function<void()>()> &cashierStateReader()
{
    static std::function<std::function<void()>()> reader;
    return reader;
}

// What the cart installed, or nothing to do.
std::function<void()> cartReadsShift()
{
    std::function<void()> read = cashierStateReader() ? cashierStateReader()() : std::function<void()>();
    return read ? read : [] {};
}
} // namespace

void DashboardsController::setCashierStateReader(std::function<std::function<void()>()> reader)
{
    cashierStateReader() = std::move(reader);
}

const QString DashboardsController::cashierSheetPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/CloseCashier/ModalCashierManagement.qml");

QCoro::Task<QJsonObject> DashboardsController::getSummaryCashier()
{
    QPointer<DashboardsController> self(this);
    if (!m_heldRead) {
        // Until a read, the shift held is the one stored.
        m_heldRead = true;
        const QJsonObject stored = QJsonDocument::fromJson(Preferences::instance()->getString(kShiftPreference).toUtf8()).object();
        try {
            m_cashierManagement = CashierManagement::fromJson(stored);
        } catch (const std::exception &) {
            m_cashierManagement = CashierManagement{};
        }
    }
    m_isLoadingCashier = true;
    emit modalCashierDashboard();
    std::exception_ptr failure;
    try {
        if (ConnectivityController::to()->isConnected()) {
            const std::shared_ptr<SettingCashierRepository> repository = m_cashierRepository;
            CashierManagement current = co_await repository->getSummaryClosing();
            if (!self)
                co_return QJsonObject();
            m_cashierManagement = current;
            Preferences::instance()->setString(
                kShiftPreference, QString::fromUtf8(QJsonDocument(current.toJson()).toJson(QJsonDocument::Compact)));
        }
    } catch (...) {
        failure = std::current_exception();
    }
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
    m_heldRead = true;
    m_cashierManagement = shift;
    emit modalCashierDashboard();
}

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
    if (!isClose)
        co_return;
    co_await getSummaryCashier();
    if (!self)
        co_return;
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
    m_unsyncInvoiceNumbers.clear();
    emit modalCashierDashboard();
    try {
        const QDateTime from = QDateTime::fromString(start, Qt::ISODate);
        QueryParam q;
        q.perPage = 100000;
        q.filter = QStringLiteral("synced != 1");
        for (const DBProvider::SaleMoment &sale : DBProvider::db().localSaleMoments(q)) {
            const QDateTime at = QDateTime::fromString(sale.date + QStringLiteral("T") + sale.time, Qt::ISODate);
            if (at.isValid() && at > from)
                m_unsyncInvoiceNumbers.append(sale.number);
        }
        if (!m_unsyncInvoiceNumbers.isEmpty())
            m_cashAmount.clear(); // the cashier counts and types the balance
        else if (m_cashierManagement.cashAmount.beginningBalance != 0) {
            // The field reads whole amounts: the expected cash is offered rounded, as it writes it.
            getSummaryPaymentTypes(m_cashierManagement);
            m_cashAmount = cashFieldText(qRound64(systemBalance()));
        }
    } catch (...) {
        m_isLoadingCashier = false;
        emit modalCashierDashboard();
        throw;
    }
    m_isLoadingCashier = false;
    emit modalCashierDashboard();
    co_return;
}

QString DashboardsController::editCashAmount(const QString &oldText, const QString &newText)
{
    const std::optional<QString> typed = digitsOf(newText);
    if (!typed || typed->size() > kMaxBalanceDigits)
        return oldText;
    QString digits = *typed;
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    const QString out = grouped(digits);
    setCashAmount(out);
    return out;
}

void DashboardsController::setCashAmount(const QString &text)
{
    m_cashAmount = text;
    emit modalCashierDashboard();
}

QString DashboardsController::cashFieldText(qint64 amount)
{
    return (amount < 0 ? QStringLiteral("-") : QString()) + grouped(QString::number(qAbs(amount)));
}

std::optional<qint64> DashboardsController::typedAmount() const
{
    const std::optional<QString> digits = digitsOf(m_cashAmount);
    if (!digits || digits->isEmpty() || digits->size() > kMaxBalanceDigits)
        return std::nullopt;
    return digits->toLongLong();
}

double DashboardsController::systemBalance() const
{
    return m_cashierManagement.cashAmount.beginningBalance + m_cashierManagement.cashAmount.mutationIn;
}

QString DashboardsController::calculateBalanceDifferent() const
{
    const std::optional<qint64> counted = typedAmount();
    if (!counted)
        return QStringLiteral("-");
    return GFunction::formatCurrency(double(*counted - qRound64(systemBalance())));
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
    return m_cashAmount.trimmed().isEmpty() ? QStringLiteral("-") : calculateBalanceDifferent();
}

QCoro::Task<> DashboardsController::onSubmitCashManagement(bool isClose)
{
    QPointer<DashboardsController> self(this);
    const QDateTime now = Clock::instance()->now();
    const QString date = now.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = now.toString(QStringLiteral("HH:mm:ss"));
    const std::optional<qint64> typed = typedAmount();
    if (!typed)
        throw std::invalid_argument("the balance does not read as an amount");
    const qint64 amount = *typed;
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
            const QString held = m_cashierManagement.id;
            answer = co_await repository->postOpenCashier(body);
            // The shift held before is closed or none: an answer naming it is no shift opened now.
            if (!held.isEmpty() && answer.id == held) {
                Notifier::instance()->warning(Lang::t(QStringLiteral("something_wrong")));
                throw FailureMessage(QStringLiteral("the answer is the shift held before"));
            }
        } else {
            const QJsonObject body{{QStringLiteral("reason"), QStringLiteral("edited from VEMO f&b")},
                                   {QStringLiteral("date"), date},
                                   {QStringLiteral("time"), time},
                                   {QStringLiteral("cash_amount"), QJsonObject{{QStringLiteral("ending_balance"), amount}}},
                                   {QStringLiteral("unsync_invoice_numbers"), QJsonArray::fromStringList(m_unsyncInvoiceNumbers)}};
            const QString id = m_cashierManagement.id;
            answer = co_await repository->patchCloseCashier(id, body);
        }
        if (!self)
            co_return;
        get(1, 10, QString(), QString());
        m_cashierManagement = answer;
        Preferences::instance()->setString(kShiftPreference,
                                           QString::fromUtf8(QJsonDocument(answer.toJson()).toJson(QJsonDocument::Compact)));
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
    const std::function<void()> cart = cartReadsShift();
    if (!typedAmount()) {
        cart();
        return false;
    }
    const bool closing = isClosingMode(isClose);
    QPointer<DashboardsController> self(this);
    // The cart reads the shift once the server has answered, so it never sees the old state.
    auto run = [](QPointer<DashboardsController> self, std::function<void()> cart, bool closing) -> QCoro::Task<> {
        std::exception_ptr failure;
        try {
            co_await self->onSubmitCashManagement(closing);
        } catch (...) {
            failure = std::current_exception();
        }
        cart();
        if (failure)
            std::rethrow_exception(failure);
    };
    runDetached(run(self, cart, closing), QStringLiteral("cashier submit"));
    return true;
}

void DashboardsController::previewUnposted()
{
    const QString start = m_cashierManagement.date + QStringLiteral("T") + m_cashierManagement.time;
    Navigator::instance().go(QStringLiteral("/sales_invoices_unposted_view"), start, true);
}


double DashboardsController::calculateCash() const
{
    double sum = 0;
    for (const SalesAmount &s : m_cashierManagement.salesAmount)
        if (s.paymentMethod.isCash())
            sum += s.amount;
    return sum;
}

double DashboardsController::calculateNonCash() const
{
    double sum = 0;
    for (const SalesAmount &s : m_cashierManagement.salesAmount)
        if (!s.paymentMethod.isCash())
            sum += s.amount;
    return sum;
}

void DashboardsController::setCashFocus(bool on)
{
    if (m_cashFocus == on)
        return;
    m_cashFocus = on;
    emit modalCashierDashboard();
}

// ---- the open-cashier hint ------------------------------------------------------------------

void DashboardsController::setOverlayContext(double screenHeight, double topInset, double boxTop)
{
    m_screenHeight = screenHeight;
    m_topInset = topInset;
    m_boxTop = boxTop;
}

void DashboardsController::createCMOverlay()
{
    if (Navigator::instance().currentName() == u"/home" && m_hint == Hint::None) {
        // The bubble goes above the button when the screen's probe point lies in its lower half.
        const double probe = m_boxTop + 769.0;
        m_appBarHeight = 50.0;
        const double half = (m_screenHeight - m_topInset - m_appBarHeight) / 2.0;
        m_overlayPosition = probe > half ? QStringLiteral("top") : QStringLiteral("bottom");
        m_hint = Hint::Shown;
    }
    refresh(QStringLiteral("dashboard_section"));
}

void DashboardsController::dismissHint()
{
    if (m_hint == Hint::Shown)
        m_hint = Hint::Dismissed;
    emit dashboardSection();
}

void DashboardsController::clearOverlay()
{
    m_isShowCashOverlay = false;
    if (m_hint == Hint::Shown)
        m_hint = Hint::None;
    refresh(QStringLiteral("dashboard_section"));
}

void DashboardsController::openCashierFromHint()
{
    clearOverlay();
    handleModalCashier(false);
}
