#pragma once
// What the order summary shows, as rules: the rounded total, the line count, the open-order badge,
// the service-charge rate, a row's figures and discount, the order types offered, and the cashier
// shift checks of the save and pay buttons. SummaryFormat gives them to QML.

#include "records/order/orderitems.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace SummaryRules {
// The order total as shown: a whole number, halves away from zero.
double roundedTotal(double total);
// Every cart line, child lines included, then " Item".
QString itemCountText(int lines);
// The open-order badge: empty (hidden) at 0 or less, the count up to 99, "99+" from 100.
QString badgeText(int openOrders);
// " ( 10% )" behind the service amount; empty (the row hidden) at rate 0.
QString serviceRateText(double rate);
// A line discount's text: "-" with the rate cut to a whole number and " %", or "-" with the amount
// as money; empty when the line shows no discount (no type, or rate and amount both 0).
QString discountText(const Discount &discount);
// The names of a line product's variants joined by ", ".
QString variantNames(const QJsonArray &variants);
// The lines of the cart whose parent is the line, in cart order.
QList<OrderItems> childLines(const QList<OrderItems> &cart, const OrderItems &line);
// The row total: the line and its child lines after their line discounts.
double rowTotal(const OrderItems &line, const QList<OrderItems> &children);
// Quantity times unit price of the line, before its discount.
double pureTotal(const OrderItems &line);
// A child line's total after its discount.
double lineTotal(const OrderItems &line);
// The fixed order of the order types, kept to those the outlet enables.
QStringList offeredOrderTypes(const QStringList &enabled);
// The placeholder name a new take-away or free-table order shows until a name is saved.
QString placeholderName(const QString &orderType);
// The shown names that are no order name (never put into the name input).
bool isPlaceholderName(const QString &name);

// The cashier shift checks. With cash management on, saving needs a stored shift, paying one
// that is not finished; otherwise the cashier sheet opens.
bool saveAllowed(const QString &shiftStatus, bool cashManagement);
enum class PayStep { Pay, CashierSheet };
PayStep payStep(const QString &shiftStatus, bool cashManagement);
} // namespace SummaryRules

// The rules above over the cart's lines as QML holds them (maps).
class SummaryFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE double roundedTotal(double total) const { return SummaryRules::roundedTotal(total); }
    Q_INVOKABLE QString itemCountText(int lines) const { return SummaryRules::itemCountText(lines); }
    Q_INVOKABLE QString badgeText(int openOrders) const { return SummaryRules::badgeText(openOrders); }
    Q_INVOKABLE QString serviceRateText(double rate) const { return SummaryRules::serviceRateText(rate); }
    Q_INVOKABLE QString discountText(const QVariantMap &line) const;
    Q_INVOKABLE QString variantNames(const QVariantMap &line) const;
    Q_INVOKABLE QVariantList childLines(const QVariantList &cart, const QVariantMap &line) const;
    Q_INVOKABLE double rowTotal(const QVariantList &cart, const QVariantMap &line) const;
    Q_INVOKABLE double pureTotal(const QVariantMap &line) const;
    Q_INVOKABLE double lineTotal(const QVariantMap &line) const;
    // "2 x 15.000": the quantity and the unit price without symbol.
    Q_INVOKABLE QString quantityPrice(const QVariantMap &line) const;
    // Money in the currency format of the rows (symbol, blank, "#,##0.#").
    Q_INVOKABLE QString currency(double amount) const;
    Q_INVOKABLE bool isPlaceholderName(const QString &name) const { return SummaryRules::isPlaceholderName(name); }
    Q_INVOKABLE bool saveAllowed(const QString &shiftStatus, bool cashManagement) const
    {
        return SummaryRules::saveAllowed(shiftStatus, cashManagement);
    }
    // "pay" or "cashier_sheet".
    Q_INVOKABLE QString payStep(const QString &shiftStatus, bool cashManagement) const;
};
