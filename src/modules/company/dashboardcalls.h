#pragma once
// What the company and outlet choices ask of the dashboard, which stands above them. The dashboard
// installs its calls once (at start-up, with its controller's code); until then nothing is asked.

#include <QCoroTask>
#include <functional>

namespace DashboardCalls {
struct Calls
{
    // Registers the dashboard's controller in the scope of the route being opened.
    std::function<void()> prepare;
    // The server's data migration guard.
    std::function<QCoro::Task<>()> migrate;
    // The figures' first page read again.
    std::function<void()> reload;
};

void install(Calls calls);

void prepare();
// Started, not waited for.
void checkMigration();
void reloadFigures();
} // namespace DashboardCalls
