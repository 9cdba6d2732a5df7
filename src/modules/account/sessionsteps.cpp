#include "modules/account/sessionsteps.h"

#include <stdexcept>

namespace SessionSteps {
namespace {
Steps &held()
{
    static Steps steps;
    return steps;
}

template<class Call>
const Call &needed(const Call &call, const char *what)
{
    if (!call)
        throw std::logic_error(std::string("session step not installed: ") + what);
    return call;
}

template<class Call>
void ifInstalled(const Call &call)
{
    if (call)
        call();
}
} // namespace

void install(Steps steps)
{
    held() = std::move(steps);
}

QCoro::Task<Companies> companies(QueryParam query)
{
    return needed(held().companies, "companies")(std::move(query));
}

QCoro::Task<Outlets> outlets(QueryParam query)
{
    return needed(held().outlets, "outlets")(std::move(query));
}

void applyOutletSettings(const Outlet &outlet)
{
    needed(held().applyOutletSettings, "outlet settings")(outlet);
}

void allowNegativeStock()
{
    ifInstalled(held().allowNegativeStock);
}

void prepareCompanies()
{
    ifInstalled(held().prepareCompanies);
}

void prepareOutlets()
{
    ifInstalled(held().prepareOutlets);
}

void keepOutletMarks()
{
    ifInstalled(held().keepOutletMarks);
}

QCoro::Task<> loadSessionFormat()
{
    if (held().loadSessionFormat)
        co_await held().loadSessionFormat();
}
} // namespace SessionSteps
