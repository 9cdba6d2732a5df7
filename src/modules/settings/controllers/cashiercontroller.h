#pragma once

#include "modules/company/repositories/companiesrepository.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

// The cash-management switch: the company setting "pos.is_use_cash_management", mirrored on the
// device in the preference "setOpeningAndClosingBalance". A refused change puts both back.
class CashierController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY settingCashier)
    Q_PROPERTY(bool isOpeningAndClosingBalance READ isOpeningAndClosingBalance NOTIFY settingCashier)
public:
    static inline const QString settingKey = QStringLiteral("pos.is_use_cash_management");
    static inline const QString preferenceKey = QStringLiteral("setOpeningAndClosingBalance");
    static inline const QString reason = QStringLiteral("edited from VEMO");

    explicit CashierController(QObject *parent = nullptr);

    // Online: the stored value at once, then the company's; offline nothing is asked.
    QCoro::Task<> get();
    Q_INVOKABLE void load();
    // "setOpeningAndClosingBalance": the switch and its preference change at once and are saved
    // without waiting; any key refreshes the page.
    Q_INVOKABLE void onChange(const QString &key, bool value);
    // Saves the switch as the company setting (online only).
    QCoro::Task<> updateCashier();

    bool isLoading() const { return m_isLoading; }
    bool isOpeningAndClosingBalance() const { return m_isOpeningAndClosingBalance; }

signals:
    void settingCashier();

private:
    void setSwitch(bool on);

    CompaniesRepository m_repository;
    bool m_isLoading = false;
    bool m_isOpeningAndClosingBalance = false;
    bool m_confirmed = false; // the value the server last confirmed
};
