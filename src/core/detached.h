#pragma once

#include <QCoroTask>
#include <QString>

// Starts a task that nobody waits for. It runs to its end on its own; a failure is logged at
// warning level with what was running, instead of vanishing with the task.
void runDetached(QCoro::Task<> task, QString what);
