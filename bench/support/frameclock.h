#pragma once
// Frame intervals of a window while something moves: from the previous frame, or from the moment
// the movement was set going after the window had nothing to draw. A frame that moved nothing
// (the rows at their end, a spinner turning) is no moving frame: it ends the count.

#include <QEventLoop>
#include <QList>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace bench {

// A set of intervals in milliseconds.
struct FrameFigures
{
    QList<double> values;
    void add(double v) { values << v; }
    int over(double limit) const { return int(std::count_if(values.cbegin(), values.cend(), [&](double v) { return v > limit; })); }
    // The median of the values over `above`.
    double median(double above) const
    {
        QList<double> kept;
        for (double v : values)
            if (v > above)
                kept << v;
        std::sort(kept.begin(), kept.end());
        return kept.isEmpty() ? 0 : kept.at(kept.size() / 2);
    }
    double quantile(double q) const
    {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? 0 : sorted.at(std::min<qsizetype>(sorted.size() - 1, qsizetype(q * sorted.size())));
    }
    double max() const { return values.isEmpty() ? 0 : *std::max_element(values.cbegin(), values.cend()); }
};

struct FrameClock
{
    using Clock = std::chrono::steady_clock;
    FrameFigures frames;
    // Of those, the first frames after a notch set still rows going, counted from the notch: they
    // wait for the render loop's next tick, then for the window's update.
    FrameFigures fromRest;
    bool recording = false;
    bool idle = true; // no frame is due: the next counts from the next start()
    bool fromNotch = false;
    Clock::time_point last;
    // Where the moving thing is; a frame at the same place moved nothing.
    std::function<double()> position;
    // Told of each recorded frame over 16.7 ms: its interval, the position, whether from a notch.
    std::function<void(double ms, double at, bool fromNotch)> onLate;
    double lastPosition = 0;
    QMetaObject::Connection connection;

    void attach(QQuickWindow *window)
    {
        connection = QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] {
            const auto now = Clock::now();
            const double at = position();
            if (at == lastPosition) {
                idle = true;
            } else if (recording && !idle) {
                const double ms = std::chrono::duration<double, std::milli>(now - last).count();
                frames.add(ms);
                if (fromNotch)
                    fromRest.add(ms);
                if (onLate && ms > 16.7)
                    onLate(ms, at, fromNotch);
            }
            fromNotch = false;
            lastPosition = at;
            last = now;
        }, Qt::DirectConnection);
    }
    // Something is set going now; still (idle, or at rest since the last frame) it counts from here.
    void start(bool still = false)
    {
        if (idle || still) {
            last = Clock::now();
            idle = false;
            fromNotch = true;
        }
    }
};

// The frames the window draws in `ms` with nothing meant to move: a screen at rest draws none (a
// text cursor's blink draws two a second); an animation left running, shown or hidden, draws one
// at every tick of the animation timer.
inline int framesAtRest(QQuickWindow *window, int ms = 1000)
{
    int drawn = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { ++drawn; }, Qt::DirectConnection);
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(counting);
    return drawn;
}

// The floor of the frames counted from a notch at rest: a bar over the window's contents, still,
// set moving every 150 ms by a 100 ms animation of a step down, as a notch sets still rows moving by
// the view's own animation, each step timed to the first frame that shows it moved (the render
// loop's start of an animation and one frame of the window).
inline FrameFigures restFloor(QQmlEngine &engine, QQuickWindow *window, int steps = 40)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nRectangle { id: bar; width: 200; height: 40; color: \"#2D98DA\"; z: 100\n"
                      "  NumberAnimation on y { id: move; running: false; duration: 100 }\n"
                      "  function step() { move.from = y; move.to = y < 600 ? y + 20 : 0; move.restart() } }",
                      QUrl(QStringLiteral("qrc:/bench/RestBar.qml")));
    std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem *>(component.create()));
    if (!bar)
        return {};
    bar->setParentItem(window->contentItem());
    FrameClock clock;
    clock.position = [&bar] { return bar->y(); };
    clock.attach(window);
    const auto rest = [] {
        QEventLoop loop;
        QTimer::singleShot(150, &loop, &QEventLoop::quit);
        loop.exec();
    };
    rest();
    clock.recording = true;
    for (int i = 0; i < steps; ++i) {
        QMetaObject::invokeMethod(bar.get(), "step");
        clock.start(true);
        rest();
    }
    QObject::disconnect(clock.connection);
    return clock.fromRest;
}

} // namespace bench
