#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Hands the transaction settings page its controller wherever the page is shown: the route
// registers one, the settings menu's pane may not have; then the page registers it itself.
class TransactionSettingScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QObject *controller() const;
};
