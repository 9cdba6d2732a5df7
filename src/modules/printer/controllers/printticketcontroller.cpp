/*
 * Runs one print job in order: it connects the printer through the owning controller, then sends
 * the bytes through the job's manager while the owner's m_quiet counter is raised.
 */
#include "modules/printer/controllers/printticketcontroller.h"

#include "modules/printer/controllers/printercontroller.h"

#include <QPointer>

PrintTicketController::PrintTicketController(PrinterController *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

QCoro::Task<bool> PrintTicketController::print(PrintTicketModel job)
{
    QPointer<PrintTicketController> self(this);
    QPointer<PrinterController> owner(m_owner);
    const PrinterController::Kind kind = PrinterController::kindOf(job.printer.typePrinter);
    const bool connected = co_await owner->connectPrinter(job.printer);
    // Either object may have been destroyed during the connect, so both guards are tested before
    // the owner's members are used.
    if (!self || !owner || !connected)
        co_return false;
    owner->m_linkForJob[int(kind)] = true;
    // A link lost during the job is reported once, below, not also by the status stream.
    ++owner->m_quiet[int(kind)];
    const bool sent = co_await job.manager->send(kind, job.bytes);
    if (!self || !owner)
        co_return false;
    --owner->m_quiet[int(kind)];
    if (!sent)
        owner->warnFailed(job.printer.namePrinter);
    co_return sent;
}
