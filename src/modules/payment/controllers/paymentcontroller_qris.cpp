#include "modules/payment/controllers/paymentcontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/payment/controllers/emailtemplate.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <cmath>
#include <stdexcept>

// The e-mailed receipt and the digital-payment page.

QCoro::Task<> PaymentController::sendReceiptEmail(SalesInvoice sale)
{
    const std::optional<Company> company = Company::stored();
    if (!company)
        throw std::runtime_error("no stored company for the receipt");
    if (Preferences::instance()->getString(QStringLiteral("access_token")).isEmpty())
        throw std::runtime_error("no session token for the receipt");
    runDetached(sendEmail(EmailTemplate::orderReceipt(sale, *company), sale), QStringLiteral("e-mail receipt"));
    co_return;
}

void PaymentController::startSendReceiptEmail()
{
    if (lastSale)
        runDetached(sendReceiptEmail(*lastSale), QStringLiteral("e-mail receipt"));
}

QCoro::Task<> PaymentController::sendEmail(QString html, SalesInvoice sale)
{
    QPointer<PaymentController> self(this);
    isSendingEmail = true;
    update({QStringLiteral("payment_section")});
    const QString sender = InstallSettings::instance().value(QStringLiteral("mail"), QStringLiteral("NO_REPLY_SENDER"));
    const QJsonObject body{{QStringLiteral("subject"), QStringLiteral("Order From ") + sale.customer.name},
                           {QStringLiteral("receiver"), receiptEmailField},
                           {QStringLiteral("sender"), QJsonObject{{QStringLiteral("email"), sender},
                                                                  {QStringLiteral("name"), QStringLiteral("NeltoVEMO")}}},
                           {QStringLiteral("message"), html}};
    std::exception_ptr failure;
    QString refusal;
    bool sent = false;
    try {
        co_await paymentRepository.sendEmail(body);
        sent = true;
    } catch (const ServerError &e) {
        refusal = e.error().message;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // Off on a lost connection too, so the send action comes back.
    isSendingEmail = false;
    if (sent)
        Notifier::instance()->success(Lang::t(QStringLiteral("Email has been sent")));
    else if (!failure)
        Notifier::instance()->warning(refusal);
    update({QStringLiteral("payment_section")});
    if (failure)
        std::rethrow_exception(failure);
}

// ---------------------------------------------------------------- the digital-payment page

namespace {

bool isTransfer(const QString &type)
{
    return type == QLatin1String("virtual_account") || type == QLatin1String("retail_outlet");
}

} // namespace

double PaymentController::totalWithFee(const SalesInvoice &sale)
{
    if (sale.payments.isEmpty())
        return 0;
    const double amount = sale.totalAmount;
    const std::optional<PaymentMethodCore> &method = sale.payments.first().paymentMethod;
    if (!method)
        return amount;
    const QString type = method->type.value_or(QString());
    if (!method->digitalPayment || !method->digitalPayment->provider.transactionTerm)
        return amount;
    const TransactionTerm &terms = *method->digitalPayment->provider.transactionTerm;
    if (isTransfer(type))
        return amount + Json::number(terms.termFor(type).toObject(), "charge_amount");
    return amount + amount * Json::number(terms.termFor(QStringLiteral("qris")).toObject(), "charge_rate") / 100.0;
}

double PaymentController::calculateTotalWithFee(const QVariantMap &sale)
{
    return totalWithFee(SalesInvoice::fromJson(QJsonObject::fromVariantMap(sale)));
}

QString PaymentController::countdownText() const
{
    QString expired;
    if (!qrisSale.payments.isEmpty() && qrisSale.payments.first().paymentMethod)
        expired = qrisSale.payments.first().paymentMethod->expired;
    QDateTime expiry = QDateTime::fromString(expired, Qt::ISODateWithMs);
    if (!expiry.isValid())
        expiry = QDateTime::fromString(expired, Qt::ISODate);
    if (!expiry.isValid())
        return QString();
    expiry = expiry.toLocalTime();
    expiry.setTime(QTime(expiry.time().hour(), expiry.time().minute(), expiry.time().second()));
    // Once the expiry has passed the countdown rests at zero.
    const qint64 remaining = std::max<qint64>(0, Clock::instance()->now().msecsTo(expiry));
    const qint64 hours = remaining / 3'600'000;
    const qint64 minutes = remaining / 60'000 % 60;
    const qint64 seconds = remaining / 1000 % 60;
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(QString::number(hours), Lang::t(QStringLiteral("hour")), QStringLiteral("%1").arg(minutes, 2, 10, QChar(u'0')),
             Lang::t(QStringLiteral("minutes")), QStringLiteral("%1").arg(seconds, 2, 10, QChar(u'0')),
             Lang::t(QStringLiteral("second")));
}

void PaymentController::startCountdown()
{
    const quint64 generation = ++countdownGeneration;
    QPointer<PaymentController> self(this);
    Clock::instance()->singleShot(1000, this, [self, generation] {
        if (!self || self->countdownGeneration != generation)
            return;
        emit self->countdownTick();
        self->startCountdown();
        // startCountdown moved the generation on; the tick chain stays this one.
    });
}

void PaymentController::stopCountdown()
{
    ++countdownGeneration;
}

void PaymentController::copyAccountNumber()
{
    QString number;
    if (!qrisSale.payments.isEmpty() && qrisSale.payments.first().paymentMethod)
        number = qrisSale.payments.first().paymentMethod->accountNumber;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(number);
    Notifier::instance()->info(Lang::t(QStringLiteral("copied")), 2000);
}

QCoro::Task<> PaymentController::checkPaymentStatus()
{
    QPointer<PaymentController> self(this);
    isCheckingPayment = true;
    update({QStringLiteral("payment_section")});
    const QString id = qrisSale.id;
    SalesInvoice server;
    try {
        server = co_await paymentRepository.checkSalesInvoiceById(id);
    } catch (...) {
        if (self) {
            isCheckingPayment = false;
            update({QStringLiteral("payment_section")});
        }
        throw;
    }
    if (!self)
        co_return;
    isCheckingPayment = false;
    update({QStringLiteral("payment_section")});
    if (server.paymentStatus != QLatin1String("paid")) {
        Notifier::instance()->warning(QStringLiteral("Transaksi belum lunas"), 1300);
        co_return;
    }

    const bool hasLabelPrinter = checkAvailablePrinter();
    SuccessState state;
    state.kind = SuccessKind::Qris;
    state.sale = server;
    state.landscape = Device::instance()->landscape();
    success = state;
    // The dialog's print actions print the server's copy.
    lastSale = server;
    const QVariantMap properties = successProperties(state, std::floor(total), 0.0, hasLabelPrinter);
    const QUrl page = successPage(state);
    const QVariant result = co_await Navigator::instance().showDialog(page, properties);
    if (!self)
        co_return;
    // The preview reopens checkout's own dialog, whose closing ends checkout.
    if (result.toString() == QLatin1String("transaksi"))
        co_return;
    if (success.kind == SuccessKind::Qris && success.newTransaction && ordersController) {
        OrdersController *orders = ordersController;
        // Checkout is left whether or not the settings could be read again.
        try {
            co_await orders->getPrefs();
        } catch (const std::exception &e) {
            qWarning() << "order settings after a digital payment:" << e.what();
        }
        if (!self)
            co_return;
    }
    co_await backTransaction();
}

void PaymentController::startCheckPaymentStatus()
{
    if (isCheckingPayment)
        return;
    runDetached(checkPaymentStatus(), QStringLiteral("digital payment status"));
}
