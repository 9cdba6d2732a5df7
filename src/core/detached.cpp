/*
 * Wraps a task in a coroutine that awaits it and logs the exception that ends it.
 */
#include "core/detached.h"

#include "core/logging.h"

#include <exception>

namespace {

// Both parameters are taken by value, so they live in the coroutine frame after runDetached has
// returned.
QCoro::Task<> watched(QCoro::Task<> task, QString what)
{
    try {
        co_await task;
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << what + " failed: " + Mask::text(QString::fromUtf8(e.what()));
    } catch (...) {
        qCWarning(lcApp).noquote() << what + " failed";
    }
}

} // namespace

void runDetached(QCoro::Task<> task, QString what)
{
    watched(std::move(task), std::move(what));
}
