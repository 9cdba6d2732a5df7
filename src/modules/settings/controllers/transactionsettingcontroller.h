#pragma once

#include "modules/company/controllers/companiescontroller.h"
#include "modules/outlet/repositories/outletsrepository.h"
#include "modules/settings/repositories/transactionsettingrepository.h"
#include "records/contact/contact.h"
#include "records/outlet/outlet.h"
#include "records/settings/transactionsetting.h"
#include "records/warehouse/warehouse.h"
#include "core/gfunction/debouncer.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>

#include <memory>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

// The transaction settings page: the current outlet's order types, tax and service charge, the
// device's settings kept in the outlet's other fields and the local table, and five company
// settings. Every change is saved at once; saves run one at a time, a change made during one is
// saved after it with the newest state, and a refused save puts the screen and the stored outlet
// back as they were.
class TransactionSettingController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // The last load did not finish: nothing is shown or written until one does.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY changed)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool isRestaurant READ isRestaurant CONSTANT)
    Q_PROPERTY(QVariantMap outletSetting READ outletSettingVariant NOTIFY changed)
    Q_PROPERTY(QString finalDiscount READ finalDiscount NOTIFY settingTransactionSwitch)
    Q_PROPERTY(bool isAllowReceivable READ isAllowReceivable NOTIFY settingTransactionSwitch)
    Q_PROPERTY(bool isAllowNegativeStock READ isAllowNegativeStock NOTIFY settingTransactionSwitch)
    Q_PROPERTY(bool isSelectCustomer READ isSelectCustomer NOTIFY changed)
    Q_PROPERTY(QString selectedCustomerId READ selectedCustomerId NOTIFY changed)
    Q_PROPERTY(QString selectedCustomerName READ selectedCustomerName NOTIFY changed)
    Q_PROPERTY(QString selectedWarehouseId READ selectedWarehouseId NOTIFY changed)
    Q_PROPERTY(QString selectedWarehouseName READ selectedWarehouseName NOTIFY changed)
    Q_PROPERTY(bool isBarcodeDefault READ isBarcodeDefault NOTIFY changed)
    Q_PROPERTY(bool isAddNewRow READ isAddNewRow NOTIFY changed)
    Q_PROPERTY(bool isAuthenticatedDiscount READ isAuthenticatedDiscount NOTIFY changed)
    Q_PROPERTY(bool isAuthenticatedPrice READ isAuthenticatedPrice NOTIFY changed)
    Q_PROPERTY(QString taxText READ taxText WRITE setTaxText NOTIFY changed)
    Q_PROPERTY(QString serviceChargeAccountText READ serviceChargeAccountText WRITE setServiceChargeAccountText NOTIFY changed)
    Q_PROPERTY(QString serviceChargeRateText READ serviceChargeRateText WRITE setServiceChargeRateText NOTIFY changed)
    Q_PROPERTY(QString toleranceAfterText READ toleranceAfterText WRITE setToleranceAfterText NOTIFY changed)
    Q_PROPERTY(QString toleranceBeforeText READ toleranceBeforeText WRITE setToleranceBeforeText NOTIFY changed)

public:
    // The keys this device writes into the outlet's other fields, in the order they are sent.
    static const QStringList phoneKeys;   // seven
    static const QStringList desktopKeys; // the seven and the three cart switches

    explicit TransactionSettingController(QObject *parent = nullptr);

    // Warns once with "no_connection" when the internet is not reachable (the page's first build).
    Q_INVOKABLE void checkConnectivity();

    // ---- load --------------------------------------------------------------------------------
    QCoro::Task<> get();
    Q_INVOKABLE void load();
    QCoro::Task<> getInfoToleranceReservation();
    QCoro::Task<> getInfoNegativeStock();
    QCoro::Task<> getInfoFinalDiscount();
    QCoro::Task<> getInfoReceivable();

    // ---- save --------------------------------------------------------------------------------
    QCoro::Task<> saveTransaction();
    Q_INVOKABLE void startSaveTransaction();
    // One entry of the outlet setting: a Setting key, "service_charge_account" or
    // "service_charge_rate"; data is used when value is none.
    void setOrderTypes(const QString &key, const QJsonValue &value, const QJsonValue &data = QJsonValue());
    Q_INVOKABLE void setOrderType(const QString &key, const QVariant &value);
    void checkDefaultValue();

    // ---- pickers (the tax and account lists of the accounting module) --------------------------
    QCoro::Task<> openTaxSheet();
    QCoro::Task<> openAccountSheet();
    // The pages of the two pickers (dialogs answering the chosen record's JSON).
    static const QString taxSheetPage;
    static const QString accountSheetPage;
    static const QString warehouseSheetPage;
    // The customer picker belongs to the customer book, a module above this one, which installs
    // its sheet here (a dialog answering the chosen customer's JSON); without one the row is inert.
    static void setCustomerSheetPage(const QUrl &page);
    static QUrl customerSheetPage();
    // What the pickers do with a chosen record (a tax's or an account's JSON).
    Q_INVOKABLE void chooseTax(const QVariantMap &tax);
    Q_INVOKABLE void chooseAccount(const QVariantMap &account);
    Q_INVOKABLE void startTaxSheet();
    Q_INVOKABLE void startAccountSheet();
    QCoro::Task<> openCustomerTypeSheet();
    QCoro::Task<> openWarehouseTypeSheet();
    Q_INVOKABLE void startCustomerSheet();
    Q_INVOKABLE void startWarehouseSheet();
    // A chosen customer becomes the default and is saved.
    QCoro::Task<> selectContact(QVariantMap contact);
    // A chosen warehouse is saved, and the products are downloaded again in full for it (also
    // when it is the same warehouse: stock figures follow the warehouse).
    QCoro::Task<> selectWarehouse(QVariantMap warehouse);

    // ---- typed entries -------------------------------------------------------------------------
    // The service-charge rate as typed: one "," or "." is the decimal mark; none when the text
    // is no such number.
    static std::optional<double> readRate(const QString &text);
    // The rate entry's filter: an edit that is not a number of at most 100 keeps the previous
    // text; "100" with a trailing mark stays "100".
    Q_INVOKABLE QString filterRate(const QString &previous, const QString &next) const;
    // An edit of the rate entry: stored 500 ms after the last one, when it reads as a rate.
    Q_INVOKABLE void editServiceChargeRate(const QString &text);
    // Whole minutes; none for empty, signed or lettered text.
    static std::optional<qint64> readMinutes(const QString &text);
    // An edit of a tolerance entry ("before" or "after"): saved 600 ms after its last edit.
    Q_INVOKABLE void editTolerance(const QString &kind, const QString &text);
    // The entry submitted from the keyboard: saved at once.
    Q_INVOKABLE void submitTolerance(const QString &kind, const QString &text);

    // ---- device switches -----------------------------------------------------------------------
    QCoro::Task<> switchBarcodeDefault(bool on);
    QCoro::Task<> switchIsAddNewRow(bool on);
    QCoro::Task<> switchIsAuthenticatedDiscount(bool on);
    QCoro::Task<> switchIsAuthenticatedPrice(bool on);
    Q_INVOKABLE void startSwitch(const QString &name, bool on);
    Q_INVOKABLE void selectCustomerSwitch(bool on);
    void chooseCustomer(const Contact &customer);
    void chooseWarehouse(const Warehouse &warehouse);
    Q_INVOKABLE void chooseCustomerRecord(const QString &id, const QString &name);
    Q_INVOKABLE void chooseWarehouseRecord(const QString &id, const QString &name);

    // ---- company settings (online only) --------------------------------------------------------
    Q_INVOKABLE void setFinalDicount(const QString &kind);
    QCoro::Task<> changeFinalDiscount();
    Q_INVOKABLE void changeAllowNegativeStock(bool on);
    QCoro::Task<> saveAllowNegativeStock();
    Q_INVOKABLE void onChangeAllowReceivable(bool on);
    QCoro::Task<> saveAllowReceivable();
    QCoro::Task<> saveReservationTolerance(QString kind, qint64 minutes);
    // For the page: "stock" or "receivable" saved without waiting; a tolerance typed as text.
    Q_INVOKABLE void startCompanySave(const QString &what);
    Q_INVOKABLE void startToleranceSave(const QString &kind, const QString &minutes);

    // ---- state ---------------------------------------------------------------------------------
    bool isLoading() const { return m_isLoading; }
    bool loadFailed() const { return m_loadFailed; }
    QString loadError() const { return m_loadError; }
    bool hasLoaded() const { return m_loaded; }
    static bool isDesktop();
    static bool isRestaurant();
    const std::optional<Outlet> &outlet() const { return m_outlet; }
    const Setting &outletSetting() const { return m_state.outletSetting; }
    QVariantMap outletSettingVariant() const;
    QString finalDiscount() const { return m_finalDiscount; }
    bool isAllowReceivable() const { return m_isAllowReceivable; }
    bool isAllowNegativeStock() const { return m_isAllowNegativeStock; }
    bool isSelectCustomer() const { return m_state.isSelectCustomer; }
    const Contact &selectedCustomer() const { return m_state.selectedCustomer; }
    const Warehouse &selectedWarehouse() const { return m_state.selectedWarehouse; }
    QString selectedCustomerId() const { return m_state.selectedCustomer.id; }
    QString selectedCustomerName() const { return m_state.selectedCustomer.name; }
    QString selectedWarehouseId() const { return m_state.selectedWarehouse.id; }
    QString selectedWarehouseName() const { return m_state.selectedWarehouse.name; }
    bool isBarcodeDefault() const { return m_state.isBarcodeDefault; }
    bool isAddNewRow() const { return m_state.isAddNewRow; }
    bool isAuthenticatedDiscount() const { return m_state.isAuthenticatedDiscount; }
    bool isAuthenticatedPrice() const { return m_state.isAuthenticatedPrice; }
    QString taxText() const { return m_state.taxText; }
    QString serviceChargeAccountText() const { return m_state.serviceChargeAccountText; }
    QString serviceChargeRateText() const { return m_state.serviceChargeRateText; }
    QString toleranceAfterText() const { return m_toleranceAfterText; }
    QString toleranceBeforeText() const { return m_toleranceBeforeText; }
    void setTaxText(const QString &t);
    void setServiceChargeAccountText(const QString &t);
    void setServiceChargeRateText(const QString &t);
    void setToleranceAfterText(const QString &t);
    void setToleranceBeforeText(const QString &t);
    const QList<TransactionSetting> &outletFields() const { return m_outletFields; }
    const QList<TransactionSetting> &localSettings() const { return m_localSettings; }
    const QList<TransactionSetting> &savedSettings() const { return m_savedSettings; }

    // The device settings from this state, then each other key of the outlet's fields once.
    QList<TransactionSetting> buildSettings() const;

signals:
    void changed();
    void settingTransactionSwitch();
    // Every save asked for so far has ended.
    void savesSettled();

private:
    // What a refused save puts back.
    struct State
    {
        Setting outletSetting;
        bool isSelectCustomer = false;
        Contact selectedCustomer;
        Warehouse selectedWarehouse;
        bool isBarcodeDefault = false;
        bool isAddNewRow = false;
        bool isAuthenticatedDiscount = false;
        bool isAuthenticatedPrice = false;
        QString taxText;
        QString serviceChargeAccountText;
        QString serviceChargeRateText;
        QString storedOutlet; // the preference "outlet"
    };

    QCoro::Task<> saveOnce();
    // A company setting change; a refusal is shown once, putBack restores the switch, and it
    // passes on.
    QCoro::Task<> sendCompanyChange(CompaniesController::CompanyChanges changes, std::function<void()> putBack);
    void takeSnapshot();
    void storeOutlet();
    bool online() const;

    // A call holds its repository until it answers, so a page left meanwhile (the controller goes
    // with its route) does not free the repository under the answer.
    std::shared_ptr<TransactionSettingRepository> repository() const { return m_repository; }
    std::shared_ptr<OutletsRepository> outlets() const { return m_outlets; }
    std::shared_ptr<TransactionSettingRepository> m_repository = std::make_shared<TransactionSettingRepository>();
    std::shared_ptr<OutletsRepository> m_outlets = std::make_shared<OutletsRepository>();
    std::optional<Outlet> m_outlet;
    State m_state;
    State m_saved;
    QString m_finalDiscount = QStringLiteral("before_taxes");
    bool m_isAllowReceivable = false;
    bool m_isAllowNegativeStock = false;
    // The company settings as the server last confirmed them.
    QString m_confirmedFinalDiscount = QStringLiteral("before_taxes");
    bool m_confirmedReceivable = false;
    bool m_confirmedNegativeStock = false;
    bool m_isLoading = false;
    QString m_toleranceAfterText;
    QString m_toleranceBeforeText;
    QList<TransactionSetting> m_outletFields;
    QList<TransactionSetting> m_localSettings;
    QList<TransactionSetting> m_savedSettings;
    // Set when a load has ended well; until then nothing is written anywhere, since what the
    // controller holds would be starting values over a half-read outlet.
    bool m_loaded = false;
    bool m_loadFailed = false;
    QString m_loadError;
    bool m_getRunning = false;
    Debouncer m_rateDebounce{500};
    // One timer each: an edit of one entry must not drop the other's pending save.
    Debouncer m_toleranceBeforeDebounce{600};
    Debouncer m_toleranceAfterDebounce{600};
    bool m_saving = false;
    bool m_saveWanted = false;
};
