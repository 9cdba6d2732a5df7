#pragma once

#include "core/http/dioservice.h"
#include "records/outlet/cashiermanagement.h"
#include "records/outlet/outlet.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

// The client of the server's shift resource "/shift_managements", and the outlet-setting update
// that checkout uses.
class SettingCashierRepository
{
public:
    // The outlet's current shift; its status is empty when none is open.
    QCoro::Task<CashierManagement> getSummaryClosing();
    // One shift by its id (the close-cashier summary reads the shift just closed).
    QCoro::Task<CashierManagement> getDetailCloseCahier(QString id);
    // The shifts created from `from` to the whole of `to` ("yyyy-MM-dd"); extra is appended as it is.
    QCoro::Task<CashierManagements> get(QString from, QString to, QString extra);
    // Opens a shift; the opened shift.
    QCoro::Task<CashierManagement> postOpenCashier(QJsonObject body);
    // Closes the shift; a refusal shows the server's message as a warning and fails.
    QCoro::Task<CashierManagement> patchCloseCashier(QString id, QJsonObject body);
    // PUTs the outlet's setting body; the outlet as the server now has it.
    QCoro::Task<Outlet> updateSettingDepartment(QString outletId, QJsonObject body);

    const HttpResponse &lastResponse() const { return m_last; }
    const std::optional<Outlet> &lastOutlet() const { return m_lastOutlet; }

    // The list path of get.
    static QString listPath(const QString &from, const QString &to, const QString &extra);

private:
    DioService m_dio;
    HttpResponse m_last;
    std::optional<Outlet> m_lastOutlet;
};
