#pragma once
// Until the dashboard module lands: the calls the splash, home and the drawer make of the
// dashboard's controller, under its names. That module replaces this file.

#include "modules/outlet/repositories/settingcashierrepository.h"
#include "records/outlet/cashiermanagement.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class DashboardsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY dashboardSection)
    Q_PROPERTY(bool isNoProducts READ isNoProducts NOTIFY dashboardSection)
    // The cashier sheet's state (channel "modal_cashier_dashboard").
    Q_PROPERTY(bool isLoadingCashier READ isLoadingCashier NOTIFY modalCashierDashboard)
    Q_PROPERTY(bool isSubmittingCashier READ isSubmittingCashier NOTIFY modalCashierDashboard)
    Q_PROPERTY(bool isCashierOpen READ isCashierOpen NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString cashAmount READ cashAmount NOTIFY modalCashierDashboard)
    Q_PROPERTY(QStringList unsyncInvoiceNumbers READ unsyncInvoiceNumbers NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString initialBalance READ initialBalance NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString cashSale READ cashSale NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString finalBalanceSystem READ finalBalanceSystem NOTIFY modalCashierDashboard)
    Q_PROPERTY(QString balanceDifference READ balanceDifference NOTIFY modalCashierDashboard)
public:
    struct Query
    {
        int page = 0;
        int perPage = 0;
        QString filter;
        QString search;
    };

    // POST "/cart_correction" without a body.
    virtual QCoro::Task<> convertCartOrder();
    // POST "/migration?" until the server's current version reaches the last; four tries
    // for an answer without a version; a failed request ends the guard.
    virtual QCoro::Task<> isMigrateData(int attempt);
    // The outlet's current shift: online read from the server and stored as "cashierManagement";
    // offline the one held (at first the stored one). Its JSON.
    virtual QCoro::Task<QJsonObject> getSummaryCashier();

    // ---- the cashier sheet ----------------------------------------------------------------
    static const QString cashierSheetPage;
    // Opens the sheet; finishes at once.
    Q_INVOKABLE void handleModalCashier(bool isClose = false);
    // The sheet's first build: the field empties; closing reads the shift, then its unsent sales,
    // or warns "error_close_cashier" when none is open.
    QCoro::Task<> prepareCashierSheet(bool isClose);
    Q_INVOKABLE void initCashierSheet(bool isClose);
    // The unsent local sales made after the shift's start ("yyyy-MM-ddTHH:mm:ss"); none of them
    // and an opening balance: the field takes the system's final balance.
    QCoro::Task<> getUnsyncedOnActiveShift(QString start);
    // Closing needs the flag and an open shift; otherwise the sheet opens one.
    Q_INVOKABLE bool isClosingMode(bool isClose) const { return isClose && isCashierOpen(); }
    // The field's edit: digits and one company decimal separator, at most 15 digits, thousands
    // grouped; an edit breaking a rule keeps the old text. The result is the typed balance.
    Q_INVOKABLE QString editCashAmount(const QString &oldText, const QString &newText);
    Q_INVOKABLE void setCashAmount(const QString &text);
    // The typed balance as a number (the decimal part kept).
    double typedAmount() const;
    QString calculateBalanceDifferent() const;
    // Opens a shift, or closes the current one; the cart's shift flag is read again after the answer.
    QCoro::Task<> onSubmitCashManagement(bool isClose = false);
    // The sheet's button: false with a blank balance (the view shows the field's error).
    Q_INVOKABLE bool submitCashier(bool isClose);
    // The cart stands above the dashboard: it installs what, once the sheet submits, reads the shift
    // again in it. The reader is asked at the submit (registering the cart when none is); the function
    // it returns is called after the answer and does nothing once the cart is gone.
    static void setCashierStateReader(std::function<std::function<void()>()> reader);
    // The unsent sales of the shift.
    Q_INVOKABLE void previewUnposted();

    const CashierManagement &cashierManagement() const { return m_cashierManagement; }
    void setCashierManagement(const CashierManagement &shift);
    bool isLoadingCashier() const { return m_isLoadingCashier; }
    bool isSubmittingCashier() const { return m_isSubmittingCashier; }
    bool isCashierOpen() const { return m_cashierManagement.status == QLatin1String("on_process"); }
    QString cashAmount() const { return m_cashAmount; }
    QStringList unsyncInvoiceNumbers() const { return m_unsyncInvoiceNumbers; }
    double systemBalance() const;
    QString initialBalance() const;
    QString cashSale() const;
    QString finalBalanceSystem() const;
    // "-" while nothing is typed.
    QString balanceDifference() const;
    // Reloads the figures; here only counted, with the last query kept.
    virtual void get(int page, int perPage, const QString &filter, const QString &search);
    virtual void getDailySales() {}
    // The saved company's store profile (CompaniesController::getCompanyStore), kept as its JSON in
    // "store_profiles", where a held order takes its seller from. A failure is passed on and the
    // stored profile kept.
    virtual QCoro::Task<> loadStoreProfile();
    // The same without waiting; a failure is logged.
    virtual void getStoreProfile();
    virtual void getExistingNPS() {}
    virtual void getSelectedTime(const QString &name, const QString &type);
    virtual void setEmptyData() {}
    virtual void setFromDate(const QString &date) { m_fromDate = date; }
    virtual void setToDate(const QString &date) { m_toDate = date; }
    // Clears the next and previous period-step flags.
    virtual void clearPeriodSteps() {}

    bool isEmpty() const { return m_isEmpty; }
    bool isNoProducts() const { return m_isNoProducts; }
    void setEmpty(bool empty, bool noProducts);
    QString fromDate() const { return m_fromDate; }
    QString toDate() const { return m_toDate; }
    QString periodName() const { return m_periodName; }
    int loads() const { return m_loads; }
    Query lastQuery() const { return m_last; }

signals:
    void dashboardSection();
    void modalCashierDashboard();
    // The sheet is to close (its submit succeeded).
    void closeCashierSheet();

protected:
    bool m_isEmpty = false;
    bool m_isNoProducts = false;
    QString m_fromDate, m_toDate, m_periodName;
    int m_loads = 0;
    Query m_last;
    // Shared with the calls in flight: a call resumed after the controller is gone still has its repository.
    std::shared_ptr<SettingCashierRepository> m_cashierRepository = std::make_shared<SettingCashierRepository>();
    CashierManagement m_cashierManagement;
    bool m_heldRead = false;
    bool m_isLoadingCashier = false;
    bool m_isSubmittingCashier = false;
    QString m_cashAmount;
    QStringList m_unsyncInvoiceNumbers;
};
