#include "modules/printer/printerscreens.h"

#include "core/detached.h"

#include <QQmlEngine>

namespace {

QCoro::Task<> discard(QCoro::Task<bool> task)
{
    co_await task;
}

} // namespace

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
    runDetached(discard(c->testPrintBle()), QStringLiteral("printing the test page"));
}
