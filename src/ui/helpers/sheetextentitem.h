#pragma once

#include "ui/helpers/kitrules.h"

#include <QAbstractAnimation>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <vector>

// The decelerating fling of touch scrollers, in pixels and seconds: it starts at the release
// velocity and comes to rest after duration() having travelled distance().
class ClampingFling
{
public:
    ClampingFling(double position = 0, double velocity = 0);

    double x(double t) const;  // position after t seconds
    double dx(double t) const; // velocity after t seconds
    bool isDone(double t) const { return t >= m_duration; }
    double duration() const { return m_duration; }
    double distance() const { return m_distance; }

    // Slower than a pixel every 50 ms counts as at rest.
    static constexpr double toleranceVelocity = 20;

private:
    double m_start, m_velocity, m_duration, m_distance;
};

class FlingAnimation;

// The size state of a draggable sheet for QML (fractions of the available height).
class SheetExtentState : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SheetExtent)
    Q_PROPERTY(double minSize READ minSize WRITE setMinSize NOTIFY changed)
    Q_PROPERTY(double maxSize READ maxSize WRITE setMaxSize NOTIFY changed)
    Q_PROPERTY(double initialSize READ initialSize WRITE setInitialSize NOTIFY changed)
    Q_PROPERTY(double current READ current WRITE setCurrent NOTIFY changed)
    Q_PROPERTY(bool atMin READ atMin NOTIFY changed)
    Q_PROPERTY(bool atMax READ atMax NOTIFY changed)
    Q_PROPERTY(bool flinging READ flinging NOTIFY flingingChanged)
public:
    explicit SheetExtentState(QObject *parent = nullptr);
    ~SheetExtentState() override;

    double minSize() const { return m_extent.minSize(); }
    double maxSize() const { return m_extent.maxSize(); }
    double initialSize() const { return m_extent.initialSize(); }
    double current() const { return m_extent.current(); }
    bool atMin() const { return m_extent.isAtMin(); }
    bool atMax() const { return m_extent.isAtMax(); }
    bool flinging() const;
    void setMinSize(double v);
    void setMaxSize(double v);
    void setInitialSize(double v);
    void setCurrent(double v);

    Q_INVOKABLE void layout(double availableHeight);
    // A drag step (positive: finger down); returns true when the sheet took it.
    Q_INVOKABLE bool drag(double delta, bool listScrolled);
    // A fling (positive: finger up); returns true when the sheet should take it.
    Q_INVOKABLE bool flingTakesSheet(double velocity, bool listScrolled) const;
    // Starts the sheet's own fling when the sheet takes it; returns whether it did. The list
    // carries on through listFling once the sheet stops at an end, or with 0 when it ran out.
    Q_INVOKABLE bool fling(double velocity, bool listScrolled);
    Q_INVOKABLE void stopFling();
    Q_INVOKABLE void addPixelDelta(double pixels);

signals:
    void changed();
    void flingingChanged();
    // Velocity (positive: finger up) the list flings on with after the sheet's fling.
    void listFling(double velocity);

private:
    friend class FlingAnimation;
    void flingTick(double seconds);
    void rebuild(double min, double max, double initial);
    SheetExtent m_extent;
    double m_height = 0;
    ClampingFling m_fling;
    double m_flingVelocity = 0;
    double m_flingLast = 0;
    FlingAnimation *m_animation = nullptr;
};

// Routes the vertical drags over a sheet: each step either resizes the sheet or scrolls its
// list (`flickable`), and the release becomes a fling of one of them, as the extent decides.
// Taps and sideways drags reach the controls inside untouched.
class SheetDragArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SheetExtentState *extent READ extent WRITE setExtent NOTIFY extentChanged)
    Q_PROPERTY(QQuickItem *flickable READ flickable WRITE setFlickable NOTIFY flickableChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
public:
    explicit SheetDragArea(QQuickItem *parent = nullptr);

    SheetExtentState *extent() const { return m_extent; }
    void setExtent(SheetExtentState *extent);
    QQuickItem *flickable() const { return m_flickable; }
    void setFlickable(QQuickItem *flickable);
    bool dragging() const { return m_dragging; }

signals:
    void extentChanged();
    void flickableChanged();
    void draggingChanged();

protected:
    bool childMouseEventFilter(QQuickItem *item, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;

private:
    bool handle(QPointerEvent *event, QQuickItem *receiver);
    void step(double delta);
    void release(double velocity);
    void reset();
    void setDragging(bool on);
    double releaseVelocity(quint64 releaseTime) const; // pixels per second, positive: down
    bool listScrolled() const;
    void scrollListBy(double delta);
    void flingList(double velocity);

    QPointer<SheetExtentState> m_extent;
    QPointer<QQuickItem> m_flickable;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_onList = false;
    bool m_lastOnList = false;
    int m_pointId = -1;
    QPointF m_pressPos;
    double m_lastY = 0;
    struct Sample
    {
        quint64 time;
        double y;
    };
    std::vector<Sample> m_samples;
};
