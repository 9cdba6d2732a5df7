#include "modules/payment/controllers/paymentcontroller.h"

#include "core/clock.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"

#include <QJsonObject>
#include <QPointer>
#include <QtMath>
#include <algorithm>

// The payment-line editors: what a dialog opens with, the capped amount fields, the three writes
// and the arrow keys over quick cash and card-terminal methods.

namespace {

// The method a line names by id; empty when the line has no method or the method no id.
QString methodIdOf(const QVariantMap &line)
{
    const QVariantMap method = line.value(QStringLiteral("payment_method")).toMap();
    return method.value(QStringLiteral("id")).toString();
}

QString methodIdOf(const PaymentOrders &line)
{
    return line.paymentMethod && line.paymentMethod->id ? *line.paymentMethod->id : QString();
}

// A written line (cash, card terminal, other): paid now, rate 1, no currency or channel.
PaymentOrders newLine(const PaymentMethodCore &method, bool withBankAccount, double amount,
                      const QString &description)
{
    PaymentOrders line;
    line.isCash = true;
    if (method.account && !GFunction::isNullBlank(method.account->id))
        line.account = AccountItems{method.account->id, method.account->name};
    PaymentMethodCore kept;
    kept.id = method.id;
    kept.name = method.name;
    kept.type = method.type;
    if (withBankAccount)
        kept.bankAccount = method.bankAccount;
    line.paymentMethod = kept;
    line.inputType = QString();
    line.exchangeRate = 1;
    line.amountOrigin = amount;
    line.description = description;
    line.imageUrl = QString();
    return line;
}

// The lines less those the write replaces: the changed line's method, or, for a new line (or one
// without a method id), the lines without one.
QList<PaymentOrders> replaced(const QList<PaymentOrders> &lines, const QVariantMap &changed, PaymentOrders added)
{
    const QString id = methodIdOf(changed);
    QList<PaymentOrders> out;
    out.reserve(lines.size() + 1);
    for (const PaymentOrders &line : lines)
        if (methodIdOf(line) != id)
            out.append(line);
    out.append(std::move(added));
    return out;
}

} // namespace

QCoro::Task<> PaymentController::runScreenStartUp(bool desktop)
{
    QPointer<PaymentController> self(this);
    isReceivable = false;
    screenReady = false;
    screenSteps = 0;
    ProductDiscountController *engine = ProductDiscountController::to();
    if (desktop) {
        isDiscountLocked = ordersController && ordersController->isAuthenticatedDiscount;
        engine->getActiveDiscountsDetached();
    }
    Clock::instance()->singleShot(250, this, [this] {
        onInit();
        screenStepRan();
    });
    co_await startUp();
    if (!self)
        co_return;
    // A promotion claimed on the order screen is this checkout's final discount.
    engine->resumePaymentPromo();
    Clock::instance()->singleShot(800, this, [this] { recalculate(); });
    if (desktop) {
        setTypePayment(QStringLiteral("cash"));
        clearPaymentLines();
    }
    emit screenStarted();
    screenStepRan();
}

// Keys typed while the screen starts wait for it: the cart's lines (the second onInit) and the
// cash choice (the reads) both decide what a typed amount and the pay key mean.
void PaymentController::screenStepRan()
{
    if (++screenSteps != 2)
        return;
    screenReady = true;
    update({QStringLiteral("payment_section")});
}

void PaymentController::startScreen(bool desktop)
{
    runDetached(runScreenStartUp(desktop), QStringLiteral("checkout start-up"));
}

QVariantMap PaymentController::prefill(const QString &type, const QVariantMap &line) const
{
    QVariantMap out{{QStringLiteral("chosenMethod"), QVariant()},
                    {QStringLiteral("edcReference"), QString()},
                    {QStringLiteral("edcValue"), 0.0},
                    {QStringLiteral("otherValue"), 0.0},
                    {QStringLiteral("amountText"), QString()},
                    {QStringLiteral("edcAmountText"), QString()},
                    {QStringLiteral("edcReferenceText"), QString()}};
    if (line.isEmpty()) {
        if (type == QLatin1String("other")) {
            const double due = qAbs(totalDeficient());
            out[QStringLiteral("otherValue")] = due;
            out[QStringLiteral("amountText")] = GFunction::formatCurrencyWithoutSymbol(due);
        }
        return out;
    }
    const QVariantMap method = line.value(QStringLiteral("payment_method")).toMap();
    if (!method.isEmpty()) {
        // A save rebuilds the account the line holds, whatever the method record carries.
        QVariantMap chosen = method;
        const QVariantMap account = line.value(QStringLiteral("account")).toMap();
        chosen[QStringLiteral("account")] = account.isEmpty()
            ? QVariant()
            : QVariant(QVariantMap{{QStringLiteral("id"), account.value(QStringLiteral("id"))},
                                   {QStringLiteral("name"), account.value(QStringLiteral("name"))}});
        out[QStringLiteral("chosenMethod")] = chosen;
    }
    const double amount = line.value(QStringLiteral("amount_origin")).toDouble();
    if (type == QLatin1String("edc")) {
        const QString reference = line.value(QStringLiteral("description")).toString();
        out[QStringLiteral("edcReference")] = reference;
        out[QStringLiteral("edcValue")] = amount;
        out[QStringLiteral("edcAmountText")] = GFunction::formatCurrencyWithoutSymbol(amount);
        out[QStringLiteral("edcReferenceText")] = reference;
    } else {
        out[QStringLiteral("otherValue")] = amount;
        out[QStringLiteral("amountText")] = GFunction::formatCurrencyWithoutSymbol(amount);
    }
    return out;
}

QString PaymentController::formatAmount(const QString &oldText, const QString &newText) const
{
    return GFunction::inputFormatterCurrencyAndDecimal(EditValue::caretAtEnd(oldText), EditValue::caretAtEnd(newText))
        .text;
}

QString PaymentController::capAmount(const QString &oldText, const QString &newText, double deficient) const
{
    if (newText.isEmpty())
        return newText;
    const QString plain = QString(newText).remove(u'.');
    // A plain number only: a decimal comma, a sign or a blank is refused like a letter.
    bool ok = !plain.isEmpty() && std::all_of(plain.cbegin(), plain.cend(), [](QChar c) { return c.isDigit(); });
    const double value = ok ? plain.toDouble(&ok) : 0;
    if (!ok || value > qAbs(deficient))
        return oldText;
    return formatAmount(oldText, newText);
}

double PaymentController::amountOf(const QString &text) const
{
    if (GFunction::isNullBlank(text))
        return 0;
    return GFunction::commaToDot(text).toDouble();
}

void PaymentController::handleAddCashMethod(double cashValue)
{
    cashTendered = 0;
    cashPayment.reset();
    update({QStringLiteral("payment_section")});

    // What the card-terminal and other lines leave due, with no cash line counted.
    const double remaining = qAbs(totalDeficient());
    const double amount = cashValue > remaining ? remaining : cashValue;
    PaymentOrders line;
    if (const std::optional<PaymentMethodCore> method = cashMethod()) {
        line = newLine(*method, false, amount, QString());
    } else {
        line.isCash = true;
        line.amountOrigin = amount;
    }
    cashTendered = cashValue;
    cashPayment = line;
    update({QStringLiteral("payment_section")});
}

bool PaymentController::handleAddEdcMethod(const QVariantMap &method, const QString &reference, double amount,
                                           const QVariantMap &line)
{
    if (method.isEmpty())
        return false;
    const PaymentMethodCore chosen = PaymentMethodCore::fromJson(QJsonObject::fromVariantMap(method));
    edcPayments = replaced(edcPayments, line, newLine(chosen, true, amount, reference));
    update({QStringLiteral("payment_section")});
    return true;
}

bool PaymentController::handleAddOtherMethod(const QVariantMap &method, double amount, const QVariantMap &line)
{
    if (method.isEmpty())
        return false;
    const PaymentMethodCore chosen = PaymentMethodCore::fromJson(QJsonObject::fromVariantMap(method));
    otherPayments = replaced(otherPayments, line, newLine(chosen, false, amount, QString()));
    update({QStringLiteral("payment_section")});
    return true;
}

QString PaymentController::handleTitle(const QString &type)
{
    if (type == QLatin1String("edc") || type == QLatin1String("qris"))
        return type.toUpper();
    QStringList words = QString(type).replace(u'_', u' ').split(u' ', Qt::SkipEmptyParts);
    for (QString &word : words)
        word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(u' ');
}

void PaymentController::highlightNextItemCash(int count)
{
    if (highlightedQuickCash < count - 1) {
        ++highlightedQuickCash;
        update({QStringLiteral("payment_section")});
    }
}

void PaymentController::highlightPreviousItemCash()
{
    if (highlightedQuickCash > 0) {
        --highlightedQuickCash;
        update({QStringLiteral("payment_section")});
    }
}

void PaymentController::highlightNextItemEdc(int count)
{
    if (highlightedEdc < count - 1) {
        ++highlightedEdc;
        update({QStringLiteral("payment_section")});
    }
}

void PaymentController::highlightPreviousItemEdc()
{
    if (highlightedEdc > 0) {
        --highlightedEdc;
        update({QStringLiteral("payment_section")});
    }
}
