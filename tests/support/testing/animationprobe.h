#pragma once
// Whether any animation of the application runs: the animation driver, ticking every 16 ms as
// Qt's own does, that the animation timer starts while an animation runs and stops when none is
// left. A screen at rest runs none; one left running redraws the window at every tick.
#include <QAnimationDriver>
#include <QBasicTimer>
#include <QTimerEvent>

class AnimationProbe : public QAnimationDriver
{
public:
    AnimationProbe() { install(); }

    // An animation runs (a hidden one too: it dirties the scene all the same).
    bool animating() const { return isRunning(); }

protected:
    void start() override
    {
        QAnimationDriver::start();
        m_tick.start(16, Qt::PreciseTimer, this);
    }
    void stop() override
    {
        m_tick.stop();
        QAnimationDriver::stop();
    }
    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == m_tick.timerId())
            advance();
        else
            QAnimationDriver::timerEvent(event);
    }

private:
    QBasicTimer m_tick;
};
