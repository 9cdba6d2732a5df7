/*
 * Lets a supervisor approve an action on the cart, such as a price change. askForPrice sets the
 * row and price aside, verifyAdministrator has the cart's controller check the sign-in, and a
 * grant applies the price. cancel drops both the pending price and any answer still on its way.
 */
#include "modules/order/screens/supervisorcheck.h"

#include "core/detached.h"
#include "modules/account/adminsignin.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"

#include <QPointer>

namespace {
// Shared by all instances, so the choice outlasts a single SupervisorCheck.
bool g_passwordHidden = true;
}

SupervisorCheck::SupervisorCheck(QObject *parent)
    : QObject(parent)
{
}

bool SupervisorCheck::passwordHidden() const
{
    return g_passwordHidden;
}

void SupervisorCheck::setPasswordHidden(bool hidden)
{
    if (g_passwordHidden == hidden)
        return;
    g_passwordHidden = hidden;
    emit adminVerificationChanged();
}

QString SupervisorCheck::validateAdminEmail(const QString &email)
{
    return AdminSignIn::validateEmail(email);
}

QString SupervisorCheck::validateAdminPassword(const QString &password)
{
    return AdminSignIn::validatePassword(password);
}

void SupervisorCheck::askForPrice(int row, const QVariant &newValue)
{
    // A negative row means that no price is pending; a new request replaces the previous one.
    m_priceRow = row;
    m_price = newValue;
}

void SupervisorCheck::temporaryLogin()
{
    m_signingIn = true;
    emit adminVerificationChanged();
    emit signInRequested();
}

void SupervisorCheck::startVerifyAdministrator(const QString &email, const QString &password)
{
    runDetached(
        [](QCoro::Task<bool> check) -> QCoro::Task<> {
            // The outcome reaches QML through the approved and refused signals, so the result is
            // dropped.
            const bool done = co_await std::move(check);
            Q_UNUSED(done);
        }(verifyAdministrator(email, password)),
        QStringLiteral("administrator check"));
}

QCoro::Task<bool> SupervisorCheck::verifyAdministrator(QString email, QString password)
{
    // An empty validation message means valid input. One check runs at a time, and a second call
    // returns false without a signal.
    if (m_verifying || !validateAdminEmail(email).isEmpty() || !validateAdminPassword(password).isEmpty())
        co_return false;
    QPointer<SupervisorCheck> self(this);
    // Ties the answer to this attempt: started as 1, a cancel makes it 2, and the late answer no
    // longer matches.
    const int generation = ++m_generation;
    m_verifying = true;
    emit adminVerificationChanged();
    // A result that comes after the dialog closed acts on nothing, and says nothing.
    const auto wanted = [self, generation] { return self && self->m_generation == generation; };
    const bool granted = co_await OrdersController::to()->verifySupervisor(email, password, wanted);
    password.fill(QChar(u'\0'));
    if (!wanted())
        co_return false;
    m_verifying = false;
    emit adminVerificationChanged();
    if (!granted) {
        emit refused();
        co_return false;
    }
    m_signingIn = false;
    // Applied before approved is emitted, so that listeners find the price already handled.
    applyPrice();
    emit adminVerificationChanged();
    emit approved();
    co_return true;
}

void SupervisorCheck::applyPrice()
{
    if (m_priceRow < 0)
        return;
    const int row = m_priceRow;
    // Cleared first, so one approval applies the price once at most.
    m_priceRow = -1;
    OrdersController *cart = OrdersController::to();
    const QString plu = cart->grid()->row(row).value(QStringLiteral("plu")).toString();
    const QList<Product> found = cart->searchProductByCode(plu, true);
    if (!found.isEmpty())
        cart->setPriceItemDesktop(m_price, found.first(), row);
}

void SupervisorCheck::cancel()
{
    // Makes a running check's answer unwanted; the check itself is not stopped.
    ++m_generation;
    m_verifying = false;
    m_signingIn = false;
    if (m_priceRow >= 0) {
        m_priceRow = -1;
        // The row shows its line again, whose price never changed.
        OrdersController::to()->syncGrid();
    }
    emit adminVerificationChanged();
}
