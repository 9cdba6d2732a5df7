/*
 * Loads, registers and edits a digital-payment account, pages through its balance movements and
 * sends withdrawals from it, turning the loaded state into text maps for display. Plain start
 * methods hand coroutines to runDetached; these await a repository, store the answer in members
 * and emit updated(). The first entry of m_digitalPayments is the account that the edit form, the
 * withdrawal texts and the withdrawal request work on, so initialDigitalPayment has to fill it
 * before they have anything to use. Each coroutine holds a QPointer to the controller and checks
 * it after an await, because the controller may be destroyed while the answer is pending.
 */
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/models/company.h"
#include "core/notifier.h"
#include "modules/payment-methods/repositories/paymentmethodrepository.h"
#include "modules/user-management/repositories/usermanagementrepository.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QRegularExpression>
#include <exception>

// The digital-payment account: registration, history and withdrawal.

namespace {

const QString kRegistrationRoute = QStringLiteral("/payment_method/ewallet_registration_view");

// The date title of a movement row: "dd MMM yyyy at hh.mm" in local time; blank when unreadable.
QString dateTitleOf(const Updated &updated)
{
    const QString time = updated.time.value_or(QString());
    if (time.isEmpty())
        return QString();
    try {
        // "hh" is the 12-hour clock without a day-half mark (Qt's "hh" alone would count to 23).
        const int hour = GFunction::convertDate(time, QStringLiteral("H")).toInt();
        const QString clock = QStringLiteral("%1").arg(hour % 12 == 0 ? 12 : hour % 12, 2, 10, QLatin1Char('0'))
                              + QLatin1Char('.') + GFunction::convertDate(time, QStringLiteral("mm"));
        return GFunction::convertDate(time, QStringLiteral("dd MMM yyyy")) + QLatin1Char(' ') + Lang::t(QStringLiteral("at_time"))
               + QLatin1Char(' ') + clock;
    } catch (const std::exception &) {
        return QString();
    }
}

// An absent amount gives a blank text, so it stays distinguishable from an amount of zero, which
// is formatted as money.
QString moneyOf(const std::optional<JsonNumber> &amount)
{
    return amount ? PaymentMethodController::money(amount->toDouble()) : QString();
}

} // namespace

QCoro::Task<> PaymentMethodController::initialDigitalPayment()
{
    QPointer<PaymentMethodController> self(this);
    m_isLoadingDigitalPayment = true;
    emit updated();
    // The failure is kept and rethrown only at the end, so the loading flag is cleared and the
    // signals go out whether the read succeeded or not. On failure the accounts loaded earlier
    // stay in place.
    std::exception_ptr failure;
    try {
        DigitalPayments page = co_await m_repository->getDigitalPayment();
        if (!self)
            co_return;
        m_digitalPayments = std::move(page);
    } catch (...) {
        failure = std::current_exception();
    }
    // The check inside the try covers only a successful answer; this one covers a read that failed
    // after the controller was destroyed. In that case the failure is dropped with it.
    if (!self)
        co_return;
    m_isLoadingDigitalPayment = false;
    emit updated();
    emit paymentMethodListChanged();
    if (failure)
        std::rethrow_exception(failure);
}

// The caller gets control back without waiting and sees no result; completion shows through the
// signals of initialDigitalPayment.
void PaymentMethodController::startInitialDigitalPayment()
{
    runDetached(initialDigitalPayment(), QStringLiteral("digital-payment account"));
}

// Without a stored company the name already held stays and no signal is sent.
void PaymentMethodController::getCompanyName()
{
    const std::optional<Company> company = Company::stored();
    if (!company)
        return;
    m_companyName = company->company.name;
    emit updated();
}

// No flag is raised here, so a failure simply leaves the coroutine through the await and the
// e-mail stays as it was. An empty or absent result list changes nothing either.
QCoro::Task<> PaymentMethodController::getUserSuperAdmin()
{
    QPointer<PaymentMethodController> self(this);
    UserManagements users = co_await m_userManagementRepository->getUserSuperAdmin();
    if (!self)
        co_return;
    if (users.results && !users.results->isEmpty())
        setEmail(users.results->first());
}

void PaymentMethodController::startGetUserSuperAdmin()
{
    runDetached(getUserSuperAdmin(), QStringLiteral("super administrator"));
}

// The user is stored even when it brings no e-mail, so m_superAdmin and m_email need not belong
// together.
void PaymentMethodController::setEmail(const UserManagement &user)
{
    m_superAdmin = user;
    // A super administrator without an e-mail leaves the one shown.
    if (user.email && !user.email->isEmpty())
        m_email = *user.email;
    emit updated();
}

// Takes over the edited text as the account e-mail. It is the second half of an edit that
// prepareEmailChange begins, and saveDigitalPayment later sends m_email, not the text.
void PaymentMethodController::setEmailOnly()
{
    m_email = emailController;
    emit updated();
}

// Starts the edit from the e-mail now in force, so text left from an abandoned edit does not
// reappear.
void PaymentMethodController::prepareEmailChange()
{
    emailController = m_email;
    emit textsChanged();
}

void PaymentMethodController::openRegistration()
{
    // setFormValue sets the edit flag together with the account's own e-mail. Reading the super
    // administrator in that mode would overwrite that e-mail once the answer arrived.
    if (!m_isEditDigitalPayment)
        startGetUserSuperAdmin();
    getCompanyName();
}

// Checks all three fields before returning, so that every missing one is marked at once. The error
// map is replaced as a whole, which clears the marks of fields filled in since the last attempt;
// an empty map means the form may be sent.
bool PaymentMethodController::validateDigitalPaymentForm()
{
    QVariantMap errors;
    const QString required = QStringLiteral("field_required");
    // The bank counts only when it came from the picker.
    if (bankNameController.trimmed().isEmpty() || !m_selectedBank || m_selectedBank->id == 0)
        errors.insert(QStringLiteral("bankName"), required);
    if (accountNumberController.trimmed().isEmpty())
        errors.insert(QStringLiteral("accountNumber"), required);
    if (accountHolderNameController.trimmed().isEmpty())
        errors.insert(QStringLiteral("accountHolderName"), required);
    m_fieldErrors = errors;
    emit updated();
    return errors.isEmpty();
}

QCoro::Task<> PaymentMethodController::saveDigitalPayment()
{
    // The flag is tested first, so a second call during a save neither validates again nor touches
    // the shown errors. Validation also guarantees a selected bank with a non-zero id for the
    // request built below.
    if (m_isSaving || !validateDigitalPaymentForm())
        co_return;
    QPointer<PaymentMethodController> self(this);
    m_isSaving = true;
    emit updated();

    DigitalPayment account;
    // The id of the loaded account, or an empty one when no account has been loaded.
    account.id = m_digitalPayments.results.isEmpty() ? QString() : m_digitalPayments.results.first().id;
    account.company.name = m_companyName;
    account.company.email = m_email;
    account.withdrawalBankAccount.number = accountNumberController;
    account.withdrawalBankAccount.name = accountHolderNameController;
    account::BankDetail bank;
    bank.id = m_selectedBank ? m_selectedBank->id : 0;
    account.withdrawalBankAccount.bank = bank;

    const bool edit = m_isEditDigitalPayment;
    std::exception_ptr failure;
    try {
        if (edit)
            co_await m_repository->editDigitalPayment(account);
        else
            co_await m_repository->saveDigitalPayment(account);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // The saving flag is released before the failure is rethrown; otherwise one failed save would
    // block every later attempt through the guard at the top.
    m_isSaving = false;
    emit updated();
    if (failure)
        std::rethrow_exception(failure);
    // Reached only after a successful save, so a failed one leaves the form open with its input.
    // The notice goes through a singleton and needs nothing from this controller after the way
    // back.
    handleBack();
    Notifier::instance()->success(Lang::t(QStringLiteral("success")));
}

void PaymentMethodController::startSaveDigitalPayment()
{
    runDetached(saveDigitalPayment(), QStringLiteral("digital-payment account save"));
}

// ---- history

QCoro::Task<> PaymentMethodController::getMutationSummary()
{
    QPointer<PaymentMethodController> self(this);
    m_isLoadingMutationSummary = true;
    emit updated();
    std::exception_ptr failure;
    try {
        DigitalPaymentMutationSummaries page = co_await m_repository->getMutationSummary();
        if (!self)
            co_return;
        m_mutationSummaries = std::move(page);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoadingMutationSummary = false;
    emit updated();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> PaymentMethodController::getMutations()
{
    QPointer<PaymentMethodController> self(this);
    // A newer first page supersedes every read under way: their answers are dropped.
    const quint64 generation = ++m_mutationRequestGeneration;
    m_isLoadingMutation = true;
    emit updated();
    std::exception_ptr failure;
    try {
        DigitalPaymentMutations page = co_await m_repository->getMutations();
        if (!self)
            co_return;
        if (generation == m_mutationRequestGeneration)
            m_mutations = std::move(page);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // A superseded read must leave the loading flag alone, since the newer read is still running
    // and clears it itself. A failure of the superseded read is still passed on.
    if (generation == m_mutationRequestGeneration) {
        m_isLoadingMutation = false;
        emit updated();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// All three conditions are needed: 20 of 45 movements with a next link allow another page, while
// 45 of 45, a missing link or a page already under way do not.
bool PaymentMethodController::canLoadMoreMutations() const
{
    return m_mutations.results.size() < m_mutations.count && !m_mutations.links.next.value_or(QString()).isEmpty()
           && !m_isLoadingMoreMutation;
}

QCoro::Task<> PaymentMethodController::loadMoreMutations()
{
    if (!canLoadMoreMutations())
        co_return;
    QPointer<PaymentMethodController> self(this);
    // The counter is read but not raised: a further page extends the current list and must not
    // invalidate a first-page read under way.
    const quint64 generation = m_mutationRequestGeneration;
    // Copied before the await, because a first-page read may replace m_mutations and its link
    // meanwhile. canLoadMoreMutations has already established that the link is present.
    const QString next = *m_mutations.links.next;
    m_isLoadingMoreMutation = true;
    emit updated();
    std::exception_ptr failure;
    try {
        DigitalPaymentMutations page = co_await m_repository->loadMoreMutations(next);
        if (!self)
            co_return;
        // A first page read meanwhile replaced the list this page continued: dropped.
        if (generation == m_mutationRequestGeneration)
            m_mutations.appendPage(std::move(page));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Cleared whatever the generation, unlike the flag in getMutations: canLoadMoreMutations
    // admits one further page at a time, so no newer request can own this flag.
    m_isLoadingMoreMutation = false;
    emit updated();
    if (failure)
        std::rethrow_exception(failure);
}

// The summary is started only after the movements have been read; if that read throws, the summary
// is not requested. The refresh ends without waiting for the summary, which reports through its
// own loading flag.
QCoro::Task<> PaymentMethodController::refreshMutations()
{
    QPointer<PaymentMethodController> self(this);
    co_await getMutations();
    if (self)
        startGetMutationSummary();
}

void PaymentMethodController::startGetMutationSummary()
{
    runDetached(getMutationSummary(), QStringLiteral("balance summary"));
}

void PaymentMethodController::startGetMutations()
{
    runDetached(getMutations(), QStringLiteral("balance movements"));
}

void PaymentMethodController::startLoadMoreMutations()
{
    runDetached(loadMoreMutations(), QStringLiteral("balance movements next page"));
}

void PaymentMethodController::startRefreshMutations()
{
    runDetached(refreshMutations(), QStringLiteral("balance movements refresh"));
}

QString PaymentMethodController::money(double amount)
{
    return GFunction::moneyText(amount);
}

// Builds one display row. Both kinds of movement, and a payment without its order, fill the same
// set of keys, so a reader of the row need not test for missing ones; a key added to one branch
// has to be added to the others.
QVariantMap PaymentMethodController::mutationRowOf(const DigitalPaymentMutation &m)
{
    QVariantMap row;
    row.insert(QStringLiteral("dateTitle"), dateTitleOf(m.updated));
    if (m.isWithdrawal()) {
        const Withdrawal &w = m.withdrawal;
        // The number's last five characters are the account's mark; a shorter number shows blank.
        const QString number = w.number.size() >= 5 ? w.number.left(w.number.size() - 5) : QString();
        const account::BankAccount &bankAccount = w.bankAccount;
        row.insert(QStringLiteral("kind"), QStringLiteral("withdrawal"));
        row.insert(QStringLiteral("number"), number);
        row.insert(QStringLiteral("label"), Lang::t(QStringLiteral("withdrawal_balance")));
        // The headline amount is what was transferred, while takenText below carries the
        // withdrawal amount and feeText the charge.
        row.insert(QStringLiteral("amountText"), QStringLiteral(" - ") + money(w.transferredAmount.toDouble()));
        // The replacement works on a copy, so a status such as "in_progress" reads "in progress"
        // in the row while the movement keeps its raw value.
        row.insert(QStringLiteral("statusText"), QString(m.status).replace(QLatin1Char('_'), QLatin1Char(' ')));
        row.insert(QStringLiteral("statusPaid"), m.isPaid());
        // Reads like "001 - Bank name (12345) (Holder name)".
        row.insert(QStringLiteral("accountLine"), bankAccount.bank.code + QStringLiteral(" - ") + bankAccount.bank.name
                                                      + QStringLiteral(" (") + bankAccount.number + QStringLiteral(") (")
                                                      + bankAccount.name + QLatin1Char(')'));
        row.insert(QStringLiteral("takenText"), money(w.withdrawalAmount.toDouble()));
        row.insert(QStringLiteral("feeText"), money(w.chargeAmount.toDouble()));
        return row;
    }
    row.insert(QStringLiteral("kind"), QStringLiteral("transaction"));
    row.insert(QStringLiteral("amountText"), QStringLiteral(" + ") + money(m.amount.toDouble()));
    row.insert(QStringLiteral("statusText"), QString());
    row.insert(QStringLiteral("statusPaid"), false);
    row.insert(QStringLiteral("label"), Lang::t(QStringLiteral("transaction")));
    if (!m.order) {
        // Without its order a payment shows only its label, amount and date.
        row.insert(QStringLiteral("number"), QString());
        row.insert(QStringLiteral("accountLine"), QString());
        row.insert(QStringLiteral("takenText"), QString());
        row.insert(QStringLiteral("feeText"), QString());
        return row;
    }
    const mutation::Order &o = *m.order;
    row.insert(QStringLiteral("number"), o.number.value_or(QString()));
    // Missing parts become blank but the brackets stay, so an order with neither value gives "
    // ()".
    row.insert(QStringLiteral("accountLine"), o.accountNumberName.value_or(QString()) + QStringLiteral(" (")
                                                  + o.accountNumber.value_or(QString()) + QLatin1Char(')'));
    row.insert(QStringLiteral("takenText"), moneyOf(o.totalAmount));
    row.insert(QStringLiteral("feeText"), moneyOf(o.adminChargeAmount));
    return row;
}

QVariantList PaymentMethodController::mutationRows() const
{
    QVariantList out;
    for (const DigitalPaymentMutation &m : m_mutations.results)
        out.append(mutationRowOf(m));
    return out;
}

// Only the first summary is shown. Without one the map holds nothing but hasSummary, so that key
// has to be read before the others.
QVariantMap PaymentMethodController::summaryTexts() const
{
    if (m_mutationSummaries.results.isEmpty())
        return QVariantMap{{QStringLiteral("hasSummary"), false}};
    const DigitalPaymentMutationSummary &s = m_mutationSummaries.results.first();
    return QVariantMap{{QStringLiteral("hasSummary"), true},
                       {QStringLiteral("ending"), money(s.endingBalance.toDouble())},
                       {QStringLiteral("mutation"), QStringLiteral("-") + money(s.mutation.toDouble())},
                       {QStringLiteral("beginning"), money(s.beginingBalance.toDouble())}};
}

// ---- withdrawal

namespace {

// An account whose provider has no withdrawal term is treated as having no charge.
double chargeOf(const DigitalPayment &account)
{
    return account.provider.withdrawalTerm ? account.provider.withdrawalTerm->chargeAmount.toDouble() : 0.0;
}

} // namespace

// Besides the texts this decides canWithdraw, which withdrawPayment uses as its gate. Without an
// account only the two flags are present, both false.
QVariantMap PaymentMethodController::withdrawalTexts() const
{
    if (m_digitalPayments.results.isEmpty())
        return QVariantMap{{QStringLiteral("hasAccount"), false}, {QStringLiteral("canWithdraw"), false}};
    const DigitalPayment &account = m_digitalPayments.results.first();
    const WithdrawalBankAccount &bankAccount = account.withdrawalBankAccount;
    const double charge = chargeOf(account);
    const double amount = m_withdrawAmount.toDouble();
    const QString balance = money(account.balance.toDouble());
    return QVariantMap{
        {QStringLiteral("hasAccount"), true},
        {QStringLiteral("balance"), balance},
        {QStringLiteral("bankLine"), (bankAccount.bank ? bankAccount.bank->code : QString()) + QStringLiteral(" - ")
                                         + bankAccount.number.value_or(QString())},
        {QStringLiteral("holderLine"), QStringLiteral("(") + bankAccount.name.value_or(QString()) + QLatin1Char(')')},
        {QStringLiteral("allLabel"), Lang::t(QStringLiteral("all_balance")) + QStringLiteral(" (") + balance + QLatin1Char(')')},
        {QStringLiteral("fee"), money(charge)},
        {QStringLiteral("amount"), money(amount)},
        {QStringLiteral("receive"), money(qMax(0.0, amount - charge))},
        // The request names the withdrawal bank account by its id.
        {QStringLiteral("canWithdraw"), !bankAccount.id.value_or(QString()).isEmpty()},
    };
}

// Applying the whole-balance choice again takes the amount from the balance as loaded now, which
// may have changed since the choice was made. A custom amount is left as it is.
void PaymentMethodController::openWithdrawal()
{
    if (m_withdrawalType == WithdrawalType::all)
        changeWithdrawType(WithdrawalType::all);
}

void PaymentMethodController::changeWithdrawType(WithdrawalType type)
{
    // Choosing the whole balance replaces the amount and empties the typed text, so the two cannot
    // disagree. Choosing custom keeps the amount held so far until setWithdrawAmountText reads a
    // new one.
    if (type == WithdrawalType::all) {
        m_withdrawAmount = m_digitalPayments.results.isEmpty() ? JsonNumber() : m_digitalPayments.results.first().balance;
        withdrawAmountController.clear();
        emit textsChanged();
    }
    m_withdrawalType = type;
    emit updated();
}

void PaymentMethodController::changeWithdrawKind(WithdrawalKind kind)
{
    // The cast goes by number, so WithdrawalKind and WithdrawalType must keep the same values for
    // the same choices.
    changeWithdrawType(WithdrawalType(int(kind)));
}

// Reads an amount written with dots between thousands and a comma before decimals, with or without
// a leading currency word. "Rp 1.250.000" becomes the integer 1250000 and "Rp 1.250.000,50" the
// real 1250000.5. Empty text or letters in the last word give no value.
std::optional<JsonNumber> PaymentMethodController::readAmount(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    QString plain = words.isEmpty() ? QString() : words.last();
    // The order matters: the thousands dots must go before the comma turns into a dot, or the
    // decimal point would be removed with them.
    plain.remove(QLatin1Char('.'));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
    static const QRegularExpression real(QStringLiteral("^[+-]?(\\d+\\.\\d*|\\.\\d+)$"));
    if (integer.match(plain).hasMatch()) {
        bool ok = false;
        const qint64 value = plain.toLongLong(&ok);
        // Digits too large for 64 bits fail here and, having no decimal point, do not match the
        // real pattern either, so the result is no value and not a wrapped number.
        if (ok)
            return JsonNumber::ofInteger(value);
    }
    if (real.match(plain).hasMatch())
        return JsonNumber::ofReal(plain.toDouble());
    return std::nullopt;
}

// The formatter expects caret positions, but only texts are known here, so both carets are taken
// to stand at the end and just the text of the result is returned.
QString PaymentMethodController::shapeWithdrawAmount(const QString &oldText, const QString &newText)
{
    return GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(oldText), EditValue::caretAtEnd(newText)).text;
}

// The typed text and the number read from it are held apart: the text is for display, and
// withdrawNow sends the number.
void PaymentMethodController::setWithdrawAmountText(const QString &text)
{
    withdrawAmountController = text;
    emit textsChanged();
    if (const std::optional<JsonNumber> amount = readAmount(text)) {
        m_withdrawAmount = *amount;
        qCDebug(lcApp) << "WITHDRAW AMOUNT" << amount->toDouble();
    }
    emit updated();
}

void PaymentMethodController::withdrawPayment()
{
    // QCoro tasks run at once up to their first suspension, so withdrawNow has raised
    // m_isWithdrawing before this method returns and a quick second call stops here. The
    // canWithdraw test also ensures that an account exists for first() below.
    if (m_isWithdrawing || !withdrawalTexts().value(QStringLiteral("canWithdraw")).toBool())
        return;
    if (m_withdrawalType == WithdrawalType::custom) {
        const DigitalPayment &account = m_digitalPayments.results.first();
        // A custom amount must leave room for the charge: with a balance of 100,000 and a charge
        // of 2,500, exactly 97,500 passes and anything above is refused.
        if (m_withdrawAmount.toDouble() > account.balance.toDouble() - chargeOf(account)) {
            Notifier::instance()->warning(QStringLiteral("Saldo Anda tidak mencukupi"));
            return;
        }
    }
    // The whole balance goes unchecked: the provider takes its charge from it.
    runDetached(withdrawNow(), QStringLiteral("withdrawal"));
}

QCoro::Task<> PaymentMethodController::withdrawNow()
{
    if (m_digitalPayments.results.isEmpty())
        co_return;
    QPointer<PaymentMethodController> self(this);
    // Account and amount are copied before the await, so a reload of the accounts or a change of
    // the amount meanwhile does not alter the request under way.
    const DigitalPayment account = m_digitalPayments.results.first();
    const JsonNumber amount = m_withdrawAmount;
    m_isWithdrawing = true;
    emit updated();
    std::exception_ptr failure;
    try {
        co_await m_repository->withdrawPayment(account, amount);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Released on failure too, so that the withdrawal can be tried again; the way back and the
    // success notice follow only when nothing was thrown.
    m_isWithdrawing = false;
    emit updated();
    if (failure)
        std::rethrow_exception(failure);
    handleBack();
    Notifier::instance()->success(
        QStringLiteral("Penarikan Berhasil, Silahkan tunggu beberapa menit, penarikan sedang di proses"), 5000);
}

// Fills the registration form from an existing account and switches it to editing, which makes
// saveDigitalPayment call the edit request. The account may be a reference into m_digitalPayments,
// so the signals are sent only after everything has been read from it.
void PaymentMethodController::setFormValue(const DigitalPayment &account)
{
    m_isEditDigitalPayment = true;
    const WithdrawalBankAccount &bankAccount = account.withdrawalBankAccount;
    bankNameController = bankAccount.bank ? bankAccount.bank->name : QString();
    accountNumberController = bankAccount.number.value_or(QString());
    accountHolderNameController = bankAccount.name.value_or(QString());
    Bank bank;
    // The form holds its choice as a Bank, so the account's bank is carried over field by field.
    // Without one the bank name stays empty, and validation refuses the form until a bank is
    // picked.
    if (bankAccount.bank) {
        bank.id = bankAccount.bank->id;
        bank.code = bankAccount.bank->code;
        bank.name = bankAccount.bank->name;
        bank.imageUrl = bankAccount.bank->imageUrl;
    }
    m_selectedBank = bank;
    m_companyName = account.company.name;
    m_email = account.company.email;
    emit textsChanged();
    emit updated();
}

void PaymentMethodController::setFormValueOfFirst()
{
    if (!m_digitalPayments.results.isEmpty())
        setFormValue(m_digitalPayments.results.first());
}

// Fills the form before opening the registration route, then waits until that page closes. Without
// a loaded account the route still opens, with the form as it was.
QCoro::Task<> PaymentMethodController::changeAccount()
{
    setFormValueOfFirst();
    QPointer<PaymentMethodController> self(this);
    const QString route = kRegistrationRoute;
    const QVariant none;
    const QVariant closed = co_await Navigator::instance().push(route, none);
    Q_UNUSED(closed)
    if (!self)
        co_return;
    // A notice still on top is closed before the navigator closes the page below. The result of
    // the registration page is ignored, so this happens whether the change was saved or abandoned.
    if (!SnackbarQueue::instance()->top().isEmpty())
        SnackbarQueue::instance()->closeCurrent();
    Navigator::instance().close();
}

void PaymentMethodController::startChangeAccount()
{
    runDetached(changeAccount(), QStringLiteral("change of the withdrawal account"));
}
