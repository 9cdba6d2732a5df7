#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the product detail page shows of an entry, worked out apart from the screen.
namespace ProductDetail {
// The items ordered by unit price, lowest first (equal prices keep their order).
QVariantList itemsByPrice(const QVariantList &items);
// The price line: no items, the entry's highest unit price; one item, its price; more, the lowest
// and the highest item price joined by " - " (also when equal). Price rows play no part.
QString rangePrice(const QVariantMap &entry);
// A stock figure cut toward zero to a whole number (-2.5 gives "-2").
QString wholeQuantity(double value);
// A stock figure as a decimal text: whole values keep one decimal (12 gives "12.0").
QString decimalText(double value);
// The option part of an add-on item's name ("Topping - Cheese" gives "Cheese"); a name without
// "-" is shown whole.
QString addonOptionName(const QString &name);
// Whether the text is a web address (an optional http, https or ftp scheme, a host with a
// top-level domain, an optional port and path).
bool isUrl(const QString &text);
// The entry's picture address: its first attachment's, else its first item's first attachment's.
QString imageUrl(const QVariantMap &entry);
} // namespace ProductDetail

// The rules above for QML, and opening a web address with the system.
class ProductDetailRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Moves when the company's currency or rounding digits arrive, so money texts are drawn again.
    Q_PROPERTY(int formatRevision READ formatRevision NOTIFY formatChanged)
public:
    explicit ProductDetailRules(QObject *parent = nullptr);
    int formatRevision() const { return m_formatRevision; }
    Q_INVOKABLE QVariantList itemsByPrice(const QVariantList &items) const { return ProductDetail::itemsByPrice(items); }
    Q_INVOKABLE QString rangePrice(const QVariantMap &entry) const { return ProductDetail::rangePrice(entry); }
    Q_INVOKABLE QString wholeQuantity(double value) const { return ProductDetail::wholeQuantity(value); }
    Q_INVOKABLE QString decimalText(double value) const { return ProductDetail::decimalText(value); }
    Q_INVOKABLE QString addonOptionName(const QString &name) const { return ProductDetail::addonOptionName(name); }
    Q_INVOKABLE bool isUrl(const QString &text) const { return ProductDetail::isUrl(text); }
    Q_INVOKABLE QString imageUrl(const QVariantMap &entry) const { return ProductDetail::imageUrl(entry); }
    // Asks the system whether it can open the address and opens it; when it cannot, the failure
    // "Could not launch <address>" goes to the log only. Returns whether it was opened.
    Q_INVOKABLE bool openLink(const QString &address) const;

signals:
    void formatChanged();

private:
    int m_formatRevision = 0;
};
