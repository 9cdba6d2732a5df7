#pragma once
// What the promotion panels and the split sheet need beside their controllers: the engine and
// the promotion data controller (registered when absent), the texts of the promotion cards and
// the split field's rule. A promotion is given as the engine's map of it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class PromoPanels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The registered promotion engine, registered when none is.
    Q_INVOKABLE static QObject *engine();
    // The registered promotion data controller (registered when none is), its panel-tour flag
    // read from the preference "isPanelPromoTourClosed".
    Q_INVOKABLE static QObject *promoData();

    // "Potongan harga <discount> • Kuota tersisa <allocation>" for "special" and "by_quantity";
    // empty for the other kinds.
    Q_INVOKABLE static QString description(const QVariantMap &promo);
    // A rate as its whole number and "%" (12.5 gives "12%"), an amount as money.
    Q_INVOKABLE static QString discount(const QVariantMap &promo);
    // "valid_until" with the "yyyy-MM-dd" end as "dd MMM yyyy"; an unreadable end is shown as written.
    Q_INVOKABLE static QString validUntil(const QString &end);
    // The terms: one line for "special", one per required-product group for "by_quantity".
    Q_INVOKABLE static QStringList terms(const QVariantMap &promo);
    // The company's money text.
    Q_INVOKABLE static QString money(double value);
    // Whether the split field may hold text: empty, or a whole number from 1 to the line's quantity.
    Q_INVOKABLE static bool splitFieldAccepts(const QString &text, double lineQuantity);
};
