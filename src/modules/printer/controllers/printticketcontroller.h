#pragma once

#include "platform/printerconnections.h"
#include "records/printer/printersetting.h"

#include <QByteArray>
#include <QCoroTask>
#include <QObject>

class PrinterController;

// One print job: the bytes and the device they go to.
struct PrintTicketModel
{
    QByteArray bytes;
    SelectedPrinter printer;
    PrinterConnectionManager *manager = nullptr;
};

// Hands a job's bytes to its printer, over a connection made for it by the printer controller.
class PrintTicketController : public QObject
{
    Q_OBJECT
public:
    explicit PrintTicketController(PrinterController *owner);

    // Connects the job's printer and sends the bytes only once it is connected. False when the
    // printer could not be reached or the link failed during the job: by then the warning
    // "failed_to_connect_to_printer" with the printer's name has been shown, once.
    QCoro::Task<bool> print(PrintTicketModel job);

private:
    PrinterController *m_owner;
};
