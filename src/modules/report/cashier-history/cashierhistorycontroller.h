#pragma once

#include "modules/close-cashier/shiftfigures.h"
#include "modules/outlet/repositories/settingcashierrepository.h"
#include "modules/report/period/reportperiod.h"
#include "records/outlet/cashiermanagement.h"
#include "records/printer/printersetting.h"
#include "records/user/user.h"

#include <QCoroTask>
#include <memory>
#include <QImage>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>

// The cashier shifts opened in the chosen period, one card each: sales by cash and by the other
// methods, the cash drawer with its difference, printing a closed shift's report and sharing the
// cards as a picture. Only an administrator looks at the shifts of another user or of all users.
class CashierHistoryController : public ReportPeriod
{
    Q_OBJECT
    Q_PROPERTY(QVariantList shifts READ shifts NOTIFY historyChanged)
    Q_PROPERTY(bool hasShifts READ hasShifts NOTIFY historyChanged)
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY historyChanged)
    Q_PROPERTY(bool isTakeScreenshot READ isTakeScreenshot NOTIFY historyChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY historyChanged)
    Q_PROPERTY(QString nameController READ nameController NOTIFY historyChanged)
    Q_PROPERTY(QObject *userController READ userController CONSTANT)

public:
    explicit CashierHistoryController(QObject *parent = nullptr);

    // The registered instance, registered when none is.
    static CashierHistoryController *to();

    // The page's first show: the signed-in user, the daily period, then its shifts.
    Q_INVOKABLE void start();
    // Reads the preference "userRole"; its name goes into the filter's user field.
    void getUserRole();
    // The shifts created from `from` to the whole of `to`, of the user the filter names.
    QCoro::Task<> get(QString from, QString to);
    // The shifts of the current period, without waiting.
    Q_INVOKABLE void load();
    // Pull to refresh: the list empties, then the period and its shifts load again.
    Q_INVOKABLE void refreshHistory();

    // The user condition of the shift query.
    QString userCondition() const;

    static double calculateCash(const CashierManagement &shift) { return ShiftFigures::cash(shift); }
    static double calculateNonCash(const CashierManagement &shift) { return ShiftFigures::nonCash(shift); }
    static double calculateAll(const CashierManagement &shift) { return reduceSalesAmount(shift); }
    static double reduceSalesAmount(const CashierManagement &shift) { return ShiftFigures::all(shift); }
    // {"group": name, "items": [sales amounts]} in order of a name's first appearance.
    static QVariantList groupingNonCash(const QList<SalesAmount> &amounts);
    static QString calculateBalanceDifferent(const CashierManagement &shift);
    // The card's non-cash section: {"label", "value", "empty"}; "-" / "-" when no non-cash sale.
    static QVariantList nonCashRows(const CashierManagement &shift);
    // Everything one card shows, as texts.
    static QVariantMap card(const CashierManagement &shift);

    Q_INVOKABLE void onChangeExpand(int index, bool expanded);

    // Prints the closed shift's report on the first "cashier" printer.
    QCoro::Task<> printReport(CashierManagement shift);
    Q_INVOKABLE void startPrint(int index);
    // "preview": the unposted sales of the shift, by its local creation time.
    Q_INVOKABLE void preview(int index);

    // Sharing: the print buttons hide while the cards are captured; then the picture is shared.
    Q_INVOKABLE void onTakeScreenshot();
    // The capture's end; a null picture (a failed capture) is only logged. True when shared.
    Q_INVOKABLE bool finishScreenshot(const QVariant &picture);

    Q_INVOKABLE void setNameController();
    Q_INVOKABLE void selectUserRole(const QVariantMap &user);
    QCoro::Task<> applyFilter();
    Q_INVOKABLE void startApplyFilter();

    // Where the stored printers come from (tests replace it).
    void setPrinterSource(std::function<QList<PrinterSetting>()> source) { m_printers = std::move(source); }

    QVariantList shifts() const;
    bool hasShifts() const { return !m_shifts.results.isEmpty(); }
    const CashierManagements &cashierManagements() const { return m_shifts; }
    bool isPrinting() const { return m_isPrinting; }
    bool isTakeScreenshot() const { return m_isTakeScreenshot; }
    bool isAdmin() const { return m_userRole && m_userRole->role.isAdmin; }
    QString nameController() const { return m_nameController; }
    QObject *userController() const;
    const std::optional<UserRole> &userRole() const { return m_userRole; }
    const std::optional<UserRole> &filterUserRole() const { return m_filterUserRole; }
    const std::optional<UserRole> &selectedUserRole() const { return m_selectedUserRole; }

signals:
    // The channel "close_cashier_history": the cards and the page's flags.
    void historyChanged();

protected:
    QCoro::Task<> loadPeriod() override;
    QCoro::Task<> afterChoice() override;
    void refresh(const QString &channel) override;

private:
    void redraw() { emit historyChanged(); }

    // Shared with the calls in flight: an answer that comes after the controller is gone still
    // has its repository.
    std::shared_ptr<SettingCashierRepository> m_repository = std::make_shared<SettingCashierRepository>();
    CashierManagements m_shifts;
    bool m_isPrinting = false;
    bool m_isTakeScreenshot = false;
    std::optional<UserRole> m_userRole;
    std::optional<UserRole> m_filterUserRole;
    std::optional<UserRole> m_selectedUserRole;
    QString m_nameController;
    std::function<QList<PrinterSetting>()> m_printers;
};
