#pragma once
// What the completed-sales list shows of its sales: the day groups of the current mode, a row's
// amount, money and day titles. InvoiceRows gives them to QML over the sales as maps.

#include "records/sales-invoice/salesinvoice.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace InvoiceRowRules {
// The groups with only the sales of the mode (unposted: not synced; otherwise synced); a group
// left without a sale is dropped, heading and all.
QVariantList shownGroups(const QVariantList &groups, bool unposted);
// The sales of the shown groups in the order they are drawn.
QVariantList shownSales(const QVariantList &groups);
// The row amount: the receipt's total with the digital-payment fee.
double rowTotal(const SalesInvoice &sale);
// The description, " - " when there is one, and the time.
QString subtitle(const SalesInvoice &sale);
// "Today" for today, else "dd MMM yyyy".
QString dayTitle(const QString &day);
} // namespace InvoiceRowRules

class InvoiceRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantList shownGroups(const QVariantList &groups, bool unposted) const
    {
        return InvoiceRowRules::shownGroups(groups, unposted);
    }
    Q_INVOKABLE QVariantList shownSales(const QVariantList &groups) const { return InvoiceRowRules::shownSales(groups); }
    // The sale with its customer and payment methods by id completed from the store.
    Q_INVOKABLE QVariantMap completed(const QVariantMap &sale) const;
    Q_INVOKABLE double rowTotal(const QVariantMap &sale) const;
    Q_INVOKABLE bool isSynced(const QVariantMap &sale) const;
    Q_INVOKABLE QString subtitle(const QVariantMap &sale) const;
    Q_INVOKABLE QString dayTitle(const QString &day) const { return InvoiceRowRules::dayTitle(day); }
    // The company's symbol, a blank and the amount with its rounding digits.
    Q_INVOKABLE QString money(double amount) const;
};
