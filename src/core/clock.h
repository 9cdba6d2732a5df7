#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <coroutine>
#include <functional>
#include <map>

// The one source of time and timers, so tests can move time instead of sleeping.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    // The moment of an input event in milliseconds on one running count: the event's own stamp,
    // so a key typed while the screen was busy keeps the moment it was pressed (now() when the
    // event carries none).
    virtual qint64 inputMsecs(quint64 eventTimestamp) const;
    // Runs fn once after ms milliseconds, unless context is destroyed first.
    virtual void singleShot(int ms, QObject *context, std::function<void()> fn);

    static Clock *instance();
    // Installs another clock (tests); nullptr restores the system clock. Not owned.
    static void setInstance(Clock *clock);

    struct SleepAwaiter
    {
        Clock *clock;
        int ms;
        bool await_ready() const noexcept { return ms < 0; }
        void await_suspend(std::coroutine_handle<> h) const;
        void await_resume() const noexcept {}
    };
    // co_await Clock::instance()->sleep(500);
    SleepAwaiter sleep(int ms) { return SleepAwaiter{this, ms}; }
};

// A clock that only moves when told to; timers fire in due order during advance().
class ManualClock : public Clock
{
public:
    explicit ManualClock(const QDateTime &start = QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
    QDateTime now() const override { return m_now; }
    // Input happens when the test's time says.
    qint64 inputMsecs(quint64) const override { return m_now.toMSecsSinceEpoch(); }
    void singleShot(int ms, QObject *context, std::function<void()> fn) override;

    void setNow(const QDateTime &t) { m_now = t; }
    void advance(qint64 ms);
    int pendingTimers() const { return int(m_timers.size()); }

private:
    struct Timer
    {
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> fn;
    };
    QDateTime m_now;
    qint64 m_elapsed = 0;
    quint64 m_seq = 0;
    std::multimap<std::pair<qint64, quint64>, Timer> m_timers;
};
