#pragma once

#include "modules/outlet/controllers/outletscontroller.h"

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What the catalogue form screens and sheets reach from QML besides their controllers: the money
// input of their price fields, the camera scan of the product code and the installed picker pages.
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
};
