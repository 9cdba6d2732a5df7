#pragma once
// The product tiles' operations on the order screens: the price text, the picture, and what a
// tap, plus and minus do, for the tablet product side ("tablet") and the phone list ("phone").

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class ProductTileActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProductTileActions(QObject *parent = nullptr);

    // The entry's price text.
    Q_INVOKABLE QString priceText(const QVariantMap &entry) const;
    // The entry's last sellable item has more than one selling price.
    Q_INVOKABLE bool isMultiPrice(const QVariantMap &entry) const;
    Q_INVOKABLE bool hasPicture(const QVariantMap &entry) const;
    // The picture's address, empty for none.
    Q_INVOKABLE QString pictureUrl(const QVariantMap &entry) const;
    // The cart holds a line of the entry and the tile shows it (border, badge, minus).
    Q_INVOKABLE bool isHighlighted(const QVariantMap &entry) const;
    // The tap on a tile or a row; layout "tablet" or "phone".
    Q_INVOKABLE void select(const QVariantMap &entry, const QString &layout);
    Q_INVOKABLE void plus(const QVariantMap &entry);
    Q_INVOKABLE void minus(const QVariantMap &entry);
};
