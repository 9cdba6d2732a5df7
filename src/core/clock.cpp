/*
 * Supplies the time and one-shot timers, either from the system through Qt or from a manual clock
 * that keeps its own ordered queue. Callers reach whichever is in force through Clock::instance().
 */
#include "core/clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
Clock *g_clock = nullptr;

Clock &systemClock()
{
    static Clock clock;
    return clock;
}
} // namespace

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 Clock::inputMsecs(quint64 eventTimestamp) const
{
    return eventTimestamp ? qint64(eventTimestamp) : now().toMSecsSinceEpoch();
}

void Clock::singleShot(int ms, QObject *context, std::function<void()> fn)
{
    // Without a context the timer is tied to the application object, which must exist by then.
    QObject *ctx = context ? context : QCoreApplication::instance();
    QTimer::singleShot(ms, ctx, std::move(fn));
}

Clock *Clock::instance()
{
    return g_clock ? g_clock : &systemClock();
}

void Clock::setInstance(Clock *clock)
{
    g_clock = clock;
}

void Clock::SleepAwaiter::await_suspend(std::coroutine_handle<> h) const
{
    clock->singleShot(ms, nullptr, [h]() { h.resume(); });
}

ManualClock::ManualClock(const QDateTime &start)
    : m_now(start)
{
}

void ManualClock::singleShot(int ms, QObject *context, std::function<void()> fn)
{
    // The sequence number keeps timers due at the same moment in the order they were added.
    m_timers.emplace(std::make_pair(m_elapsed + qMax(0, ms), m_seq++),
                     Timer{QPointer<QObject>(context), context != nullptr, std::move(fn)});
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = m_elapsed + ms;
    while (!m_timers.empty() && m_timers.begin()->first.first <= target) {
        // Taken out before it runs, so fn may add timers: in advance(200), one firing at 100 that
        // adds a 50 ms timer sees it fire at 150.
        auto node = m_timers.extract(m_timers.begin());
        m_now = m_now.addMSecs(node.key().first - m_elapsed);
        m_elapsed = node.key().first;
        Timer &t = node.mapped();
        if (!t.hasContext || t.context)
            t.fn();
    }
    m_now = m_now.addMSecs(target - m_elapsed);
    m_elapsed = target;
}
