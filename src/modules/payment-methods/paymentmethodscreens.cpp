/*
 * Connects the payment-method screens to the shared PaymentMethodController: user actions become
 * controller calls, and rows become headings, fee lines and outlet names. It holds no list or form
 * state itself, so each call fetches the controller anew. Before a form opens, the controller's
 * selection has to be set or cleared, because the later save reads it to tell an edit from a new
 * method.
 */
#include "modules/payment-methods/paymentmethodscreens.h"

#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "modules/payment-methods/controllers/paymentmethodcontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QPointer>
#include <QQmlEngine>

PaymentMethodScreens::PaymentMethodScreens(QObject *parent)
    : QObject(parent)
{
}

PaymentMethodController *PaymentMethodScreens::controller() const
{
    PaymentMethodController *c = PaymentMethodController::to();
    // The container owns it; handed to QML without a parent it would otherwise be the engine's.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

// The raw pointer is enough here because it is used only to start get, before the first
// suspension; get guards itself afterwards.
QCoro::Task<> PaymentMethodScreens::getFirstPage(PaymentMethodController *controller)
{
    QueryParam param;
    param.page = 1;
    param.perPage = 10;
    co_await controller->get(param);
}

void PaymentMethodScreens::listShown()
{
    PaymentMethodController *c = controller();
    // Runs detached, so the digital payments start loading without waiting for this page.
    runDetached(getFirstPage(c), QStringLiteral("the payment methods"));
    c->startInitialDigitalPayment();
}

void PaymentMethodScreens::refresh()
{
    QPointer<PaymentMethodController> c(controller());
    // The pointer is passed as a parameter, not captured: a coroutine keeps its parameters, while
    // captures would die with the temporary lambda at the end of this statement. Unlike listShown,
    // the two loads run one after the other, and a failed first page skips the second.
    runDetached([](QPointer<PaymentMethodController> c) -> QCoro::Task<> {
        PaymentMethodController *raw = c.data();
        co_await getFirstPage(raw);
        if (c)
            co_await c->initialDigitalPayment();
    }(c), QStringLiteral("the payment methods' refresh"));
}

void PaymentMethodScreens::loadMoreIfDue()
{
    PaymentMethodController *c = controller();
    // The list asks for nothing more once its rows reach the count, a next link notwithstanding.
    if (c->paymentMethods().results.size() >= c->paymentMethods().count)
        return;
    // startLoadMore itself ignores the call when a page is already loading or no next link exists,
    // so frequent scroll events do no harm.
    c->startLoadMore();
}

void PaymentMethodScreens::openFormAndReload(const QString &route)
{
    runDetached(controller()->openFormAndReload(route), QStringLiteral("a payment-method form"));
}

void PaymentMethodScreens::openAddForm(const QString &type)
{
    // An id left from an earlier row would make the card-terminal save edit that row instead of
    // adding a method.
    controller()->setSelectedMethodId(QString());
    openFormAndReload(type == u"edc" ? Routes::paymentMethodPaymentEdcForm : Routes::paymentMethodUploadQrCode);
}

void PaymentMethodScreens::rowTapped(const QString &id)
{
    PaymentMethodController *c = controller();
    const PaymentMethodCore *method = c->rowOf(id);
    if (!method)
        return;
    const QString type = method->type.value_or(QString()).toLower();
    if (type == u"edc") {
        c->setSelectedMethodId(id);
        // A row with an account fills the form from its own data; without one, the row's name
        // serves as the search text for a suggested bank.
        if (method->bankAccount)
            c->setValueOf(id);
        else
            c->startInitialBank(method->name.value_or(QString()));
        // No reload is started here: a saved edit reaches the list through
        // changePaymentMethodStatus. The other form's save doesn't touch the row, so that branch
        // below uses openFormAndReload.
        Navigator::instance().go(Routes::paymentMethodPaymentEdcForm);
    } else if (type == u"other") {
        c->setDetailPaymentMethodOf(id);
        openFormAndReload(Routes::paymentMethodUploadQrCode);
    }
}

void PaymentMethodScreens::switchToggled(const QString &id, bool value)
{
    // The returned route can be dropped, as onSwitchTapped has already opened the form itself.
    controller()->onSwitchTapped(id, value);
}

// Gives the heading to show above a row, or nothing when the row continues its predecessor's
// group. For the types "edc", "EDC", "other" the results are "edc", "" and "other". Rows of one
// type have to stand together, or the heading appears again.
QString PaymentMethodScreens::groupTypeAt(const QVariantList &rows, int index)
{
    if (index < 0 || index >= rows.size())
        return {};
    const QString type = rows.at(index).toMap().value(QStringLiteral("type")).toString();
    if (type.isEmpty())
        return {};
    if (index == 0)
        return type;
    const QString previous = rows.at(index - 1).toMap().value(QStringLiteral("type")).toString();
    return type.toUpper() == previous.toUpper() ? QString() : type;
}

QString PaymentMethodScreens::headingText(const QString &type)
{
    // "virtual_account" becomes "VIRTUAL ACCOUNT".
    return type.toUpper().replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString PaymentMethodScreens::feeLine(const QString &type) const
{
    const PaymentMethodController *c = controller();
    if (c->digitalPayments().results.isEmpty())
        return {};
    // The first digital payment's provider supplies the terms for whichever type is asked about.
    const std::optional<TransactionTerm> &terms = c->digitalPayments().results.first().provider.transactionTerm;
    if (!terms)
        return {};
    const auto formatted = [](const JsonNumber &amount) {
        return GFunction::moneyText(amount.toDouble());
    };
    const QString prefix = QStringLiteral("Biaya layananan ");
    // Only this type shows a percentage and a maximum; the two below show a fixed amount. A type
    // without terms of its own falls through to the empty string.
    if (type == u"qris" && terms->qris)
        return prefix + terms->qris->chargeRate.toJson().toVariant().toString()
               + QStringLiteral("% per transaksi, Nilai transaksi maksimal ") + formatted(terms->qris->maxAmount);
    if (type == u"virtual_account" && terms->virtualAccount)
        return prefix + formatted(terms->virtualAccount->chargeAmount);
    if (type == u"retail_outlet" && terms->retailOutlet)
        return prefix + formatted(terms->retailOutlet->chargeAmount);
    return {};
}

QString PaymentMethodScreens::showDepartmentNames(const QVariantMap &method)
{
    QStringList names;
    for (const QVariant &outlet : method.value(QStringLiteral("restricted_departments")).toList())
        names << outlet.toMap().value(QStringLiteral("name")).toString();
    return names.join(QStringLiteral(", "));
}
