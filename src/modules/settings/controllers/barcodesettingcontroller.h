#pragma once

#include "modules/outlet/repositories/outletsrepository.h"
#include "modules/settings/repositories/transactionsettingrepository.h"
#include "records/contact/contact.h"
#include "records/outlet/outlet.h"
#include "records/settings/transactionsetting.h"
#include "records/warehouse/warehouse.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The barcode settings page: how a scale barcode's digits are read (weight or total price, a choice
// that lives with this controller and is stored nowhere), and the outlet and transaction settings
// loaded as the transaction settings page loads them, which refreshes their cached copies.
class BarcodeSettingController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isReachable READ isReachable NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString barcodeMode READ barcodeMode NOTIFY changed)
    Q_PROPERTY(QStringList barcodeModeItems READ barcodeModeItems CONSTANT)
    Q_PROPERTY(bool isSelectCustomer READ isSelectCustomer NOTIFY changed)
    Q_PROPERTY(bool isAllowNegativeStock READ isAllowNegativeStock NOTIFY settingTransactionSwitch)
    Q_PROPERTY(bool isAllowReceivable READ isAllowReceivable NOTIFY settingTransactionSwitch)
    Q_PROPERTY(QString finalDiscountType READ finalDiscountType NOTIFY settingTransactionSwitch)

public:
    static inline const QString weight = QStringLiteral("Berat");
    static inline const QString totalPrice = QStringLiteral("Total Harga");

    explicit BarcodeSettingController(QObject *parent = nullptr);

    // The registered instance, registered (and started with onInit) when none is.
    static BarcodeSettingController *to();

    // Start: the connection check, not waited for.
    void onInit();
    // Whether the internet is reachable now; when not, one warning with an action that does nothing.
    QCoro::Task<> _init();
    // The outlet (from the server while online, else as stored), the company settings and the
    // device's choices; a failure is logged and ends the load.
    QCoro::Task<> get();
    QCoro::Task<> getInfoReceivable();
    QCoro::Task<> getInfoFinalDiscount();
    QCoro::Task<> getInfoNegativeStock();
    Q_INVOKABLE void onChangedDropDownItem(const QString &mode);

    // For the page: the first build's load, and "try_again" (check, then load).
    Q_INVOKABLE void load();
    Q_INVOKABLE void tryAgain();

    bool isReachable() const { return m_isReachable; }
    bool isLoading() const { return m_isLoading; }
    QString barcodeMode() const { return m_barcodeMode; }
    QStringList barcodeModeItems() const { return {weight, totalPrice}; }
    bool isSelectCustomer() const { return m_isSelectCustomer; }
    bool isAllowNegativeStock() const { return m_isAllowNegativeStock; }
    bool isAllowReceivable() const { return m_isAllowReceivable; }
    QString finalDiscountType() const { return m_finalDiscountType; }
    const Contact &defaultCustomer() const { return m_defaultCustomer; }
    const Warehouse &defaultWarehouse() const { return m_defaultWarehouse; }
    const std::optional<Outlet> &outlet() const { return m_outlet; }
    const Setting &outletSetting() const { return m_outletSetting; }
    QString taxField() const { return m_taxField; }
    QString serviceAccountField() const { return m_serviceAccountField; }
    QString serviceRateField() const { return m_serviceRateField; }
    QString toleranceBeforeField() const { return m_toleranceBeforeField; }
    QString toleranceAfterField() const { return m_toleranceAfterField; }
    const QList<TransactionSetting> &outletFields() const { return m_outletFields; }

signals:
    void changed();
    void settingTransactionSwitch();

private:
    QCoro::Task<> checkThenGet();

    // Shared with the calls in flight, which outlive a closed page.
    std::shared_ptr<TransactionSettingRepository> m_repository = std::make_shared<TransactionSettingRepository>();
    std::shared_ptr<OutletsRepository> m_outlets = std::make_shared<OutletsRepository>();
    bool m_isReachable = false;
    bool m_isLoading = false;
    bool m_isSelectCustomer = false;
    bool m_isAllowNegativeStock = false;
    bool m_isAllowReceivable = false;
    Contact m_defaultCustomer;
    Warehouse m_defaultWarehouse;
    QString m_finalDiscountType = QStringLiteral("before_taxes");
    std::optional<Outlet> m_outlet;
    Setting m_outletSetting;
    QString m_taxField;
    QString m_serviceAccountField;
    QString m_serviceRateField;
    QString m_toleranceBeforeField;
    QString m_toleranceAfterField;
    QList<TransactionSetting> m_outletFields;
    QString m_barcodeMode = weight;
};
