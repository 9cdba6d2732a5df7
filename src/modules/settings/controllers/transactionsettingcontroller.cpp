/*
 * Loads, edits and saves the transaction settings of the stored outlet. get() fills m_state from
 * the server or the stored outlet and from the local setting rows; until it has succeeded, saves
 * are refused. Device and outlet choices change m_state and go through saveTransaction(), which
 * sends the rows to the server when online, writes them locally, stores the outlet and then takes
 * the snapshot m_saved. A refusal by the server brings that snapshot back. Company settings go
 * straight to the server through sendCompanyChange() instead, and the confirmed values of three of
 * them are kept for putting back.
 */
#include "modules/settings/controllers/transactionsettingcontroller.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/http/http.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/settings/controllers/transactionsettingsload.h"
#include "platform/camera.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"

#include <QCoroSignal>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QVariantMap>
#include <stdexcept>

namespace {
namespace Load = TransactionSettingsLoad;
using Load::decodeTruth;
using Load::kOutlet;
const QString kAlertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

// The text a switch has in the setting rows; get() turns it back into a bool with decodeTruth().
QString truth(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Empty text, broken JSON and JSON that is not an object all throw here. get() catches this and
// marks the load as failed, which keeps saves blocked.
Outlet decodeOutlet(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        throw std::runtime_error("no current outlet stored");
    return Outlet::fromJson(doc.object());
}

// Builds the properties for kAlertPage. The three arguments are translation keys, not finished
// texts, and the dialog is marked as not dismissible, so it is meant to end with one of its two
// buttons.
QVariantMap alert(const QString &message, const QString &cancel, const QString &confirm)
{
    return {{QStringLiteral("title"), Lang::t(QStringLiteral("attention"))},
            {QStringLiteral("message"), Lang::t(message)},
            {QStringLiteral("cancelText"), Lang::t(cancel)},
            {QStringLiteral("confirmText"), Lang::t(confirm)},
            {QStringLiteral("dismissible"), false}};
}
} // namespace

// The same seven keys, in the same order, as the rows buildSettings() writes on any device.
const QStringList TransactionSettingController::phoneKeys{
    QStringLiteral("barcode_transaction"), QStringLiteral("select_customer"), QStringLiteral("customer"),
    QStringLiteral("customer_name"),       QStringLiteral("warehouse"),       QStringLiteral("warehouse_name"),
    QStringLiteral("use_nelRefNumber")};
// Built from phoneKeys, so it must stay below it: statics in one source file are initialised from
// top to bottom, and above it the list would be joined to an empty one.
const QStringList TransactionSettingController::desktopKeys =
    TransactionSettingController::phoneKeys
    + QStringList{QStringLiteral("new_row"), QStringLiteral("authenticated_discount"), QStringLiteral("authenticated_price")};
const QString TransactionSettingController::taxSheetPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Accounting/TaxListBuilder.qml");
const QString TransactionSettingController::accountSheetPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/Accounting/AccountsListBuilder.qml");
const QString TransactionSettingController::warehouseSheetPage =
    QStringLiteral("qrc:/qt/qml/NeltoPos/Accounting/WarehouseListBuilder.qml");

namespace {
// One page address shared by the whole process. The static lives inside the function, so it is
// created at the first call and can be set during start-up, whatever the order of other statics.
// It is returned by reference so that the setter can assign to it.
QUrl &customerSheet()
{
    static QUrl page;
    return page;
}
} // namespace

// Sets the picker for all controllers, those already created included, because
// openCustomerTypeSheet() reads the address at each opening. With an empty address it logs a
// warning and opens nothing.
void TransactionSettingController::setCustomerSheetPage(const QUrl &page)
{
    customerSheet() = page;
}

QUrl TransactionSettingController::customerSheetPage()
{
    return customerSheet();
}

TransactionSettingController::TransactionSettingController(QObject *parent)
    : QObject(parent)
{
    // Gives the snapshot the stored outlet text from the start, before the first takeSnapshot()
    // fills in the rest.
    m_saved.storedOutlet = Preferences::instance()->getString(kOutlet);
}

bool TransactionSettingController::isDesktop()
{
    return PlatformType::isDesktop();
}

bool TransactionSettingController::isRestaurant()
{
    return Config::appKey() == Config::restaurantAppKey;
}

bool TransactionSettingController::online() const
{
    return ConnectivityController::to()->isConnected();
}

void TransactionSettingController::checkConnectivity()
{
    if (online())
        return;
    // The action only closes the bar; the HTTP layer's own warning opens the system settings.
    Notifier::instance()->warning(Lang::t(QStringLiteral("no_connection")), 5000,
                                  Notifier::Action{Lang::t(QStringLiteral("open_setting")), [] {}});
}

// ---- load -------------------------------------------------------------------------------------

QCoro::Task<> TransactionSettingController::get()
{
    // The page may be closed while a request runs, which destroys the controller. The QPointer
    // then turns null, so it is tested after each co_await before a member is touched; the
    // coroutine's own locals stay valid either way.
    QPointer<TransactionSettingController> self(this);
    const QString stored = Preferences::instance()->getString(kOutlet);
    // Read once and kept: a connection that comes or goes during the load does not change which
    // branch runs or whether the rows are written further down.
    const bool isOnline = online();
    // While this is false, saveOnce() and storeOutlet() do nothing, so a change made during the
    // load cannot write half-read values over the stored ones.
    m_loaded = false;
    m_loadFailed = false;
    m_loadError.clear();
    // Tells the getInfo methods that they run inside a load and must leave the spinner on when
    // they finish.
    m_getRunning = true;
    QString failure;
    try {
        if (isOnline) {
            m_isLoading = true;
            emit changed();
            // Online, the stored outlet supplies just the id to ask for. Without a stored outlet
            // this throws before any request is sent.
            const Outlet storedOutlet = decodeOutlet(stored);
            const QString id = storedOutlet.id;
            Outlet read = co_await outlets()->getOutletSetting(id);
            if (!self)
                co_return;
            m_outlet = read;
            // The company settings are read one after another, and an exception from any of them
            // ends the whole load as failed, even though the outlet itself has arrived.
            co_await getInfoToleranceReservation();
            if (!self)
                co_return;
            co_await getInfoNegativeStock();
            if (!self)
                co_return;
            co_await getInfoFinalDiscount();
            if (!self)
                co_return;
            co_await getInfoReceivable();
            if (!self)
                co_return;
        } else {
            // Offline, the stored copy stands in for the server's outlet, and the company settings
            // are not read at all.
            m_outlet = decodeOutlet(stored);
        }
        // An outlet without a setting leaves the outlet setting and its three texts in m_state as
        // they were.
        if (m_outlet->setting) {
            m_state.outletSetting = *m_outlet->setting;
            const Load::FieldTexts texts = Load::fieldTexts(m_state.outletSetting);
            m_state.taxText = texts.tax;
            m_state.serviceChargeAccountText = texts.serviceAccount;
            m_state.serviceChargeRateText = texts.serviceRate;
        }
        m_outletFields.clear();
        // The outlet's extra fields are kept in the controller because buildSettings() writes back
        // those it has no value of its own for.
        m_outletFields = Load::otherFields(*m_outlet);
        // Written before the rows are read below, so that online the outlet's values are the ones
        // read back. Offline the rows stay as the last save left them.
        if (isOnline) {
            for (const TransactionSetting &s : std::as_const(m_outletFields))
                DBProvider::db().settingTransactionSave(s);
        }
        m_localSettings = DBProvider::db().settingTransactionGet();
        // Looks a row up by key. Where no row exists, the if around the lookup skips the
        // assignment and the field in m_state keeps its present value.
        auto value = [this](const QString &key) { return GFunction::getArrayByKey(m_localSettings, key); };
        if (const auto s = value(QStringLiteral("barcode_transaction")))
            m_state.isBarcodeDefault = decodeTruth(s->value);
        if (isDesktop()) {
            if (const auto s = value(QStringLiteral("new_row")))
                m_state.isAddNewRow = decodeTruth(s->value);
            if (const auto s = value(QStringLiteral("authenticated_discount")))
                m_state.isAuthenticatedDiscount = decodeTruth(s->value);
            if (const auto s = value(QStringLiteral("authenticated_price")))
                m_state.isAuthenticatedPrice = decodeTruth(s->value);
        }
        if (const auto s = value(QStringLiteral("warehouse"))) {
            // Starts from an empty record so that nothing of a formerly chosen warehouse remains
            // beside the new id. If the name row is missing, the name comes from a default row.
            m_state.selectedWarehouse = Warehouse{};
            m_state.selectedWarehouse.id = s->value;
            m_state.selectedWarehouse.name = value(QStringLiteral("warehouse_name")).value_or(TransactionSetting{}).value;
        }
        if (const auto s = value(QStringLiteral("customer"))) {
            m_state.selectedCustomer = Contact{};
            m_state.selectedCustomer.id = s->value;
            m_state.selectedCustomer.name = value(QStringLiteral("customer_name")).value_or(TransactionSetting{}).value;
        }
        if (const auto s = value(QStringLiteral("select_customer")))
            m_state.isSelectCustomer = decodeTruth(s->value);
    } catch (...) {
        failure = failureText(std::current_exception());
        // The text also serves as the flag for failure: m_loaded is set from failure.isEmpty()
        // below. An exception with no text would otherwise count as a successful load and open the
        // way for saves.
        if (failure.isEmpty())
            failure = QStringLiteral("load failed");
        qCWarning(lcApp).noquote() << "transaction settings: load failed:" << failure;
    }
    if (!self)
        co_return;
    // Reset after success and failure alike, once the controller is known to exist; otherwise a
    // later getInfoNegativeStock() or getInfoReceivable() would leave the spinner on.
    m_getRunning = false;
    m_isLoading = false;
    m_loaded = failure.isEmpty();
    m_loadFailed = !m_loaded;
    m_loadError = failure;
    // The loaded values become the state that a refused save goes back to.
    takeSnapshot();
    emit changed();
}

void TransactionSettingController::load()
{
    runDetached(get(), QStringLiteral("transaction settings load"));
}

// Reads the two tolerances in turn. An answer without a value leaves the text on the page
// unchanged, while an exception passes through to get() and fails the load.
QCoro::Task<> TransactionSettingController::getInfoToleranceReservation()
{
    QPointer<TransactionSettingController> self(this);
    const std::optional<QString> after = co_await Load::readTolerance(m_repository, Load::kToleranceAfter);
    if (!self)
        co_return;
    if (after)
        m_toleranceAfterText = *after;
    const std::optional<QString> before = co_await Load::readTolerance(m_repository, Load::kToleranceBefore);
    if (!self)
        co_return;
    if (before)
        m_toleranceBeforeText = *before;
}

// The exception is held back until the spinner and the signal are dealt with, then thrown again so
// that get() still sees the failure.
QCoro::Task<> TransactionSettingController::getInfoNegativeStock()
{
    QPointer<TransactionSettingController> self(this);
    std::exception_ptr failure;
    try {
        const bool on = co_await Load::readNegativeStock(m_repository);
        if (!self)
            co_return;
        // The shown and the confirmed value start out equal. Later the switch changes just the
        // shown one, and a refused save copies the confirmed one back.
        m_isAllowNegativeStock = on;
        m_confirmedNegativeStock = on;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoading = m_getRunning; // inside a load the page keeps its spinner until the load ends
    emit settingTransactionSwitch();
    if (failure)
        std::rethrow_exception(failure);
}

// Has no handler of its own: if the read throws, both the shown and the confirmed kind keep their
// old values and no signal is sent from here.
QCoro::Task<> TransactionSettingController::getInfoFinalDiscount()
{
    QPointer<TransactionSettingController> self(this);
    const QString kind = co_await Load::readFinalDiscount(m_repository);
    if (!self)
        co_return;
    m_finalDiscount = kind;
    m_confirmedFinalDiscount = m_finalDiscount;
    emit settingTransactionSwitch();
}

QCoro::Task<> TransactionSettingController::getInfoReceivable()
{
    QPointer<TransactionSettingController> self(this);
    // Turns the spinner on for a call made outside a load. There m_getRunning is false, so the
    // assignment below turns it off again; inside get() it is true and the spinner stays.
    m_isLoading = true;
    std::exception_ptr failure;
    try {
        const bool on = co_await Load::readReceivable(m_repository);
        if (!self)
            co_return;
        m_isAllowReceivable = on;
        m_confirmedReceivable = on;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_isLoading = m_getRunning; // inside a load the page keeps its spinner until the load ends
    emit settingTransactionSwitch();
    if (failure)
        std::rethrow_exception(failure);
}

// ---- save -------------------------------------------------------------------------------------

QList<TransactionSetting> TransactionSettingController::buildSettings() const
{
    // The controller's own values come first and so take precedence over outlet fields with the
    // same key. The last row is written as false whatever the outlet carries.
    QList<TransactionSetting> out{
        {QStringLiteral("barcode_transaction"), truth(m_state.isBarcodeDefault)},
        {QStringLiteral("select_customer"), truth(m_state.isSelectCustomer)},
        {QStringLiteral("customer"), m_state.selectedCustomer.id},
        {QStringLiteral("customer_name"), m_state.selectedCustomer.name},
        {QStringLiteral("warehouse"), m_state.selectedWarehouse.id},
        {QStringLiteral("warehouse_name"), m_state.selectedWarehouse.name},
        {QStringLiteral("use_nelRefNumber"), QStringLiteral("false")},
    };
    if (isDesktop()) {
        out.append({QStringLiteral("new_row"), truth(m_state.isAddNewRow)});
        out.append({QStringLiteral("authenticated_discount"), truth(m_state.isAuthenticatedDiscount)});
        out.append({QStringLiteral("authenticated_price"), truth(m_state.isAuthenticatedPrice)});
    }
    QSet<QString> keys;
    for (const TransactionSetting &s : out)
        keys.insert(s.key);
    // Appends the outlet fields whose key is not in the list yet, and of two fields with the same
    // key keeps the first. For example, on a phone an outlet field "new_row" passes through with
    // the outlet's value, while on a desktop the row from m_state has taken the key already.
    for (const TransactionSetting &f : m_outletFields) {
        if (keys.contains(f.key))
            continue;
        keys.insert(f.key);
        out.append(f);
    }
    return out;
}

// Lets one save run at a time and merges the requests that come in meanwhile. If three changes
// arrive during a running save, they set the same flag, so one further pass saves them together.
// All callers, the waiting ones included, resume after the last pass.
QCoro::Task<> TransactionSettingController::saveTransaction()
{
    QPointer<TransactionSettingController> self(this);
    m_saveWanted = true;
    if (m_saving) {
        // The running save picks this change up when it ends.
        co_await qCoro(this, &TransactionSettingController::savesSettled);
        co_return;
    }
    m_saving = true;
    // The pointer is tested first because the condition is read again after a suspension, when the
    // controller and its flag may be gone.
    while (self && m_saveWanted) {
        // Cleared before the pass, not after it: a change made while saveOnce() waits for the
        // server sets the flag again and gets its own pass.
        m_saveWanted = false;
        co_await saveOnce();
    }
    if (!self)
        co_return;
    m_saving = false;
    emit savesSettled();
}

void TransactionSettingController::startSaveTransaction()
{
    runDetached(saveTransaction(), QStringLiteral("transaction settings save"));
}

// One pass of the save: server first if online, then the local rows, then the stored outlet, then
// the snapshot. Offline the server step is left out and the rest runs the same way.
QCoro::Task<> TransactionSettingController::saveOnce()
{
    QPointer<TransactionSettingController> self(this);
    if (!m_loaded) {
        // Starting values over a half-read outlet would overwrite the stored settings.
        qCWarning(lcApp) << "transaction settings: not saved, nothing loaded yet";
        co_return;
    }
    m_savedSettings = buildSettings();
    // A local copy, so the server, the database and the stored outlet's other fields receive the
    // same list even if m_state changes during the request.
    const QList<TransactionSetting> settings = m_savedSettings;
    try {
        if (online()) {
            std::exception_ptr failure;
            try {
                co_await repository()->saveSettingTransaction(settings);
            } catch (...) {
                failure = std::current_exception();
            }
            if (!self)
                co_return;
            // The server's refusal undoes the change everywhere it already shows: in m_state, in
            // the stored text and in m_outlet. Nothing has been written to the rows at this point.
            if (failure) {
                qCWarning(lcApp) << "transaction settings: save refused:" << failureText(failure);
                Notifier::instance()->warning(failureText(failure));
                const State back = m_saved;
                m_state = back;
                // storeOutlet() may have written the refused setting to the preferences before
                // this save began, so the earlier text has to be put back as well.
                Preferences::instance()->setString(kOutlet, back.storedOutlet);
                if (m_outlet)
                    m_outlet->setting = back.outletSetting;
                m_saveWanted = false; // the changes made meanwhile were put back too
                emit changed();
                co_return;
            }
        }
        std::optional<QString> storedOutlet;
        if (m_outlet) {
            // A tax or service charge that is switched off is emptied before it is stored. As this
            // happens in m_state itself, switching it on again starts without the former choice.
            if (!m_state.outletSetting.isUseTax)
                m_state.outletSetting.tax = Tax{};
            if (!m_state.outletSetting.isUseServiceCharge)
                m_state.outletSetting.serviceCharge = ServiceCharge{};
            // A new record is filled field by field, and its other fields come from the rows
            // alone. The rows already include what the outlet brought along, so copying m_outlet's
            // other fields too would double them. An outlet field not assigned here stays at its
            // default.
            Outlet saved;
            saved.id = m_outlet->id;
            saved.name = m_outlet->name;
            saved.code = m_outlet->code;
            saved.reason = m_outlet->reason;
            saved.selected = m_outlet->selected;
            saved.addresses = m_outlet->addresses;
            saved.phones = m_outlet->phones;
            saved.emails = m_outlet->emails;
            saved.setting = m_state.outletSetting;
            for (const TransactionSetting &s : settings)
                saved.otherFields.append(OtherFields{QString(), QString(), s.key, s.value});
            // Turned into text before the database is touched, so an exception here leaves the
            // rows unwritten.
            storedOutlet = QString::fromUtf8(QJsonDocument(saved.toJson()).toJson(QJsonDocument::Compact));
        }
        // The rows go in one transaction, and the stored outlet follows only once they are in:
        // a failed write leaves both as they were.
        DBProvider::db().inTransaction([&settings] {
            for (const TransactionSetting &s : settings)
                DBProvider::db().settingTransactionSave(s);
        });
        if (storedOutlet)
            Preferences::instance()->setString(kOutlet, *storedOutlet);
        // Must follow the write to the preferences, because the snapshot reads the stored outlet
        // text from there.
        takeSnapshot();
    } catch (const std::exception &e) {
        qCWarning(lcApp) << "transaction settings: save failed:" << e.what();
    }
}

// Remembers the state that saveOnce() returns to when the server refuses. The stored text is set
// after the copy, since the assignment of m_state would overwrite it.
void TransactionSettingController::takeSnapshot()
{
    m_saved = m_state;
    m_saved.storedOutlet = Preferences::instance()->getString(kOutlet);
}

// Writes the outlet with the current setting to the preferences at once, without waiting for the
// server. Does nothing before a successful load, when m_outlet may be missing or stale.
void TransactionSettingController::storeOutlet()
{
    if (!m_outlet || !m_loaded)
        return;
    m_outlet->setting = m_state.outletSetting;
    Preferences::instance()->setString(kOutlet, QString::fromUtf8(QJsonDocument(m_outlet->toJson()).toJson(QJsonDocument::Compact)));
}

// Changes one entry of the outlet setting by its JSON name: the setting is turned into JSON, the
// entry replaced, and the result read back. If value is null or undefined, data is used instead,
// which is how chooseTax() and chooseAccount() pass whole records.
void TransactionSettingController::setOrderTypes(const QString &key, const QJsonValue &value, const QJsonValue &data)
{
    QJsonObject map = m_state.outletSetting.toJson();
    const QJsonValue v = (value.isNull() || value.isUndefined()) ? data : value;
    // These two names are not entries of their own but parts of the "service_charge" object. For
    // example, "service_charge_rate" with 5 sets service_charge.rate to 5 and leaves
    // service_charge.account as it was.
    if (key == u"service_charge_account" || key == u"service_charge_rate") {
        QJsonObject charge = map.value(QStringLiteral("service_charge")).toObject();
        charge.insert(key == u"service_charge_account" ? QStringLiteral("account") : QStringLiteral("rate"), v);
        map.insert(QStringLiteral("service_charge"), charge);
    } else {
        map.insert(key, v);
    }
    try {
        // If reading throws, the assignment does not take place: the old setting stays, and
        // nothing is stored or saved.
        m_state.outletSetting = Setting::fromJson(map);
    } catch (const std::exception &e) {
        qCWarning(lcApp) << "transaction settings: bad value for" << key << e.what();
        return;
    }
    checkDefaultValue();
}

// An invalid or null QVariant becomes a JSON null here, which setOrderTypes() treats as no value
// given.
void TransactionSettingController::setOrderType(const QString &key, const QVariant &value)
{
    setOrderTypes(key, QJsonValue::fromVariant(value));
}

// The common end of a change to the outlet setting: besides keeping one order type on, it stores
// the outlet, tells the page and starts the save. With take-away, free table, delivery and
// reservation all off, dine-in is switched back on, even if it was the one just switched off.
void TransactionSettingController::checkDefaultValue()
{
    Setting &s = m_state.outletSetting;
    if (!s.takeAway && !s.freeTable && !s.delivery && !s.reservation)
        s.dineIn = true; // one order type stays offered
    storeOutlet();
    emit changed();
    startSaveTransaction();
}

// Gives the setting under its JSON names, the ones setOrderType() takes. The service charge
// appears as a nested map, though it is changed through two flat names.
QVariantMap TransactionSettingController::outletSettingVariant() const
{
    return m_state.outletSetting.toJson().toVariantMap();
}

// ---- pickers ----------------------------------------------------------------------------------

QCoro::Task<> TransactionSettingController::openTaxSheet()
{
    // A dialog closed without a choice yields no map or an empty one, and then nothing changes.
    // The address and the properties are locals, so they live as long as the dialog is awaited.
    QPointer<TransactionSettingController> self(this);
    const QUrl page(taxSheetPage);
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("select_tax"))}};
    const QVariant chosen = co_await Navigator::instance().showDialog(page, props);
    if (self && chosen.canConvert<QVariantMap>() && !chosen.toMap().isEmpty())
        chooseTax(chosen.toMap());
}

QCoro::Task<> TransactionSettingController::openAccountSheet()
{
    QPointer<TransactionSettingController> self(this);
    const QUrl page(accountSheetPage);
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("select_account"))}};
    const QVariant chosen = co_await Navigator::instance().showDialog(page, props);
    if (self && chosen.canConvert<QVariantMap>() && !chosen.toMap().isEmpty())
        chooseAccount(chosen.toMap());
}

void TransactionSettingController::chooseTax(const QVariantMap &tax)
{
    const QJsonObject json = QJsonObject::fromVariantMap(tax);
    // Set before setOrderTypes(), which sends changed() and starts the save, so the page and the
    // snapshot get the new text together with the new tax.
    m_state.taxText = Load::taxText(Tax::fromJson(json));
    setOrderTypes(QStringLiteral("tax"), QJsonValue(), json);
}

void TransactionSettingController::chooseAccount(const QVariantMap &account)
{
    const QJsonObject json = QJsonObject::fromVariantMap(account);
    // The text comes from the record itself; without a "name" string it is empty.
    m_state.serviceChargeAccountText = json.value(QStringLiteral("name")).toString();
    setOrderTypes(QStringLiteral("service_charge_account"), QJsonValue(), json);
}

void TransactionSettingController::startTaxSheet()
{
    runDetached(openTaxSheet(), QStringLiteral("tax sheet"));
}

void TransactionSettingController::startAccountSheet()
{
    runDetached(openAccountSheet(), QStringLiteral("account sheet"));
}

QCoro::Task<> TransactionSettingController::openCustomerTypeSheet()
{
    const QUrl page = customerSheetPage();
    if (page.isEmpty()) {
        qCWarning(lcApp) << "transaction settings: no customer picker installed";
        co_return;
    }
    QPointer<TransactionSettingController> self(this);
    // The title is joined from two separately translated words.
    const QVariantMap props{{QStringLiteral("title"), Lang::t(QStringLiteral("select")) + u' ' + Lang::t(QStringLiteral("customer"))}};
    const QVariant chosen = co_await Navigator::instance().showDialog(page, props);
    // Awaited, so this task ends when the choice has been through its save, not when the dialog
    // closes.
    if (self && chosen.canConvert<QVariantMap>() && !chosen.toMap().isEmpty())
        co_await selectContact(chosen.toMap());
}

QCoro::Task<> TransactionSettingController::openWarehouseTypeSheet()
{
    QPointer<TransactionSettingController> self(this);
    const QUrl page(warehouseSheetPage);
    const QVariant chosen = co_await Navigator::instance().showDialog(page, {});
    if (self && chosen.canConvert<QVariantMap>() && !chosen.toMap().isEmpty())
        co_await selectWarehouse(chosen.toMap());
}

void TransactionSettingController::startCustomerSheet()
{
    runDetached(openCustomerTypeSheet(), QStringLiteral("customer sheet"));
}

void TransactionSettingController::startWarehouseSheet()
{
    runDetached(openWarehouseTypeSheet(), QStringLiteral("warehouse sheet"));
}

// Takes just the id and the name from the record; they are what the rows "customer" and
// "customer_name" hold.
QCoro::Task<> TransactionSettingController::selectContact(QVariantMap contact)
{
    chooseCustomerRecord(contact.value(QStringLiteral("id")).toString(), contact.value(QStringLiteral("name")).toString());
    co_await saveTransaction();
}

// Saves the choice first and then downloads again. Before a successful load the save is refused,
// so the method stops there and starts no download.
QCoro::Task<> TransactionSettingController::selectWarehouse(QVariantMap warehouse)
{
    QPointer<TransactionSettingController> self(this);
    chooseWarehouseRecord(warehouse.value(QStringLiteral("id")).toString(), warehouse.value(QStringLiteral("name")).toString());
    co_await saveTransaction();
    if (!self || !m_loaded)
        co_return;
    // Cleared before the download begins, so the products already count as not fully synced when
    // Sync::onlineFirst() starts.
    Preferences::instance()->setBool(QStringLiteral("isProductSyncComplete"), false);
    try {
        co_await Sync::onlineFirst();
    } catch (...) {
        // The choice is saved; the download's own rows show what failed.
        qCWarning(lcApp).noquote() << "transaction settings: download after the warehouse choice:"
                                   << failureText(std::current_exception());
    }
}

// ---- typed entries ----------------------------------------------------------------------------

std::optional<double> TransactionSettingController::readRate(const QString &text)
{
    // Accepts a comma or a point as the decimal sign and allows one at most: "12,5" gives 12.5,
    // "1,000.5" gives nothing. A minus sign, an exponent or a space inside gives nothing either.
    // There is no upper limit here; filterRate() applies the one of 100.
    QString t = text.trimmed();
    t.replace(u',', u'.');
    if (t.isEmpty() || t == u"." || t.count(u'.') > 1)
        return std::nullopt;
    for (const QChar c : std::as_const(t)) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.')
            return std::nullopt;
    }
    // A bare point at either end is completed or dropped before the conversion: ".5" becomes "0.5"
    // and "5." becomes "5".
    if (t.startsWith(u'.'))
        t.prepend(u'0');
    if (t.endsWith(u'.'))
        t.chop(1);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// Decides what the entry field holds after a keystroke: the new text if it can stand, else the
// previous one. Empty text is allowed so that the field can be cleared. "12," passes as typed,
// while "100.5" and " 5" are turned back.
QString TransactionSettingController::filterRate(const QString &previous, const QString &next) const
{
    if (next.isEmpty())
        return next;
    const std::optional<double> v = readRate(next);
    if (!v || *v > 100 || next.trimmed() != next)
        return previous;
    // Nothing above 100 is allowed, so a decimal sign after 100 is dropped at once.
    if (next == u"100." || next == u"100,")
        return QStringLiteral("100");
    return next;
}

// The typed text shows immediately, but the rate is stored and saved after the delay. The delayed
// step works on its own copy of the text and checks that the controller still exists.
void TransactionSettingController::editServiceChargeRate(const QString &text)
{
    m_state.serviceChargeRateText = text;
    emit changed();
    QPointer<TransactionSettingController> self(this);
    m_rateDebounce.run([self, text] {
        if (!self)
            return;
        const std::optional<double> rate = readRate(text);
        if (!rate)
            return; // an empty or unreadable entry leaves the stored rate
        self->setOrderTypes(QStringLiteral("service_charge_rate"), *rate);
    });
}

// Accepts plain digits: "15" gives 15, while "-5", "+5" and "1.5" give nothing. A number too large
// for qint64, such as 9223372036854775808, makes the conversion fail and gives nothing as well.
std::optional<qint64> TransactionSettingController::readMinutes(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// Shows the text at once and saves it after a delay. Any kind other than "before" or "after" is
// ignored.
void TransactionSettingController::editTolerance(const QString &kind, const QString &text)
{
    if (kind == u"before")
        setToleranceBeforeText(text);
    else if (kind == u"after")
        setToleranceAfterText(text);
    else
        return;
    QPointer<TransactionSettingController> self(this);
    // The two fields have separate timers, so typing in one does not drop the save still pending
    // for the other.
    Debouncer &timer = kind == u"before" ? m_toleranceBeforeDebounce : m_toleranceAfterDebounce;
    timer.run([self, kind, text] {
        if (self)
            self->startToleranceSave(kind, text);
    });
}

// Saves without the delay. The empty job takes the place of the pending one, so the same text is
// not sent a second time later.
void TransactionSettingController::submitTolerance(const QString &kind, const QString &text)
{
    // Checked before the timer is chosen, because the choice below would take any other kind for
    // "after".
    if (kind != u"before" && kind != u"after")
        return;
    // The pending save of the same text is not needed any more.
    Debouncer &timer = kind == u"before" ? m_toleranceBeforeDebounce : m_toleranceAfterDebounce;
    timer.run([] {});
    startToleranceSave(kind, text);
}

// ---- device switches --------------------------------------------------------------------------

QCoro::Task<> TransactionSettingController::switchBarcodeDefault(bool on)
{
    QPointer<TransactionSettingController> self(this);
    // Switching off needs neither a camera nor a question and is saved directly.
    if (!on) {
        m_state.isBarcodeDefault = false;
        emit changed();
        co_await saveTransaction();
        co_return;
    }
    const PlatformCamera *camera = PlatformCamera::instance();
    // Without a camera the switch is not changed and nothing is saved; the alert's answer is not
    // used.
    if (!camera || !camera->hasCamera()) {
        const QUrl page(kAlertPage);
        const QVariantMap props = alert(QStringLiteral("camera_not_found"), QStringLiteral("cancel"), QStringLiteral("re_scan"));
        co_await Navigator::instance().showDialog(page, props);
        co_return;
    }
    // Shown as on while the question is open and taken back if the answer is not true.
    m_state.isBarcodeDefault = true;
    emit changed();
    const QUrl page(kAlertPage);
    const QVariantMap props = alert(QStringLiteral("barcode_warning"), QStringLiteral("cancel"), QStringLiteral("Ok"));
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    if (!self)
        co_return;
    if (!answer.toBool()) {
        m_state.isBarcodeDefault = false;
        emit changed();
    }
    // Runs for both answers. If another change was saved while the question was open, the row went
    // out as true, and after a refusal this save corrects it.
    co_await saveTransaction();
}

// The page shows the new value before the save ends; if the server refuses, saveOnce() restores
// the snapshot and signals again.
QCoro::Task<> TransactionSettingController::switchIsAddNewRow(bool on)
{
    m_state.isAddNewRow = on;
    emit changed();
    co_await saveTransaction();
}

QCoro::Task<> TransactionSettingController::switchIsAuthenticatedDiscount(bool on)
{
    m_state.isAuthenticatedDiscount = on;
    emit changed();
    co_await saveTransaction();
}

QCoro::Task<> TransactionSettingController::switchIsAuthenticatedPrice(bool on)
{
    m_state.isAuthenticatedPrice = on;
    emit changed();
    co_await saveTransaction();
}

// The names are the keys of the setting rows, and they also label the detached tasks. An unknown
// name does nothing.
void TransactionSettingController::startSwitch(const QString &name, bool on)
{
    if (name == u"barcode_transaction")
        runDetached(switchBarcodeDefault(on), name);
    else if (name == u"new_row")
        runDetached(switchIsAddNewRow(on), name);
    else if (name == u"authenticated_discount")
        runDetached(switchIsAuthenticatedDiscount(on), name);
    else if (name == u"authenticated_price")
        runDetached(switchIsAuthenticatedPrice(on), name);
}

// Changes the state and the page but starts no save; the value is written with the next
// saveTransaction().
void TransactionSettingController::selectCustomerSwitch(bool on)
{
    m_state.isSelectCustomer = on;
    emit changed();
}

// Starts no save by itself. selectContact() calls it through chooseCustomerRecord() and saves
// afterwards.
void TransactionSettingController::chooseCustomer(const Contact &customer)
{
    m_state.selectedCustomer = customer;
    emit changed();
}

// As with the customer, saving is left to the caller; selectWarehouse() does it.
void TransactionSettingController::chooseWarehouse(const Warehouse &warehouse)
{
    m_state.selectedWarehouse = warehouse;
    emit changed();
}

// Builds a record with just the id and name, the two parts that are saved, and leaves its other
// fields at their defaults.
void TransactionSettingController::chooseCustomerRecord(const QString &id, const QString &name)
{
    Contact c;
    c.id = id;
    c.name = name;
    chooseCustomer(c);
}

void TransactionSettingController::chooseWarehouseRecord(const QString &id, const QString &name)
{
    Warehouse w;
    w.id = id;
    w.name = name;
    chooseWarehouse(w);
}

// ---- company settings -------------------------------------------------------------------------

void TransactionSettingController::setFinalDicount(const QString &kind)
{
    // Must be set before the task starts, because changeFinalDiscount() takes the kind to send
    // from this member.
    m_finalDiscount = kind;
    runDetached(changeFinalDiscount(), QStringLiteral("final discount save"));
    emit settingTransactionSwitch();
}

// Sends one change of the company settings. If it is refused while the controller exists, the user
// is warned, putBack restores the shown value, and the exception is thrown again so that the
// caller's lines after co_await, which confirm the new value, are skipped.
QCoro::Task<> TransactionSettingController::sendCompanyChange(CompaniesController::CompanyChanges changes,
                                                             std::function<void()> putBack)
{
    QPointer<TransactionSettingController> self(this);
    std::exception_ptr failure;
    try {
        co_await CompaniesController::to().updateCompanyData(changes);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !self)
        co_return;
    // A refused change is stored nowhere: say so once and show the setting as it is.
    Notifier::instance()->warning(failureText(failure));
    // Runs after the check of self because the callers' functions use the controller through a
    // plain this pointer.
    putBack();
    emit settingTransactionSwitch();
    std::rethrow_exception(failure);
}

QCoro::Task<> TransactionSettingController::changeFinalDiscount()
{
    // Company settings are kept on the server only; a page that never loaded shows none of them.
    if (!online() || !m_loaded)
        co_return;
    QPointer<TransactionSettingController> self(this);
    // Copied before the request: if the user picks another kind while it runs, the confirmed value
    // still becomes the one that was sent.
    const QString kind = m_finalDiscount;
    CompaniesController::CompanyChanges changes;
    changes.finalDiscount = kind;
    co_await sendCompanyChange(changes, [this] { m_finalDiscount = m_confirmedFinalDiscount; });
    Preferences::instance()->setString(QStringLiteral("finalDiscount"), kind);
    if (self)
        m_confirmedFinalDiscount = kind;
}

// Changes just the switch on the page. The value reaches the server through
// startCompanySave("stock"), which has to come after this call because the save reads the member.
void TransactionSettingController::changeAllowNegativeStock(bool on)
{
    m_isAllowNegativeStock = on;
    emit settingTransactionSwitch();
}

QCoro::Task<> TransactionSettingController::saveAllowNegativeStock()
{
    // Company settings are kept on the server only; a page that never loaded shows none of them.
    if (!online() || !m_loaded)
        co_return;
    QPointer<TransactionSettingController> self(this);
    const bool on = m_isAllowNegativeStock;
    CompaniesController::CompanyChanges changes;
    // The switch travels as the text "1" or "0", not as a bool.
    changes.stock = on ? QStringLiteral("1") : QStringLiteral("0");
    co_await sendCompanyChange(changes, [this] { m_isAllowNegativeStock = m_confirmedNegativeStock; });
    if (self)
        m_confirmedNegativeStock = on;
}

// The counterpart for receivables: shown here, sent by startCompanySave("receivable").
void TransactionSettingController::onChangeAllowReceivable(bool on)
{
    m_isAllowReceivable = on;
    emit settingTransactionSwitch();
}

QCoro::Task<> TransactionSettingController::saveAllowReceivable()
{
    // Company settings are kept on the server only; a page that never loaded shows none of them.
    if (!online() || !m_loaded)
        co_return;
    QPointer<TransactionSettingController> self(this);
    const bool on = m_isAllowReceivable;
    CompaniesController::CompanyChanges changes;
    changes.receivable = on ? QStringLiteral("1") : QStringLiteral("0");
    co_await sendCompanyChange(changes, [this] { m_isAllowReceivable = m_confirmedReceivable; });
    if (self)
        m_confirmedReceivable = on;
}

// Carries no value: the saves read the switches as they stand at the call. An unknown name does
// nothing.
void TransactionSettingController::startCompanySave(const QString &what)
{
    if (what == u"stock")
        runDetached(saveAllowNegativeStock(), what);
    else if (what == u"receivable")
        runDetached(saveAllowReceivable(), what);
}

// Both the delayed and the immediate save of a tolerance come through here, so unreadable text is
// stopped in one place.
void TransactionSettingController::startToleranceSave(const QString &kind, const QString &minutes)
{
    const std::optional<qint64> value = readMinutes(minutes);
    if (!value)
        return; // not a whole number of minutes: nothing is sent
    runDetached(saveReservationTolerance(kind, *value), kind);
}

// Fills in the one tolerance that kind names and sends it; any other kind ends without a request.
QCoro::Task<> TransactionSettingController::saveReservationTolerance(QString kind, qint64 minutes)
{
    // Company settings are kept on the server only; a page that never loaded shows none of them.
    if (!online() || !m_loaded)
        co_return;
    CompaniesController::CompanyChanges changes;
    if (kind == u"after")
        changes.toleranceAfterReservation = minutes;
    else if (kind == u"before")
        changes.toleranceBeforeReservation = minutes;
    else
        co_return;
    // The function for putting back is empty because no confirmed tolerance is kept: after a
    // refusal the user is warned and the typed text stays.
    co_await sendCompanyChange(changes, [] {});
}

// Changes the shown text alone. The tax itself changes through chooseTax(), which sets the text
// and the setting together.
void TransactionSettingController::setTaxText(const QString &t)
{
    m_state.taxText = t;
    emit changed();
}
void TransactionSettingController::setServiceChargeAccountText(const QString &t)
{
    m_state.serviceChargeAccountText = t;
    emit changed();
}
// Shows a text without storing a rate; editServiceChargeRate() is the way that also leads to a
// save.
void TransactionSettingController::setServiceChargeRateText(const QString &t)
{
    m_state.serviceChargeRateText = t;
    emit changed();
}
// Shows the text and sends nothing; editTolerance() calls this first and starts the save later.
void TransactionSettingController::setToleranceAfterText(const QString &t)
{
    m_toleranceAfterText = t;
    emit changed();
}
void TransactionSettingController::setToleranceBeforeText(const QString &t)
{
    m_toleranceBeforeText = t;
    emit changed();
}
