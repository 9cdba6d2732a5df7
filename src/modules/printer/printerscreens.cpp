#include "modules/printer/printerscreens.h"

#include <QQmlEngine>

PrinterScreens::PrinterScreens(QObject *parent)
    : QObject(parent)
{
}

PrinterController *PrinterScreens::controller() const
{
    PrinterController *c = PrinterController::to();
    // The container owns it; handed to QML without a parent it would otherwise be the engine's.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

void PrinterScreens::testPrint()
{
    PrinterController *c = PrinterController::to();
    if (!c->hasSelectedPrinter())
        return;
    // TODO(dispatch): c->testPrintBle() once the print dispatch is on the controller.
}
