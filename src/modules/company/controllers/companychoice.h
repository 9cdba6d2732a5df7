#pragma once

#include "core/models/company.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>

// Choosing a company on the company list: stores it with the user's role in it, opens the only
// outlet that role may open (or the outlet list), empties the local store through the wipe guard
// when the company or the outlet differs from the one used last, and routes to home, the order
// screen or the outlet list. A choice that fails or is cancelled leaves the session as it was.
class CompanyChoice : public QObject
{
    Q_OBJECT
public:
    explicit CompanyChoice(QObject *parent = nullptr);

    // The registered instance (registered now when none is).
    static CompanyChoice &to();

    // The choice sequence; nothing while another choice runs. Failures are shown, not passed on.
    QCoro::Task<> handleChooseCompany(Company chosen);
    // For QML, not waited for: the company of the held page's row (a tap or Enter); nothing when
    // no row is loaded there or a choice runs.
    Q_INVOKABLE void chooseRow(int index);
    // Desktop cashiers: prepares selling, opens "/order" over the list and, once it is left,
    // refreshes the dashboard figures.
    QCoro::Task<> goToOrder();
    // The dashboard's first page of figures.
    void getTotalSalesOnly();

    static const QString noOutletMessage; // "Anda tidak memiliki data department"
};
