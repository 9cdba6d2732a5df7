#pragma once

#include "modules/close-cashier/shiftfigures.h"
#include "modules/outlet/repositories/settingcashierrepository.h"
#include "records/outlet/cashiermanagement.h"
#include "records/printer/printersetting.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

// The summary of a closed cashier shift: loads it, works out the figures and prints its report.
// Cash and non-cash sales go by the payment method's type, so a cash method of any name counts as cash.
class CloseCashierController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool printing READ printing NOTIFY changed)
    Q_PROPERTY(QString cashierName READ cashierName NOTIFY changed)
    Q_PROPERTY(QString openTime READ openTime NOTIFY changed)
    Q_PROPERTY(QString closeTime READ closeTime NOTIFY changed)
    Q_PROPERTY(QString cashSale READ cashSale NOTIFY changed)
    Q_PROPERTY(QVariantList nonCashRows READ nonCashRows NOTIFY changed)
    Q_PROPERTY(QString totalNonCashSale READ totalNonCashSale NOTIFY changed)
    Q_PROPERTY(QString totalSales READ totalSales NOTIFY changed)
    Q_PROPERTY(QString beginningBalance READ beginningBalance NOTIFY changed)
    Q_PROPERTY(QString mutationIn READ mutationIn NOTIFY changed)
    Q_PROPERTY(QString mutationOut READ mutationOut NOTIFY changed)
    Q_PROPERTY(QString systemBalance READ systemBalance NOTIFY changed)
    Q_PROPERTY(QString endingBalance READ endingBalance NOTIFY changed)
    Q_PROPERTY(QString balanceDifference READ calculateBalanceDifferent NOTIFY changed)
    Q_PROPERTY(bool differenceNegative READ differenceNegative NOTIFY changed)
    Q_PROPERTY(QString completedCount READ completedCount NOTIFY changed)
    Q_PROPERTY(QString canceledCount READ canceledCount NOTIFY changed)
    Q_PROPERTY(QString unsyncedCount READ unsyncedCount NOTIFY changed)
    Q_PROPERTY(QStringList unsyncedInvoices READ unsyncedInvoices NOTIFY changed)
    Q_PROPERTY(QString totalDiscount READ totalDiscount NOTIFY changed)
    Q_PROPERTY(QString totalTax READ totalTax NOTIFY changed)
    Q_PROPERTY(QString serviceFee READ serviceFee NOTIFY changed)

public:
    using Group = ShiftFigures::Group;

    explicit CloseCashierController(QObject *parent = nullptr);

    // Loads the shift and its groups; on a failure the empty shift stays and the failure is passed on.
    QCoro::Task<> getCurrentCashierManagement(QString id);
    // For the screen: the load without waiting; a failure leaves the empty shift on screen.
    Q_INVOKABLE void load(const QString &id);

    double calculateCash() const { return ShiftFigures::cash(m_shift); }
    double calculateNonCash() const { return ShiftFigures::nonCash(m_shift); }
    double calculateAll() const { return ShiftFigures::all(m_shift); }
    double systemCashBalance() const { return ShiftFigures::systemCash(m_shift); }
    double balanceDifference() const { return ShiftFigures::difference(m_shift); }
    QString calculateBalanceDifferent() const;
    bool differenceNegative() const { return balanceDifference() < 0; }

    // Prints the report on the first printer whose role is exactly "cashier"; without one, says so
    // and offers the printer set-up.
    QCoro::Task<> printReport();
    Q_INVOKABLE void startPrint();
    // Back to the dashboard.
    Q_INVOKABLE void done();
    // The Enter key: "done", unless the dashboard's focus node has the focus; true when handled.
    Q_INVOKABLE bool handleEnter();

    // Seams: where the stored printers come from, and whether the dashboard's focus node has the
    // focus (the dashboard controller answers once it lands).
    void setPrinterSource(std::function<QList<PrinterSetting>()> source) { m_printers = std::move(source); }
    void setDashboardFocus(std::function<bool()> hasFocus) { m_dashboardHasFocus = std::move(hasFocus); }
    // What controllers made from now on ask (the dashboard, above this module, installs it).
    static void setDefaultDashboardFocus(std::function<bool()> hasFocus);

    bool loading() const { return m_loading; }
    bool printing() const { return m_printing; }
    const CashierManagement &shift() const { return m_shift; }
    const QList<Group> &groups() const { return m_groups; }

    QString cashierName() const;
    QString openTime() const;
    QString closeTime() const;
    QString cashSale() const { return money(calculateCash()); }
    // One {"label", "value"} per group holding non-cash sales; "-" twice when the shift sold nothing.
    QVariantList nonCashRows() const;
    QString totalNonCashSale() const { return money(calculateNonCash()); }
    QString totalSales() const { return money(calculateAll()); }
    QString beginningBalance() const { return money(m_shift.cashAmount.beginningBalance); }
    QString mutationIn() const { return money(m_shift.cashAmount.mutationIn); }
    QString mutationOut() const { return money(m_shift.cashAmount.mutationOut); }
    QString systemBalance() const { return money(systemCashBalance()); }
    QString endingBalance() const { return money(m_shift.cashAmount.endingBalance); }
    QString completedCount() const;
    QString canceledCount() const;
    QString unsyncedCount() const;
    QStringList unsyncedInvoices() const { return m_shift.unsyncInvoiceNumbers; }
    QString totalDiscount() const { return money(m_shift.salesSummary.totalDiscount); }
    QString totalTax() const { return money(m_shift.salesSummary.totalTax); }
    QString serviceFee() const { return money(m_shift.salesSummary.totalOther); }

    static QString money(double amount);

signals:
    void changed();

private:
    void setLoading(bool on);
    void setPrinting(bool on);

    SettingCashierRepository m_repository;
    CashierManagement m_shift;
    QList<Group> m_groups;
    bool m_loading = false;
    bool m_printing = false;
    std::function<QList<PrinterSetting>()> m_printers;
    std::function<bool()> m_dashboardHasFocus;
};
