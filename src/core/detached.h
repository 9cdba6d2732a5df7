#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

// Starts a task that nobody waits for. It runs to its end on its own; a failure is logged at
// warning level with what was running, instead of vanishing with the task.
void runDetached(QCoro::Task<> task, QString what);

// A copy of a shared collaborator for a call that may outlive its owner: written inside a co_await
// expression, the copy lives until the call has answered.
template<class T>
std::shared_ptr<T> held(const std::shared_ptr<T> &shared)
{
    return shared;
}
