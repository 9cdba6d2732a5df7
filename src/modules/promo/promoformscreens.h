#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "modules/product/controllers/productscontroller.h"
#include "modules/promo/controllers/promodataformcontroller.h"

// The promotion form screens' rules and what they reach outside QML: the product list (registered
// when none is), the save with the list's reload after it, the typed-number formats of the fields
// and the tour flags stored in the preferences.
class PromoFormScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PromoFormScreens(QObject *parent = nullptr);

    // The product sheet's list; registered now when no screen holds one.
    Q_INVOKABLE ProductsController *productsController() const;
    // The form's Save: an edit when the form holds a promotion, else a create; ignored while one
    // runs. Once it has finished, whatever its outcome, the list of the kind is read again.
    Q_INVOKABLE void save(const QString &kind) const;

    // Amounts typed with grouping points and a decimal comma ("1.250,5").
    Q_INVOKABLE QString formatAmount(const QString &oldText, const QString &newText) const;
    // Whole numbers only, grouped by thousands as typed ("1.000").
    Q_INVOKABLE QString formatWhole(const QString &oldText, const QString &newText) const;
    // As formatAmount; a percentage above 100 is refused (the text stays as it was).
    Q_INVOKABLE QString formatRate(const QString &oldText, const QString &newText) const;
    // A grouped whole-number text read without its points; empty or unreadable reads 0.
    Q_INVOKABLE qint64 wholeNumber(const QString &text) const;
    // Whether the text reads as a whole number once its grouping points are removed.
    Q_INVOKABLE bool isWholeNumber(const QString &text) const;

    // Stores true under each key (the tour's closing buttons).
    Q_INVOKABLE void storeFlags(const QStringList &keys) const;
};
