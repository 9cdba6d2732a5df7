#include "modules/payment/controllers/paymentcontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/account/adminsignin.h"
#include "modules/account/repositories/userrepository.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

// The side panels' logic (chips, lines, figures, receivable and automatic-print rows, the
// promotion chips and tour, the other-information fields, the summary breakdown) and the
// administrator's check that unlocks the final discount.

namespace {

const QString kPaymentSection = QStringLiteral("payment_section");
const QString kPromoWidget = QStringLiteral("promo_widget");
const QString kPaidWarning = QStringLiteral("Total amount pembayaran anda sudah lunas");
const QString kInvalidAccess = QStringLiteral("Akses tidak valid");
const QString kPanelTourFlag = QStringLiteral("isPanelPromoTourClosed");
constexpr int kWarningMs = 1300;

QString formatted(double value)
{
    return GFunction::moneyText(value);
}

// A number as a decimal text that always shows its fraction ("10.0", "12.5").
QString decimalText(double value)
{
    QString text = QString::number(value, 'g', 15);
    if (std::isfinite(value) && value == std::floor(value) && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

QVariantMap row(const QString &key, const QString &value)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), Lang::t(key)}, {QStringLiteral("value"), value}};
}

ProductDiscountController *engine()
{
    return ProductDiscountController::to();
}

// The route on top, dialogs included.
QString topRoute()
{
    const QStringList names = Navigator::instance().stackNames();
    return names.isEmpty() ? QString() : names.last();
}

} // namespace

// ---------------------------------------------------------------- payment panel

QString PaymentController::chipLabel(const QString &type)
{
    if (type == QLatin1String("edc"))
        return QStringLiteral("EDC");
    if (type.isEmpty())
        return type;
    return type.left(1).toUpper() + type.mid(1);
}

QVariantMap PaymentController::chooseChip(const QString &type)
{
    // The type may be refused (a digital minimum); the lines are cleared all the same.
    setTypePayment(type);
    clearPaymentLines();
    if (type != QLatin1String("edc"))
        return {};
    PaymentOrders line;
    line.isCash = false;
    line.exchangeRate = 1;
    line.amountOrigin = std::abs(totalDeficient());
    return line.toJson().toVariantMap();
}

QVariantMap PaymentController::editLine(const QVariantMap &line)
{
    clearPaymentLines();
    return line;
}

void PaymentController::clearPaymentLines()
{
    cashPayment.reset();
    edcPayments.clear();
    otherPayments.clear();
    cashTendered = 0;
    update({kPaymentSection});
}

QString PaymentController::lineName(const QVariantMap &line)
{
    const QVariantMap method = line.value(QStringLiteral("payment_method")).toMap();
    if (method.value(QStringLiteral("type")).toString() == QLatin1String("edc")) {
        const QVariantMap bank = method.value(QStringLiteral("bank_account")).toMap().value(QStringLiteral("bank")).toMap();
        return QStringLiteral("EDC - ") + bank.value(QStringLiteral("code")).toString();
    }
    return method.value(QStringLiteral("name")).toString();
}

bool PaymentController::isReceivableTicked() const
{
    return sumTotalPayment() < total && isReceivable;
}

void PaymentController::tapReceivableRow()
{
    if (sumTotalPayment() >= total) {
        Notifier::instance()->warning(kPaidWarning, kWarningMs);
        return;
    }
    onChangeReceivableTransaction(!isReceivable);
}

void PaymentController::pressReceivableKey()
{
    if (isPaying)
        return;
    tapReceivableRow();
}

void PaymentController::tapAutoPrintRow()
{
    onChangeAutoPrint(!isAutoPrint);
}

QCoro::Task<> PaymentController::openPaymentMethodView()
{
    QPointer<PaymentController> self(this);
    const QString name = QStringLiteral("/payment_method_view");
    co_await Navigator::instance().push(name);
    if (!self)
        co_return;
    co_await get();
}

void PaymentController::startOpenPaymentMethodView()
{
    runDetached(openPaymentMethodView(), QStringLiteral("payment-method screen from checkout"));
}

// ---------------------------------------------------------------- promotion chips and tours

QVariantList PaymentController::promoChips() const
{
    ProductDiscountController *promos = engine();
    QVariantList out;
    const QList<PromoRef> &list = promos->eligiblePromos();
    for (int i = 0; i < list.size(); ++i) {
        const PromoRef &promo = list.at(i);
        out.append(QVariantMap{{QStringLiteral("index"), i},
                               {QStringLiteral("id"), promo->id},
                               {QStringLiteral("name"), promo->name},
                               {QStringLiteral("claimed"), promo == promos->claimedPaymentPromo()},
                               {QStringLiteral("usedUp"), promo->quota.remaining == -1}});
    }
    return out;
}

QObject *PaymentController::promoEngine() const
{
    return engine();
}

bool PaymentController::isCheckingPromoQuota() const
{
    return engine()->isCheckingQuota();
}

void PaymentController::claimPromoPayment(const QString &promoId)
{
    ProductDiscountController *promos = engine();
    for (const PromoRef &promo : promos->eligiblePromos()) {
        if (promo->id != promoId)
            continue;
        // A used-up promotion takes no taps.
        if (promo->quota.remaining == -1)
            return;
        QPointer<PaymentController> self(this);
        runDetached(
            [](QPointer<PaymentController> me, PromoRef p) -> QCoro::Task<> {
                co_await ProductDiscountController::to()->claimPromoPayment(p);
                if (me)
                    me->update({kPaymentSection, kPromoWidget});
            }(self, promo),
            QStringLiteral("claiming the payment promotion"));
        update({kPromoWidget});
        return;
    }
}

bool PaymentController::shouldStartPromoTour(bool isFromGetStarted) const
{
    if (PlatformType::isDesktop() || isFromGetStarted)
        return false;
    if (promoDataController && promoDataController->isPanelPromoTourClosed())
        return false;
    return !engine()->eligiblePromos().isEmpty();
}

void PaymentController::finishPromoTour()
{
    Preferences::instance()->setBool(kPanelTourFlag, true);
    if (promoDataController) {
        promoDataController->setIsPanelPromoTourClosed(true);
        promoDataController->handleModalFinishPromoTour();
    }
}

// ---------------------------------------------------------------- other-information fields

QString PaymentController::acceptPercentText(const QString &previous, const QString &text)
{
    static const QRegularExpression allowed(QStringLiteral("^[0-9.,]*$"));
    if (!allowed.match(text).hasMatch())
        return previous;
    const double value = GFunction::commaToDot(text).toDouble();
    if (value > 100)
        return previous;
    if (value == 100 && (text.endsWith(u'.') || text.endsWith(u',')))
        return text.left(text.size() - 1);
    return text;
}

QString PaymentController::formatCurrencyInput(const QString &oldText, const QString &newText)
{
    return GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(oldText), EditValue::caretAtEnd(newText)).text;
}

void PaymentController::changeDiscountInput(const QString &text)
{
    // A typed final discount replaces the promotion claimed at payment.
    if (engine()->claimedPaymentPromo())
        engine()->clearClaimedPromoPayment();
    discountField = text;
    changeValueInput(text, QStringLiteral("discount"));
}

void PaymentController::changeOtherCostInput(const QString &text)
{
    otherCostField = text;
    const QString word = text.section(u' ', -1);
    const QString plain = QString(word).remove(u'.').replace(u',', u'.');
    changeValueInput(plain, QStringLiteral("otherCost"));
}

void PaymentController::toggleDiscountSymbol()
{
    const QString currency = GFunction::getCurrencySymbol();
    changeDiscountSymbol(discountSymbol == QLatin1String("%") ? currency : QStringLiteral("%"));
}

bool PaymentController::needsAdminForDiscount() const
{
    return PlatformType::isDesktop() && isDiscountLocked && ordersController && ordersController->isAuthenticatedDiscount;
}

void PaymentController::tapDiscountField()
{
    if (needsAdminForDiscount())
        handleUpdateForbidden();
}

// ---------------------------------------------------------------- summary breakdown

QVariantList PaymentController::breakdownRows() const
{
    QVariantList discountRows;
    if (!discountText.isEmpty()) {
        QString value;
        if (discountSymbol == QLatin1String("%"))
            value = discountText + QStringLiteral(" %") + QStringLiteral(" (") + formatted(finalDiscountAmount)
                + QLatin1Char(')');
        else
            value = formatted(discountText.toDouble()) + QLatin1Char(' ') + QStringLiteral(" (")
                + decimalText(finalDiscountRate) + QStringLiteral("%)");
        discountRows.append(row(QStringLiteral("discount"), value));
    }
    QVariantList taxRows;
    if (totalTax != 0)
        taxRows.append(row(QStringLiteral("tax"), formatted(totalTax)));
    QVariantList serviceRows;
    if (!serviceRateText.isEmpty() && serviceRateText != QLatin1String("0"))
        serviceRows.append(row(QStringLiteral("service_fee"),
                               serviceRateText + QStringLiteral("% (") + formatted(serviceCharge) + QLatin1Char(')')));
    if (finalDiscountType == QLatin1String("after_taxes"))
        return taxRows + serviceRows + discountRows;
    return discountRows + taxRows + serviceRows;
}

// ---------------------------------------------------------------- administrator check

const QString PaymentController::adminAlertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/AdminVerificationAlert.qml");
const QString PaymentController::adminSignInPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/AdminSignInDialog.qml");

QString PaymentController::validateAdminEmail(const QString &email)
{
    return AdminSignIn::validateEmail(email);
}

QString PaymentController::validateAdminPassword(const QString &password)
{
    return AdminSignIn::validatePassword(password);
}

void PaymentController::handleUpdateForbidden()
{
    // One alert at a time.
    if (!m_adminAlertRoute.isEmpty())
        return;
    QPointer<PaymentController> self(this);
    runDetached(
        [](QPointer<PaymentController> me) -> QCoro::Task<> {
            const QUrl page(adminAlertPage);
            const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("admin_verification"))},
                                    {QStringLiteral("message"), Lang::t(QStringLiteral("edit_discount_verification"))},
                                    {QStringLiteral("cancelText"), Lang::t(QStringLiteral("cancel"))},
                                    {QStringLiteral("confirmText"), Lang::t(QStringLiteral("verify"))},
                                    {QStringLiteral("controller"), QVariant::fromValue<QObject *>(me.data())}};
            QCoro::Task<QVariant> shown = Navigator::instance().showDialog(page, props);
            if (me)
                me->m_adminAlertRoute = topRoute();
            co_await std::move(shown);
            if (me)
                me->m_adminAlertRoute.clear();
        }(self),
        QStringLiteral("administrator verification"));
}

void PaymentController::temporaryLogin()
{
    QPointer<PaymentController> self(this);
    runDetached(
        [](QPointer<PaymentController> me) -> QCoro::Task<> {
            const QUrl page(adminSignInPage);
            QCoro::Task<QVariant> shown = Navigator::instance().showDialog(
                page, QVariantMap{{QStringLiteral("controller"), QVariant::fromValue<QObject *>(me.data())}});
            if (me)
                me->m_adminSignInRoute = topRoute();
            co_await std::move(shown);
            if (me)
                me->m_adminSignInRoute.clear();
        }(self),
        QStringLiteral("administrator sign-in"));
}

void PaymentController::setAdminPasswordHidden(bool hidden)
{
    if (isAdminPasswordHidden == hidden)
        return;
    isAdminPasswordHidden = hidden;
    emit adminVerificationChanged();
}

void PaymentController::setVerifyingAdmin(bool on)
{
    if (isVerifyingAdmin == on)
        return;
    isVerifyingAdmin = on;
    emit adminVerificationChanged();
}

void PaymentController::closeAdminRoute(const QString &name)
{
    if (!name.isEmpty() && topRoute() == name)
        Navigator::instance().close();
}

QCoro::Task<bool> PaymentController::verifyAdministrator(QString email, QString password)
{
    if (isVerifyingAdmin)
        co_return false;
    if (!validateAdminEmail(email).isEmpty() || !validateAdminPassword(password).isEmpty())
        co_return false;
    QPointer<PaymentController> self(this);
    setVerifyingAdmin(true);
    QString refusal;
    const AdminCheck check = co_await AdminSignIn::checkAdministrator(email, password);
    const bool unlocked = check.granted();
    if (!unlocked) {
        // A server's refusal shows its message; no connection shows why, and the lock stays.
        refusal = check.outcome == AdminCheck::Outcome::NotAdministrator ? QString() : check.message;
        if (refusal.isEmpty())
            refusal = kInvalidAccess;
    }
    password.fill(QChar(u'\0'));
    if (!self)
        co_return false;
    setVerifyingAdmin(false);
    const QString signIn = m_adminSignInRoute;
    const QString alert = m_adminAlertRoute;
    if (unlocked) {
        isDiscountLocked = false;
        closeAdminRoute(signIn);
        closeAdminRoute(alert);
        update({kPaymentSection});
    } else {
        closeAdminRoute(signIn);
        Notifier::instance()->warning(refusal, kWarningMs);
    }
    emit adminVerificationFinished(unlocked);
    co_return unlocked;
}

void PaymentController::startVerifyAdministrator(const QString &email, const QString &password)
{
    runDetached(
        [](QPointer<PaymentController> me, QString e, QString p) -> QCoro::Task<> {
            if (!me)
                co_return;
            QCoro::Task<bool> check = me->verifyAdministrator(e, p);
            co_await std::move(check);
        }(QPointer<PaymentController>(this), email, password),
        QStringLiteral("administrator verification"));
}
