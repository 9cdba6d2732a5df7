// The summary panel's operations around its rows: the controllers it reads, the order type and
// order name, the delete-all, the default customer and the shift checks of its buttons.
#include "modules/order/screens/summaryformat.h"
#include "modules/order/screens/summaryrows.h"

#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/json.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "ui/navigation/navigator.h"

#include <QJSEngine>
#include <QLoggingCategory>
#include <QUrl>

namespace {
Q_LOGGING_CATEGORY(lcSummary, "pos.order.summary", QtInfoMsg)

const QString kTable = QStringLiteral("Table");

// The stored shift's status; empty when none is stored.
QString storedShiftStatus()
{
    // A missing or unreadable status comes out as an empty string, which is then what the save and
    // pay rules are given.
    const QString stored = Preferences::instance()->getString(QStringLiteral("cashierManagement"));
    return Json::parseObject(stored.toUtf8()).value(QStringLiteral("status")).toString();
}

bool cashManagementOn()
{
    // Counts as off until the setting has been stored.
    return Preferences::instance()->getBool(QStringLiteral("setOpeningAndClosingBalance"), false);
}
} // namespace

const QString SummaryPanel::chooserPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ModalChooseOrderType.qml");
const QString SummaryPanel::nameDialogPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ModalOrderType.qml");
const QString SummaryPanel::reservationRoute = QStringLiteral("/reservation_view");

SummaryPanel::SummaryPanel(QObject *parent)
    : QObject(parent)
    , m_cart(OrdersController::to())
{
    // Called for their effect: the controllers must exist before the panel's QML reads them, so
    // the results are dropped.
    ContactsController::to();
    ProductDiscountController::to();
    m_dashboards = DashboardsController::to();
    // The rows are made when a list first reads them: a panel without a list pays nothing per
    // cart change.
    connect(m_cart, &OrdersController::orderSectionChanged, this, &SummaryPanel::choicesChanged);
    // The order types are a plain member of the cart with no signal of their own, so any cart
    // update makes QML read the choices again.
    connect(m_cart, &OrdersController::updated, this, &SummaryPanel::choicesChanged);
}

QObject *SummaryPanel::rows() const
{
    QObject *rows = Container::instance().findOrPut<SummaryRows>();
    // Stated explicitly so that the QML engine's garbage collector never deletes the list, which
    // C++ code keeps using.
    QJSEngine::setObjectOwnership(rows, QJSEngine::CppOwnership);
    return rows;
}

QStringList SummaryPanel::orderTypeChoices() const
{
    QStringList enabled;
    for (const TypeOrder &type : std::as_const(m_cart->orderTypes))
        enabled.append(type.name);
    return SummaryRules::offeredOrderTypes(enabled);
}

bool SummaryPanel::restaurant() const
{
    return Config::appKey() == Config::restaurantAppKey;
}

// Looks at the held-order flag twice, before and after the wait, because a held order can be
// loaded while the settings are being read.
void SummaryPanel::applyDefaultCustomer()
{
    // The cart is a parameter and not a capture: parameters are copied into the coroutine's frame,
    // while captures live in the lambda object, which is gone once this function returns and the
    // task may still be waiting.
    auto run = [](QPointer<OrdersController> cart) -> QCoro::Task<> {
        if (!cart || ContactsController::to()->isCustomerFromHeldOrder())
            co_return;
        try {
            co_await cart->checkSettingTransaction();
        } catch (const std::exception &e) {
            // Not fatal: the default customer is still looked up, from the settings as they stand.
            qCWarning(lcSummary) << "transaction settings not made sure of:" << e.what();
        }
        // A held order loaded meanwhile keeps its customer.
        if (!cart || ContactsController::to()->isCustomerFromHeldOrder())
            co_return;
        ContactsController::to()->getCustomerDataFromTransactionSetting();
    };
    runDetached(run(QPointer<OrdersController>(m_cart)), QStringLiteral("default customer"));
}

void SummaryPanel::chooseOrderType(const QString &code)
{
    runDetached(chooseOrderTypeTask(code), QStringLiteral("order type choice"));
}

// Takes the code by value, since the caller's string may be gone when the task resumes. After the
// wait it uses the guarded cart, static members and singletons, but no member of the panel, so the
// panel may be destroyed meanwhile.
QCoro::Task<> SummaryPanel::chooseOrderTypeTask(QString code)
{
    QPointer<OrdersController> cart(m_cart);
    // Changing the type of a filled cart empties it, hence the question first. A refusal returns
    // before anything has changed, with the old type still selected.
    if (!cart->summaryItems.isEmpty()) {
        const bool change = co_await cart->confirmChange();
        if (!cart || !change)
            co_return;
        cart->clearAllItems();
    }
    cart->onSelectedOrderItem(code);
    cart->neighbours().closeOpenDialog();
    const QString placeholder = SummaryRules::placeholderName(code);
    // Types with a placeholder name take it at once, and the dialog then asks for the real one.
    // The text field is cleared so that the placeholder does not appear as typed text.
    if (!placeholder.isEmpty()) {
        cart->orderNameController.clear();
        cart->orderName = placeholder;
        cart->update({QStringLiteral("order_section")});
        Navigator::instance().goDialog(QUrl(nameDialogPage));
        co_return;
    }
    if (code == u"reservation")
        Navigator::instance().go(reservationRoute);
    // The remaining types start without a name or a table, so what an earlier choice left behind
    // is wiped.
    cart->orderNameController.clear();
    cart->orderName.clear();
    cart->tableId.clear();
    cart->tableName.clear();
    // Shows the tables to choose from, unless they are already shown or the reservation page was
    // opened instead.
    if (cart->productView != kTable && code != u"reservation")
        cart->onChangedDropDownItem(kTable);
    cart->update({QStringLiteral("order_section")});
}

// An order that has a table is not named by hand: the tap leads to the table view, and the name
// dialog stays closed.
void SummaryPanel::openOrderName()
{
    const bool tableChosen = !m_cart->tableId.isEmpty() || !m_cart->tableName.isEmpty();
    if (tableChosen) {
        if (m_cart->productView != kTable)
            m_cart->onChangedDropDownItem(kTable);
        return;
    }
    // A name typed earlier is put back into the text field for editing. A placeholder is not, as
    // the user never entered it.
    if (!m_cart->orderName.isEmpty() && !SummaryRules::isPlaceholderName(m_cart->orderName)) {
        m_cart->orderNameController = m_cart->orderName;
        m_cart->update({QStringLiteral("order_section")});
    }
    Navigator::instance().goDialog(QUrl(nameDialogPage));
}

void SummaryPanel::deleteAll()
{
    m_cart->clearAllItems();
    ProductDiscountController::to()->clear();
}

void SummaryPanel::checkSave(bool fetchShift)
{
    runDetached(checkSaveTask(fetchShift), QStringLiteral("save check"));
}

// Ends in actionApproved or the cashier sheet, unless the read fails or the panel is gone by then.
QCoro::Task<> SummaryPanel::checkSaveTask(bool fetchShift)
{
    // The coroutine holds only a bare this, which does not keep the panel alive, so this pointer
    // tells after the wait whether members may still be used.
    QPointer<SummaryPanel> self(this);
    const bool cashManagement = cashManagementOn();
    QString status;
    // Without a dashboards controller the stored status is used, even if a fresh one was asked
    // for.
    if (fetchShift && m_dashboards) {
        QPointer<DashboardsController> dashboards = m_dashboards;
        // A failed read saves nothing; the failure is passed on to be logged.
        const QJsonObject shift = co_await dashboards->getSummaryCashier();
        status = shift.value(QStringLiteral("status")).toString();
    } else {
        status = storedShiftStatus();
    }
    if (!self)
        co_return;
    if (SummaryRules::saveAllowed(status, cashManagement))
        emit actionApproved(QStringLiteral("save"));
    else
        openCashierSheet();
}

// Decides from the stored shift alone and waits for nothing. Busy is therefore true just during
// this call: slots connected directly to actionApproved run while it is set, and it is cleared
// before returning.
void SummaryPanel::checkPay()
{
    const bool cashManagement = cashManagementOn();
    setBusy(true);
    if (SummaryRules::payStep(storedShiftStatus(), cashManagement) == SummaryRules::PayStep::Pay)
        emit actionApproved(QStringLiteral("pay"));
    else
        openCashierSheet();
    setBusy(false);
}

void SummaryPanel::openCashierSheet()
{
    // The guarded pointer turns null if the controller was destroyed, and it is then requested
    // again.
    DashboardsController *dashboards = m_dashboards ? m_dashboards.data() : DashboardsController::to();
    dashboards->handleModalCashier(true);
}

void SummaryPanel::setBusy(bool on)
{
    // Signals real changes only, so setting the same value twice does not make QML evaluate its
    // bindings again.
    if (m_busy == on)
        return;
    m_busy = on;
    emit busyChanged();
}
