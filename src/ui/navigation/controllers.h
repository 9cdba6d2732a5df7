#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How a QML page reaches the controllers its route registered: by class name, over the
// Container. `Controllers.get("OrdersController")`; a type nobody registered is a QML error
// and gives null.
class Controllers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Controllers(QObject *parent = nullptr);
    Q_INVOKABLE QObject *get(const QString &typeName, const QString &tag = QString()) const;
    // The application-wide scroll mark (ModulesGlobalController), registered on first use: the
    // shared lists keep it and floating buttons watch it.
    Q_INVOKABLE QObject *scrollState() const;
};
