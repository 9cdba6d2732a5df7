#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "modules/printer/controllers/printercontroller.h"

// What the printer screens reach outside QML: the one shared printer controller (registered when
// no printer screen has registered it yet) and the test page sent to the chosen printer.
class PrinterScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PrinterScreens(QObject *parent = nullptr);
    Q_INVOKABLE PrinterController *controller() const;
    // Sends the test page to the chosen device; with none chosen there is nothing to print to.
    Q_INVOKABLE void testPrint();
};
