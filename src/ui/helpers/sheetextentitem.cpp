/*
 * Lets one vertical drag both resize a sheet and scroll the list inside it. Pointer events, the
 * area's own and those filtered from its children, go through handle(), which waits for a clearly
 * vertical move, offers the steps to the extent or the list, and turns the release velocity into a
 * fling. The sheet's fling is a ClampingFling curve sampled by FlingAnimation until the sheet
 * meets an end or the curve runs out; listFling then hands the leftover velocity to the area. Drag
 * steps are positive with the finger moving down, fling velocities positive with it moving up.
 */
#include "ui/helpers/sheetextentitem.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

namespace {
constexpr double friction = 0.015;
// Gravity (m/s²) x inches per metre x pixels per inch x 0.84: how hard a scroller brakes.
const double physicalCoeff = 9.80665 * 39.37 * 160.0 * 0.84;
const double decelerationRate = std::log(0.78) / std::log(0.9);
constexpr double inflexion = 0.35;
// The share of the distance covered at s (0..1) of the duration: a cubic that leaves with the
// release velocity (slope 1 / inflexion) and arrives at rest (slope 0).
constexpr double cubicC = 1 / inflexion;
// With these values A + B + C = 1, so shape(1) is the whole distance, and 3A + 2B + C = 0, so
// slope(1) is zero. Changing one coefficient alone breaks the landing.
constexpr double cubicA = cubicC - 2;
constexpr double cubicB = 3 - 2 * cubicC;
double shape(double s)
{
    return ((cubicA * s + cubicB) * s + cubicC) * s;
}
double slope(double s)
{
    return (3 * cubicA * s + 2 * cubicB) * s + cubicC;
}
double signOf(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
// Release velocity is read from the last 100 ms of the drag.
constexpr quint64 velocityWindowMs = 100;
constexpr quint64 stoppedAfterMs = 40;
} // namespace

// Duration grows with speed to the power 1 / (decelerationRate - 1), about 0.74. A release at 1000
// px/s gives log(350 / 778) = -0.80, a duration of about 0.56 s and a distance of about 194 px.
ClampingFling::ClampingFling(double position, double velocity)
    : m_start(position)
    , m_velocity(velocity)
    , m_duration(0)
    , m_distance(0)
{
    const double speed = std::abs(velocity);
    // Duration and distance stay 0, so the fling is done at once; this also keeps a zero speed
    // away from the logarithm.
    if (speed <= toleranceVelocity)
        return;
    const double l = std::log(inflexion * speed / (friction * physicalCoeff));
    m_duration = std::exp(l / (decelerationRate - 1));
    m_distance = inflexion * speed * m_duration;
}

double ClampingFling::x(double t) const
{
    if (m_duration <= 0)
        return m_start;
    // Clamping holds the position at the end point for times past the duration. Halfway through,
    // shape(0.5) is 0.857, so most of the way is already covered.
    const double s = std::clamp(t / m_duration, 0.0, 1.0);
    return m_start + signOf(m_velocity) * m_distance * shape(s);
}

double ClampingFling::dx(double t) const
{
    // Also covers a fling of zero duration, which would otherwise divide by zero below.
    if (t >= m_duration)
        return 0;
    const double s = std::clamp(t / m_duration, 0.0, 1.0);
    return signOf(m_velocity) * m_distance / m_duration * slope(s);
}

// Runs until stopped; each frame hands the elapsed time to the sheet.
class FlingAnimation : public QAbstractAnimation
{
public:
    explicit FlingAnimation(SheetExtentState *owner)
        : QAbstractAnimation(owner)
        , m_owner(owner)
    {
    }
    // -1 is Qt's undefined duration: the animation has no end of its own, so flingTick() or
    // stopFling() must stop it.
    int duration() const override { return -1; }

protected:
    // The time counts from the start of the animation, not from the previous frame.
    void updateCurrentTime(int ms) override { m_owner->flingTick(ms / 1000.0); }

private:
    SheetExtentState *m_owner;
};

SheetExtentState::SheetExtentState(QObject *parent)
    : QObject(parent)
    , m_extent(0, 0.9, 0.6)
    , m_animation(new FlingAnimation(this))
{
    connect(m_animation, &QAbstractAnimation::stateChanged, this, &SheetExtentState::flingingChanged);
}

SheetExtentState::~SheetExtentState() = default;

bool SheetExtentState::flinging() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

// The replacement knows only the three sizes, so a position reached by dragging is lost, and the
// height from the last layout() has to be applied again. Before the first layout m_height is 0 and
// that step is skipped.
void SheetExtentState::rebuild(double min, double max, double initial)
{
    stopFling();
    m_extent = SheetExtent(min, max, initial);
    if (m_height > 0)
        m_extent.layout(m_height);
    emit changed();
}

void SheetExtentState::setMinSize(double v)
{
    rebuild(v, maxSize(), initialSize());
}

void SheetExtentState::setMaxSize(double v)
{
    rebuild(minSize(), v, initialSize());
}

void SheetExtentState::setInitialSize(double v)
{
    rebuild(minSize(), maxSize(), v);
}

void SheetExtentState::setCurrent(double v)
{
    // A running fling would move the sheet away from the new value on its next tick.
    stopFling();
    m_extent.setCurrent(v);
    emit changed();
}

void SheetExtentState::layout(double availableHeight)
{
    m_height = availableHeight;
    m_extent.layout(availableHeight);
}

bool SheetExtentState::drag(double delta, bool listScrolled)
{
    const bool sheet = m_extent.drag(delta, listScrolled) == SheetExtent::Target::Sheet;
    if (sheet)
        emit changed();
    return sheet;
}

bool SheetExtentState::flingTakesSheet(double velocity, bool listScrolled) const
{
    return m_extent.fling(velocity, listScrolled) == SheetExtent::Target::Sheet;
}

bool SheetExtentState::fling(double velocity, bool listScrolled)
{
    // A refused fling leaves a running one untouched and tells the caller to fling the list
    // instead.
    if (!flingTakesSheet(velocity, listScrolled))
        return false;
    stopFling();
    m_flingVelocity = velocity;
    m_flingLast = 0;
    // The curve starts at 0, so x() gives the pixels travelled and flingTick() can work with
    // differences. All of this state must be set before start(), since the ticks read it.
    m_fling = ClampingFling(0, velocity);
    m_animation->start();
    return true;
}

// Ends the fling without emitting listFling, so the list does not carry on after a touch catches
// the sheet.
void SheetExtentState::stopFling()
{
    if (m_animation->state() != QAbstractAnimation::Stopped)
        m_animation->stop();
}

// The curve gives absolute positions; only the part since the last tick goes to the extent. If x()
// was 30 and is now 42, the sheet moves by 12.
void SheetExtentState::flingTick(double seconds)
{
    const double value = m_fling.x(seconds);
    addPixelDelta(value - m_flingLast);
    m_flingLast = value;
    // The direction matters: a fling that leaves the lower end upwards starts with atMin() true
    // and must not stop there.
    if ((m_flingVelocity > 0 && atMax()) || (m_flingVelocity < 0 && atMin())) {
        // The sheet met its end: the list carries on with what is left of the fling.
        const double v = m_fling.dx(seconds);
        // Stopped before the signal, so listeners already see flinging() as false. The tolerance
        // is added in the direction of travel: 500 px/s left over is passed on as 520, and 0 stays
        // 0.
        m_animation->stop();
        emit listFling(v + ClampingFling::toleranceVelocity * signOf(v));
    } else if (m_fling.isDone(seconds)) {
        m_animation->stop();
        emit listFling(0);
    }
}

void SheetExtentState::addPixelDelta(double pixels)
{
    if (m_extent.addPixelDelta(pixels))
        emit changed();
}

SheetDragArea::SheetDragArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The filter shows this item the presses that land on its children; the two settings below
    // bring in those on its own surface.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void SheetDragArea::setExtent(SheetExtentState *extent)
{
    if (m_extent == extent)
        return;
    // Without this the old extent's listFling would still move the list.
    if (m_extent)
        disconnect(m_extent, nullptr, this, nullptr);
    m_extent = extent;
    if (m_extent) {
        // The sheet's fling ends long after the release, so the handler asks where the released
        // drag began: one from the handle never sets the list moving.
        connect(m_extent, &SheetExtentState::listFling, this, [this](double velocity) {
            if (m_lastOnList)
                flingList(velocity);
        });
    }
    emit extentChanged();
}

void SheetDragArea::setFlickable(QQuickItem *flickable)
{
    if (m_flickable == flickable)
        return;
    m_flickable = flickable;
    emit flickableChanged();
}

// The keep-grab flags stop other items from taking the pointer during a drag, and must be dropped
// with it.
void SheetDragArea::setDragging(bool on)
{
    if (m_dragging == on)
        return;
    m_dragging = on;
    setKeepMouseGrab(on);
    setKeepTouchGrab(on);
    emit draggingChanged();
}

// Returning true withholds the event from the child. Presses and undecided moves return false, so
// buttons inside keep working.
bool SheetDragArea::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!isVisible() || !isEnabled() || !event->isPointerEvent())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return handle(static_cast<QPointerEvent *>(event), item);
    default:
        return false;
    }
}

void SheetDragArea::mousePressEvent(QMouseEvent *event)
{
    // A null receiver means the press was not on the list, so the drag will move only the sheet.
    handle(event, nullptr);
    event->accept(); // a press on the sheet's own surface may still become a drag
}

void SheetDragArea::mouseMoveEvent(QMouseEvent *event)
{
    event->setAccepted(handle(event, nullptr));
}

void SheetDragArea::mouseReleaseEvent(QMouseEvent *event)
{
    event->setAccepted(handle(event, nullptr));
}

// Once the grab is lost no release will follow, so the drag is dropped without a fling.
void SheetDragArea::mouseUngrabEvent()
{
    reset();
}

void SheetDragArea::touchEvent(QTouchEvent *event)
{
    const bool took = handle(event, nullptr);
    // handle() returns false for a press, yet the begin event must be accepted for the later
    // updates to arrive here.
    event->setAccepted(took || event->isBeginEvent());
}

void SheetDragArea::touchUngrabEvent()
{
    reset();
}

// Leaves m_onList alone on purpose of order: handle() calls this before release(), which still
// reads it.
void SheetDragArea::reset()
{
    m_pressed = false;
    m_pointId = -1;
    m_samples.clear();
    setDragging(false);
}

// Follows one pointer from press to release and returns true when the event belongs to the drag.
// While m_pressed is set, m_samples holds at least the press, which the duplicate test relies on.
bool SheetDragArea::handle(QPointerEvent *event, QQuickItem *receiver)
{
    if (event->pointCount() == 0)
        return false;
    if (event->type() == QEvent::TouchCancel) {
        const bool was = m_dragging;
        reset();
        return was;
    }
    if (event->isBeginEvent()) {
        const QEventPoint &point = event->point(0);
        // The same press comes again when the control under it leaves it to the sheet.
        if (m_pressed && point.id() == m_pointId && event->timestamp() == m_samples.front().time)
            return false;
        if (m_extent)
            m_extent->stopFling(); // a touch catches a running fling
        reset();
        m_pressed = true;
        m_pointId = point.id();
        m_pressPos = point.scenePosition();
        m_lastY = m_pressPos.y();
        // Decided once at the press and kept for the whole drag, even if the finger leaves the
        // list.
        m_onList = m_flickable && receiver && (receiver == m_flickable || m_flickable->isAncestorOf(receiver));
        m_samples.push_back({event->timestamp(), m_pressPos.y()});
        return false;
    }
    if (!m_pressed)
        return false;
    const QEventPoint *point = event->pointById(m_pointId);
    // An event without the tracked point is withheld from the children only while a drag is
    // running.
    if (!point)
        return m_dragging;
    const QPointF pos = point->scenePosition();
    const quint64 time = event->timestamp();
    if (event->isEndEvent()) {
        if (!m_dragging) {
            reset();
            return false;
        }
        step(pos.y() - m_lastY);
        // Read before reset() clears the samples. The sign then flips, because the samples grow
        // downwards and release() counts upwards as positive.
        const double velocity = releaseVelocity(time);
        reset();
        release(-velocity);
        return true;
    }
    // The velocity comes from the moves; the release repeats the last position.
    m_samples.push_back({time, pos.y()});
    // Two samples always remain. With moves at 0, 60 and 120 ms, the one at 0 is dropped.
    while (m_samples.size() > 2 && time - m_samples.front().time > velocityWindowMs)
        m_samples.erase(m_samples.begin());

    if (!m_dragging) {
        const QPointF moved = pos - m_pressPos;
        const int threshold = QGuiApplication::styleHints()->startDragDistance();
        // With a threshold of 10, a move of 4 across and 12 down starts a drag, while 12 across
        // and 4 down gives the press up.
        if (std::abs(moved.y()) > threshold && std::abs(moved.y()) >= std::abs(moved.x())) {
            // The drag starts where it was recognised; the controls under it lose the press.
            setDragging(true);
            m_lastY = pos.y();
            event->setExclusiveGrabber(*point, this);
            // A flick still running would keep moving the content against the drag's own steps.
            if (m_flickable)
                QMetaObject::invokeMethod(m_flickable, "cancelFlick");
            return true;
        }
        if (std::abs(moved.x()) > threshold)
            reset(); // a sideways drag belongs to the controls inside
        return false;
    }
    step(pos.y() - m_lastY);
    m_lastY = pos.y();
    return true;
}

// Fits a least-squares line through the recent samples and returns its slope, which smooths out a
// single uneven move. Positions 100, 110 and 120 at -20, -10 and 0 ms give 0.2 / 0.0002 = 1000
// px/s.
double SheetDragArea::releaseVelocity(quint64 releaseTime) const
{
    // A finger that rested before lifting throws nothing.
    if (m_samples.size() < 2 || releaseTime - m_samples.back().time > stoppedAfterMs)
        return 0;
    const quint64 end = m_samples.back().time;
    std::vector<std::pair<double, double>> points; // (seconds before the last move, y)
    for (const Sample &s : m_samples) {
        if (end - s.time <= velocityWindowMs)
            points.emplace_back(-double(end - s.time) / 1000.0, s.y);
    }
    // Trimming keeps two samples however old. A press at 0 ms with its only move at 300 ms leaves
    // one point here, and no velocity.
    if (points.size() < 2)
        return 0;
    double mt = 0, my = 0;
    for (const auto &[t, y] : points) {
        mt += t;
        my += y;
    }
    mt /= points.size();
    my /= points.size();
    double num = 0, den = 0;
    for (const auto &[t, y] : points) {
        num += (t - mt) * (y - my);
        den += (t - mt) * (t - mt);
    }
    // den is 0 when all the points share one timestamp.
    return den > 0 ? num / den : 0;
}

bool SheetDragArea::listScrolled() const
{
    if (!m_flickable)
        return false;
    // The content need not start at 0: with originY 0 and a top margin of 8, the unscrolled
    // position is -8. The 0.01 absorbs rounding.
    const double top = m_flickable->property("originY").toDouble() - m_flickable->property("topMargin").toDouble();
    return m_flickable->property("contentY").toDouble() > top + 0.01;
}

void SheetDragArea::scrollListBy(double delta)
{
    if (!m_flickable || !m_flickable->property("interactive").toBool())
        return;
    const double origin = m_flickable->property("originY").toDouble();
    const double top = origin - m_flickable->property("topMargin").toDouble();
    // max() keeps the range valid for std::clamp when the content is shorter than the view.
    // Content of 1000 in a view of 400 without margins ends at 600, so a step of -30 from 590
    // stops at 600.
    const double bottom = std::max(top, origin + m_flickable->property("contentHeight").toDouble()
                                            + m_flickable->property("bottomMargin").toDouble()
                                            - m_flickable->height());
    const double y = m_flickable->property("contentY").toDouble();
    m_flickable->setProperty("contentY", std::clamp(y - delta, top, bottom));
}

void SheetDragArea::step(double delta)
{
    if (!m_extent || delta == 0)
        return;
    if (!m_onList) {
        m_extent->drag(delta, false); // the handle and title move only the sheet
        return;
    }
    // The extent is asked first, with the list's position read afresh for this step; the list gets
    // only the steps the sheet refuses.
    if (!m_extent->drag(delta, listScrolled()))
        scrollListBy(delta);
}

void SheetDragArea::release(double velocity)
{
    // Stored before the fling starts, because listFling needs it later, and apart from m_onList,
    // which the next press overwrites.
    m_lastOnList = m_onList;
    if (!m_extent)
        return;
    if (m_extent->fling(velocity, m_onList && listScrolled()))
        return;
    if (m_onList)
        flingList(velocity);
}

// A velocity of 0, as sent when the sheet's fling simply ran out, leaves the list where it is.
void SheetDragArea::flingList(double velocity)
{
    if (!m_flickable || velocity == 0 || !m_flickable->property("interactive").toBool())
        return;
    // Flickable's flick takes positive velocities towards the top of the content.
    QMetaObject::invokeMethod(m_flickable, "flick", Q_ARG(qreal, 0.0), Q_ARG(qreal, -velocity));
}
