#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "modules/contact/controllers/contactclassificationcontroller.h"
#include "modules/contact/controllers/contactscontroller.h"

// What the customer pickers need outside a route of their own: the registered group controller
// (one is registered when none is), and the group form opened and waited on.
class ContactScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ContactScreens(QObject *parent = nullptr);
    Q_INVOKABLE ContactClassificationController *classifications() const;
    // Opens "/contact_classification_create" (also when it is open below) and calls done(result).
    Q_INVOKABLE void createClassification(const QJSValue &done);
    // The registered customer book (one is registered when none is), for the customer list.
    Q_INVOKABLE ContactsController *contacts() const;
};
