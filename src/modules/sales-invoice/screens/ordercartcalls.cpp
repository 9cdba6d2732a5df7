/*
 * Keeps one set of cart callbacks, which install replaces as a whole and reset empties, and
 * forwards the calls to it. Callbacks are tested before use: without one, a question answers false
 * and a command does nothing.
 */
#include "modules/sales-invoice/screens/ordercartcalls.h"

namespace OrderCartCalls {
namespace {
Calls &current()
{
    // Built at the first use, so it exists however early install is called.
    static Calls calls;
    return calls;
}
} // namespace

void install(Calls calls)
{
    current() = std::move(calls);
}

void reset()
{
    current() = Calls{};
}

bool installed()
{
    // confirmChange stands for the whole set; the other callbacks are not looked at.
    return bool(current().confirmChange);
}

bool hasLines()
{
    return current().hasLines && current().hasLines();
}

QCoro::Task<bool> confirmChange()
{
    if (!current().confirmChange)
        co_return false;
    co_return co_await current().confirmChange();
}

void setLoadingSummary(bool on)
{
    if (current().setLoadingSummary)
        current().setLoadingSummary(on);
}

bool isAdmin()
{
    return current().isAdmin && current().isAdmin();
}

void fillGrid(const Order &order)
{
    if (current().fillGrid)
        current().fillGrid(order);
}

QCoro::Task<> setParamsIntoValueTransaction(Order order)
{
    if (current().setParamsIntoValueTransaction)
        co_await current().setParamsIntoValueTransaction(std::move(order));
}

void reloadPrefs()
{
    if (current().reloadPrefs)
        current().reloadPrefs();
}
} // namespace OrderCartCalls
