/*
 * Holds one set of dashboard callbacks in a function-local static; install replaces the whole set,
 * and each forwarding function does nothing while its own callback is empty.
 */
#include "modules/company/dashboardcalls.h"

#include "core/detached.h"

#include <QString>

namespace DashboardCalls {
namespace {
Calls &installed()
{
    static Calls calls;
    return calls;
}
} // namespace

void install(Calls calls)
{
    installed() = std::move(calls);
}

void prepare()
{
    if (installed().prepare)
        installed().prepare();
}

void checkMigration()
{
    if (installed().migrate)
        runDetached(installed().migrate(), QStringLiteral("migration check"));
}

void reloadFigures()
{
    if (installed().reload)
        installed().reload();
}
} // namespace DashboardCalls
