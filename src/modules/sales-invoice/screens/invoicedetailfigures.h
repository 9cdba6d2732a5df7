#pragma once
// What the sale detail's receipt shows, computed again from the sale's lines: the line blocks, the
// rows under the subtotal, the total, the payments and the change, all as shown texts.

#include <QImage>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace InvoiceDetailRules {
// {"blocks": [{name, amount, quantity, perItems, note, discount, children: [{name, quantity,
// amount}]}], "subtotal", "under": [{key, label, value, small}], "downPayment", "total",
// "payments": [{name, amount}], "change" ("" when nothing was handed over), "orderType"}.
QVariantMap receipt(const QVariantMap &sale, bool restaurant);
} // namespace InvoiceDetailRules

class InvoiceDetailFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // The restaurant edition adds the order type.
    Q_INVOKABLE QVariantMap receipt(const QVariantMap &sale) const;
    // The sale's day as "dd MMMM yyyy" in local time (the text as it is when it is no date).
    Q_INVOKABLE QString dateText(const QString &date) const;
    // The stored company, read again: {"name", "initials", "color"}.
    Q_INVOKABLE QVariantMap company() const;
    // Shares the captured receipt: subject "Receipt " and the number, text "For " and the customer.
    Q_INVOKABLE bool shareReceipt(const QImage &picture, const QString &number, const QString &customer) const;
};
