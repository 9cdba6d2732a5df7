#pragma once

#include "core/clock.h"

#include <QTest>

#include <functional>

// Runs the event loop with the manual clock moving a step at a time until the condition holds
// (timeoutMs of real time at most): timers on the app's clock fire as the waited-for work needs.
inline bool untilOnClock(ManualClock &clock, const std::function<bool()> &condition, int stepMs = 100, int timeoutMs = 10000)
{
    return QTest::qWaitFor(
        [&] {
            clock.advance(stepMs);
            return condition();
        },
        timeoutMs);
}
