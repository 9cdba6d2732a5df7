// The order type and the product-area view, floors and tables, the cashier shift, and leaving
// the order screen.
#include "modules/order/controllers/orderscontroller.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/repositories/tablemanagementrepositoy.h"
#include "ui/navigation/navigator.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>
#include <algorithm>

// Picks the default order type, fills the floor and table view, tracks whether the cashier shift
// is open, and decides what a back request does. The screen calls plain methods that hand a
// coroutine to runDetached; the coroutines load through a repository, write the result to the
// controller's members and announce it with update(). They hold a QPointer to the controller and
// test it after a wait before touching a member again, since the controller can be destroyed
// meanwhile. Floors are loaded together with the tables of the selected floor. A shift read from
// the server is also written to the preferences, so it can be shown offline or before the next
// answer.
const QString OrdersController::cashierSheetPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/CloseCashier/ModalCashierManagement.qml");
const QString OrdersController::alertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

namespace {
// The last shift this device knows (the preference the shift reads and the shift sheet write);
// an empty one when none is stored.
CashierManagement storedShift()
{
    const QString stored = Preferences::instance()->getString(QStringLiteral("cashierManagement"));
    return stored.isEmpty() ? CashierManagement() : CashierManagement::fromJson(Json::parseObject(stored.toUtf8()));
}

// Callers pass language keys, which are translated here; an empty message is passed on as empty
// instead of being looked up. The first text goes to the cancel button and the second to the
// confirm button. Which button acts depends on the question: askLeave leaves on the first, askExit
// quits on the second.
QVariantMap alertProps(const QString &title, const QString &message, const QString &first, const QString &second)
{
    return {{QStringLiteral("title"), Lang::t(title)},
            {QStringLiteral("message"), message.isEmpty() ? QString() : Lang::t(message)},
            {QStringLiteral("cancelText"), Lang::t(first)},
            {QStringLiteral("confirmText"), Lang::t(second)}};
}

// Back with lines in the cart: the first button empties the cart and leaves, the second stays.
QCoro::Task<> askLeave(QPointer<OrdersController> cart)
{
    const QUrl page(OrdersController::alertPage);
    const QVariantMap props = alertProps(QStringLiteral("confirm_unsaved"), QStringLiteral("confirm_navigation"),
                                         QStringLiteral("leave_page"), QStringLiteral("stay_on_page"));
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    // Confirm means staying, so a true answer ends the call. An invalid answer would read as false
    // in toBool() and empty the cart, hence the separate check. The cart is tested because the
    // controller can go while the question is open.
    if (!cart || !answer.isValid() || answer.toBool())
        co_return;
    cart->clearAllItems();
    Navigator::instance().close();
}

QCoro::Task<> askExit()
{
    const QUrl page(OrdersController::alertPage);
    const QVariantMap props = alertProps(QStringLiteral("exit_confirmation"), QString(), QStringLiteral("stay_on_page"),
                                         QStringLiteral("exit"));
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    // An invalid answer reads as false here and so counts as staying; no separate check is needed
    // as in askLeave.
    if (answer.toBool() && PlatformType::isAndroid())
        QCoreApplication::quit();
}

QCoro::Task<> openCashierSheet(bool isClose)
{
    const QUrl page(OrdersController::cashierSheetPage);
    const QVariantMap props{{QStringLiteral("isClose"), isClose}};
    co_await Navigator::instance().showDialog(page, props);
}
} // namespace

// ---------------------------------------------------------------- order type and view

void OrdersController::initDefaultOrderType()
{
    auto enabled = [this](const char *name) {
        return std::any_of(orderTypes.cbegin(), orderTypes.cend(),
                           [name](const TypeOrder &t) { return t.name == QLatin1String(name); });
    };
    // The first enabled type wins, in the order tested here: with take_away and reservation
    // enabled the result is take_away, named "Take Away". dine_in and reservation leave orderName
    // as it was, and with none of the four enabled orderType is left too.
    if (!keepOrderType) {
        if (enabled("dine_in")) {
            orderType = QStringLiteral("dine_in");
        } else if (enabled("take_away")) {
            orderType = QStringLiteral("take_away");
            orderName = QStringLiteral("Take Away");
        } else if (enabled("free_table")) {
            orderType = QStringLiteral("free_table");
            orderName = QStringLiteral("Free Table");
        } else if (enabled("reservation")) {
            orderType = QStringLiteral("reservation");
        }
    }
    // The flag protects the current type for one call; clearing it lets the next call choose a
    // default again.
    keepOrderType = false;
}

// Returns whether a name was given. Blank text is refused and stays in the field, with the dialog
// left open. The trimming serves the test alone: " A1 " is stored with its spaces.
bool OrdersController::sendOrderType()
{
    const bool valid = !orderNameController.trimmed().isEmpty();
    if (valid) {
        orderName = orderNameController;
        orderNameController.clear();
        neighbours().closeOpenDialog();
    }
    update();
    return valid;
}

QStringList OrdersController::provideDropdownItems() const
{
    if (Config::appKey() == Config::restaurantAppKey)
        return viewChoices + QStringList{QStringLiteral("Table")};
    return viewChoices;
}

void OrdersController::onChangedDropDownItem(const QString &value)
{
    productView = value;
    // A QCoro task runs at once up to its first wait, so the load has already begun and set
    // isLoadingFloor before the update below.
    if (value == u"Table")
        runDetached(getFloorList(), QStringLiteral("floors"));
    update({QStringLiteral("order_section")});
}

// ---------------------------------------------------------------- floors and tables

QString OrdersController::floorLabel(const QString &name, qint64 tableCount)
{
    // A floor named Hall with 3 tables gives "Hall - 3 " followed by the translated word for
    // table.
    return name + QStringLiteral(" - ") + QString::number(tableCount) + QLatin1Char(' ') + Lang::t(QStringLiteral("table"));
}

// Loads the floors and, under the same loading flag, the tables of the selected floor. If either
// request fails, floorItems keeps its old entries and the failure is thrown on after the flag is
// reset.
QCoro::Task<> OrdersController::getFloorList()
{
    QPointer<OrdersController> self(this);
    isLoadingFloor = true;
    std::exception_ptr failure;
    try {
        TableManagementRepositoy repository;
        const Floors answer = co_await repository.getFloor(true);
        if (!self)
            co_return;
        const int floorNumber = selectedFloorNumber;
        co_await getTableList(floorNumber);
        if (!self)
            co_return;
        // The first floor of each code, in code order.
        QList<Floor> floors;
        for (const Floor &floor : answer.results) {
            const bool seen = std::any_of(floors.cbegin(), floors.cend(), [&floor](const Floor &f) { return f.code == floor.code; });
            if (!seen)
                floors.append(floor);
        }
        std::stable_sort(floors.begin(), floors.end(), [](const Floor &a, const Floor &b) { return a.code < b.code; });
        // Only a blank label is filled, so a floor picked earlier keeps its label on a reload.
        if (!floors.isEmpty() && selectedFloorLabel.trimmed().isEmpty())
            selectedFloorLabel = floorLabel(floors.first().name, floors.first().tableCount);
        QVariantList entries;
        for (const Floor &floor : floors) {
            // Code 2, name Hall and 3 tables give the value "2. Hall - 3 table".
            // onChangeFloorDropdown reads the code back from the part before ". ", so the
            // separator must stay the same in both places.
            entries.append(QVariantMap{
                {QStringLiteral("value"), QString::number(floor.code) + QStringLiteral(". ") + floorLabel(floor.name, floor.tableCount)},
                {QStringLiteral("code"), floor.code},
                {QStringLiteral("label"), floorLabel(floor.name, floor.tableCount)},
                {QStringLiteral("name"), floor.name + QStringLiteral(" - ")},
                {QStringLiteral("count"), QString::number(floor.tableCount) + QLatin1Char(' ') + Lang::t(QStringLiteral("table"))}});
        }
        floorItems = entries;
    } catch (...) {
        // Held until the steps below have run, so the loading flag is reset and the screen updated
        // on failure as well.
        failure = std::current_exception();
    }
    // With the controller gone there is no member left to reset, and a held failure is dropped
    // with it.
    if (!self)
        co_return;
    isLoadingFloor = false;
    update({QStringLiteral("order_section")});
    if (failure)
        std::rethrow_exception(failure);
}

// Empties both lists before the request, so a failed load leaves no tables of another floor
// behind. On success tables and tableSlots are filled together and have the same length.
QCoro::Task<> OrdersController::getTableList(int floorNumber)
{
    QPointer<OrdersController> self(this);
    tableSlots.clear();
    tables.clear();
    std::exception_ptr failure;
    try {
        TableManagementRepositoy repository;
        const Tables answer = co_await repository.get(floorNumber);
        if (!self)
            co_return;
        QList<Table> kept = answer.results;
        std::stable_sort(kept.begin(), kept.end(), [](const Table &a, const Table &b) { return a.name < b.name; });
        // The floor number is part of the request, yet the answer is filtered by it once more;
        // inactive tables are dropped in the same pass.
        kept.removeIf([floorNumber](const Table &t) { return t.floor.code != floorNumber || !t.isActive; });
        for (const Table &table : kept)
            tables.append(table.toJson());
        // A slot starts as the index of its table, so three tables give 0, 1, 2. This has to
        // follow the filling of tables, whose size it uses.
        for (int i = 0; i < tables.size(); ++i)
            tableSlots.append(i);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    update({QStringLiteral("order_section")});
    if (failure)
        std::rethrow_exception(failure);
}

// Key and value are taken by copy because the coroutine can outlive the caller's objects, such as
// the references startOnChangeFloorDropdown receives.
QCoro::Task<> OrdersController::onChangeFloorDropdown(QString key, QVariant value)
{
    // This key changes the label alone; no tables are loaded for it.
    if (key == u"selectedFloor") {
        selectedFloorLabel = value.toString();
        update({QStringLiteral("order_section")});
        co_return;
    }
    if (key != u"selectedFloorNumber") {
        update({QStringLiteral("order_section")});
        co_return;
    }
    // The tablet hands the entry's value ("2. Name - 3 table"), the desktop the code.
    const QString text = value.toString();
    // "2. Hall - 3 table" is cut to "2" and read as 2. A bare "2" has no separator, so section()
    // returns it whole. Text that is not a number gives 0.
    const int floorNumber = text.section(QStringLiteral(". "), 0, 0).trimmed().toInt();
    selectedFloorNumber = floorNumber;
    for (const QVariant &entry : floorItems) {
        const QVariantMap floor = entry.toMap();
        if (floor.value(QStringLiteral("code")).toInt() == floorNumber)
            selectedFloorLabel = floor.value(QStringLiteral("label")).toString();
    }
    // Shows the new label at once, before the wait for the tables.
    update({QStringLiteral("order_section")});
    co_await getTableList(floorNumber);
}

void OrdersController::startOnChangeFloorDropdown(const QString &key, const QVariant &value)
{
    runDetached(onChangeFloorDropdown(key, value), QStringLiteral("floor choice"));
}

QVariantList OrdersController::tableListVariant() const
{
    QVariantList out;
    for (const QJsonObject &table : tables)
        out.append(table.toVariantMap());
    return out;
}

// ---------------------------------------------------------------- cashier shift

void OrdersController::initCashierState()
{
    runDetached(refreshCashierState(), QStringLiteral("cashier state"));
}

QCoro::Task<> OrdersController::refreshCashierState()
{
    QPointer<OrdersController> self(this);
    std::exception_ptr failure;
    // Without a stored company no request is made, and the summary already in memory decides
    // whether the shift is open.
    if (Preferences::instance()->contains(QStringLiteral("company"))) {
        // The shift this device knows last stands until the server's answer, and when the read
        // fails (the network went between the probe and the answer, a server that stopped
        // answering). Left as it was, a shift opened just now would read as closed meanwhile and
        // the pay key would ask to open it again.
        if (const CashierManagement known = storedShift(); !known.status.isEmpty() || !known.id.isEmpty()) {
            isCashierOpen = known.status == u"on_process";
            update();
        }
        CashierManagement shift;
        try {
            shift = co_await getSummaryCashier();
        } catch (...) {
            failure = std::current_exception();
            // The stored shift replaces the missing answer so that isCashierOpen still gets a
            // value; the failure is thrown on after the screen has been updated.
            shift = storedShift();
        }
        if (!self)
            co_return;
        isCashierOpen = shift.status == u"on_process";
    } else {
        isCashierOpen = cashierSummary.status == u"on_process";
    }
    update();
    if (failure)
        std::rethrow_exception(failure);
}

// Returns the shift and keeps cashierSummary in step with it. Online, the server's answer replaces
// the summary and goes to the preferences, where storedShift finds it later. Offline, the summary
// in memory is used, or the stored one when memory holds neither id nor status.
QCoro::Task<CashierManagement> OrdersController::getSummaryCashier()
{
    QPointer<OrdersController> self(this);
    isLoadingCashier = true;
    update({QStringLiteral("modal_cashier_dashboard")});
    const bool online = co_await GFunction::checkConnectivity();
    if (!self) {
        CashierManagement none;
        co_return none;
    }
    if (online) {
        try {
            // This copy of the shared pointer keeps the repository alive until the request ends,
            // even if the controller is destroyed first.
            const std::shared_ptr<SettingCashierRepository> repository = settingCashierRepository;
            CashierManagement shift = co_await repository->getSummaryClosing();
            // The caller still gets the answer, but neither the summary nor the preferences are
            // written.
            if (!self)
                co_return shift;
            cashierSummary = shift;
            Preferences::instance()->setString(QStringLiteral("cashierManagement"), Json::compact(shift.toJson()));
        } catch (...) {
            // The throw skips the reset at the end of the method, so the loading flag is cleared
            // here too.
            if (self) {
                isLoadingCashier = false;
                update({QStringLiteral("modal_cashier_dashboard")});
            }
            throw;
        }
    } else if (cashierSummary.id.isEmpty() && cashierSummary.status.isEmpty()) {
        // Offline the last shift known to this device stands, not an empty one.
        cashierSummary = storedShift();
    }
    isLoadingCashier = false;
    update({QStringLiteral("modal_cashier_dashboard")});
    CashierManagement held = cashierSummary;
    co_return held;
}

// Loads the shift for the order screen under isLoading, next to the isLoadingCashier that
// getSummaryCashier handles itself. The overlay follows the preference after a successful read; a
// failure leaves showCashierOverlay as it was.
QCoro::Task<> OrdersController::getCashManagement()
{
    QPointer<OrdersController> self(this);
    isLoading = true;
    std::exception_ptr failure;
    try {
        const CashierManagement shift = co_await getSummaryCashier();
        if (!self)
            co_return;
        cashierSummary = shift;
        showCashierOverlay = Preferences::instance()->getBool(QStringLiteral("setOpeningAndClosingBalance"), false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    isLoading = false;
    update({QStringLiteral("order_section")});
    if (failure)
        std::rethrow_exception(failure);
}

void OrdersController::handleModalCashier(bool isClose)
{
    runDetached(openCashierSheet(isClose), QStringLiteral("cashier sheet"));
}

void OrdersController::clearOverlay()
{
    showCashierOverlay = false;
    update({QStringLiteral("order_section")});
}

// ---------------------------------------------------------------- leaving the order screen

bool OrdersController::onBack()
{
    // Returns true when the back request was dealt with here. On desktop nothing is done and the
    // result is false.
    if (PlatformType::isDesktop())
        return false;
    // Tested before the cart, so a screen opened from the list closes without a question even with
    // lines in it. An argument that is not a map reads as an empty one, and so as false.
    if (Navigator::instance().currentArgument().toMap().value(QStringLiteral("from_sales_order_list")).toBool()) {
        Navigator::instance().close();
        return true;
    }
    if (!summaryItems.isEmpty()) {
        runDetached(askLeave(QPointer<OrdersController>(this)), QStringLiteral("leave the order"));
        return true;
    }
    return onExitApp();
}

// Returns true as soon as the question is started, without waiting for its answer.
bool OrdersController::onExitApp()
{
    runDetached(askExit(), QStringLiteral("exit question"));
    return true;
}

void OrdersController::startGetFloorList()
{
    runDetached(getFloorList(), QStringLiteral("floors"));
}

void OrdersController::startGetCashManagement()
{
    runDetached(getCashManagement(), QStringLiteral("cash management"));
}
