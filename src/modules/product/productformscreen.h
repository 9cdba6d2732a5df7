#pragma once

#include "modules/outlet/controllers/outletscontroller.h"

#include <QCoroTask>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What the catalogue form screens and sheets reach from QML besides their controllers: the money
// input of their price fields, the camera scan of the product code, the installed picker pages
// and the product form's flows that wait for the screens they open. Not waited for.
class ProductFormScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // A price field's edit: thousands grouped with ".", "," before the decimals.
    Q_INVOKABLE QString formatPrice(const QString &oldText, const QString &newText) const;
    // The camera scan of a product code; apply(code) runs only with a code to put in the field
    // (not after a cancel, a failure or without a camera). Not waited for.
    Q_INVOKABLE void scanCode(const QJSValue &apply);
    // The outlet chooser page installed by the app, else the form's own outlet sheet.
    Q_INVOKABLE QUrl outletChooserPage() const;
    // The installed customer-group picker page; empty when none is installed.
    Q_INVOKABLE QUrl classificationPage() const;
    // The registered OutletsController (registered now when none is), for the outlet lists.
    Q_INVOKABLE OutletsController *outlets() const;
    // A picture to show: a web address as it is, anything else as a local file.
    Q_INVOKABLE QUrl imageSource(const QString &image) const;

    // Opens the route and, once it closed, runs done(result) (when done is a function).
    Q_INVOKABLE void pushThen(const QString &route, const QVariant &argument, const QJSValue &done);

    // --- the product form's flows, on the registered ProductsFormController ---
    // The variant button: with fewer than 2 items the variant choice (nothing chosen there empties
    // the option choice), else the variations list; a returned map rebuilds the items.
    Q_INVOKABLE void openVariantScreen();
    // The add-on button: the add-on choice; a returned list replaces the add-on groups.
    Q_INVOKABLE void openAddonScreen();
    // A variation row's edit: that item's multi-price sheet; once it closed the items are rebuilt
    // from the active variations.
    Q_INVOKABLE void editVariationPrices(int position);

    // The variation multi-price sheet (name, indexVariation, isEdit, isFromForm).
    static inline const QString variationSheetPage =
        QStringLiteral("qrc:/qt/qml/NeltoPos/Product/VariationMultiPriceSheet.qml");

    QCoro::Task<> variantScreenFlow();
    QCoro::Task<> addonScreenFlow();
    QCoro::Task<> variationPricesFlow(int position);
};
