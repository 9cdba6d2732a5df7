/*
 * Checks an administrator's credentials and, once accepted, deletes the sale held in m_sale.
 * Control runs from startVerifyAdministrator into verifyAndDelete, which signs in, deletes, starts
 * a list reload and only then emits deleted. The m_verifying flag spans the sign-in and turns away
 * a second submit meanwhile. This object may be destroyed during either wait, so its members are
 * touched again only after the QPointer check.
 */
#include "modules/sales-invoice/screens/invoicedeletecheck.h"

#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/account/adminsignin.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"

#include <QJsonObject>
#include <QPointer>

QString InvoiceDeleteCheck::validateAdminEmail(const QString &email)
{
    return AdminSignIn::validateEmail(email);
}

QString InvoiceDeleteCheck::validateAdminPassword(const QString &password)
{
    return AdminSignIn::validatePassword(password);
}

void InvoiceDeleteCheck::setVerifying(bool on)
{
    if (m_verifying == on)
        return;
    m_verifying = on;
    emit changed();
}

void InvoiceDeleteCheck::startVerifyAdministrator(const QString &email, const QString &password)
{
    // The task is passed as a parameter, not captured, so it lives in the wrapper's coroutine
    // frame until it finishes. The wrapper drops the bool.
    runDetached(
        [](QCoro::Task<bool> check) -> QCoro::Task<> { co_await std::move(check); }(verifyAndDelete(email, password)),
        QStringLiteral("administrator sign-in for a sale's deletion"));
}

QCoro::Task<bool> InvoiceDeleteCheck::verifyAndDelete(QString email, QString password)
{
    if (m_verifying || !validateAdminEmail(email).isEmpty() || !validateAdminPassword(password).isEmpty())
        co_return false;
    QPointer<InvoiceDeleteCheck> self(this);
    setVerifying(true);
    const AdminCheck check = co_await AdminSignIn::checkAdministrator(email, password);
    password.fill(QChar(u'\0'));
    if (!self)
        co_return false;
    setVerifying(false);
    switch (check.outcome) {
    case AdminCheck::Outcome::Administrator:
        break;
    // The sign-in worked but gives no right to delete, so refused is emitted and the sale is left
    // alone.
    case AdminCheck::Outcome::NotAdministrator:
        emit refused();
        Notifier::instance()->warning(QStringLiteral("Akses tidak valid"));
        co_return false;
    case AdminCheck::Outcome::Refused:
    case AdminCheck::Outcome::NoAnswer:
    case AdminCheck::Outcome::Dropped:
        // The dialog stays open, saying why.
        Notifier::instance()->warning(check.message.isEmpty() ? Lang::t(QStringLiteral("no_connection"))
                                                              : check.message);
        co_return false;
    }
    SalesInvoiceController *sales = SalesInvoiceController::to();
    const SalesInvoice sale = SalesInvoice::fromJson(QJsonObject::fromVariantMap(m_sale));
    QString failure;
    try {
        co_await sales->deleteSalesInvoice(sale);
    } catch (...) {
        // The exception can be read only inside the handler; its text is kept so that the check
        // for a destroyed object comes first.
        failure = failureText(std::current_exception());
    }
    if (!self)
        co_return false;
    if (!failure.isEmpty()) {
        Notifier::instance()->warning(failure);
        co_return false;
    }
    // Not awaited, so a slow or failed reload does not hold back deleted or the success notice.
    runDetached(sales->getAPI(SalesInvoiceController::firstPage()), QStringLiteral("sales list after a deletion"));
    emit deleted();
    Notifier::instance()->success(Lang::t(QStringLiteral("success")) + u' ' + Lang::t(QStringLiteral("delete")) + u' '
                                  + Lang::t(QStringLiteral("data")));
    co_return true;
}
