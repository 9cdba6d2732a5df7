/*
 * Tracks the held keys from the application's window events and fires the shortcuts whose key set
 * equals them. RawKeyboard filters events at qApp, stores keys in merged form and hands the set to
 * its listeners on each key-down. A KeyBoardShortcuts item registers itself there only while it
 * listens. It decides that from visibleFraction(), after each animation step of its window and
 * once more when a key arrives.
 */
#include "ui/helpers/keyboardshortcuts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QQuickWindow>
#include <QWindow>

namespace ShortcutKeys {
// Merging twice changes nothing, so the held keys, already merged by handleKey(), can pass through
// matches() again.
int merged(int key)
{
    switch (key) {
    case ShiftLeft:
    case ShiftRight:
        return Qt::Key_Shift;
    case ControlLeft:
    case ControlRight:
        return Qt::Key_Control;
    case AltLeft:
    case AltRight:
    case Qt::Key_AltGr:
        return Qt::Key_Alt;
    case MetaLeft:
    case MetaRight:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return Qt::Key_Meta;
    default:
        return key;
    }
}

QSet<int> merged(const QSet<int> &keys)
{
    QSet<int> out;
    for (int k : keys)
        out.insert(merged(k));
    return out;
}

bool matches(const QSet<int> &held, const QSet<int> &keySet)
{
    // Two empty sets are equal, so without this check a wrapper with no keys would match whenever
    // nothing is held.
    if (keySet.isEmpty())
        return false;
    // Equality, not containment: {ControlLeft, S} matches held Control and S, but no longer once
    // Shift is held too.
    return merged(held) == merged(keySet);
}
} // namespace ShortcutKeys

RawKeyboard *RawKeyboard::instance()
{
    static RawKeyboard *k = new RawKeyboard;
    return k;
}

RawKeyboard::RawKeyboard() = default;

void RawKeyboard::handleKey(bool down, int key, bool autoRepeat, Qt::KeyboardModifiers modifiers)
{
    // Merged before storing, so a press and a release reported as different variants of a modifier
    // still cancel out.
    key = ShortcutKeys::merged(key);
    if (key == 0 || key == Qt::Key_unknown)
        return;
    // A modifier released while another window had the focus never reported its release.
    if (key != Qt::Key_Shift && !(modifiers & Qt::ShiftModifier))
        m_held.remove(Qt::Key_Shift);
    // The event's own key is exempt, because its modifier flags need not include the key that is
    // just going down.
    if (key != Qt::Key_Control && !(modifiers & Qt::ControlModifier))
        m_held.remove(Qt::Key_Control);
    if (key != Qt::Key_Alt && !(modifiers & Qt::AltModifier))
        m_held.remove(Qt::Key_Alt);
    if (key != Qt::Key_Meta && !(modifiers & Qt::MetaModifier))
        m_held.remove(Qt::Key_Meta);
    // Auto-repeat can send release and press pairs while the key stays down; such a release must
    // not drop it.
    if (!down) {
        if (!autoRepeat)
            m_held.remove(key);
        return;
    }
    // Repeated presses leave the set as it is but still reach the listeners, so a shortcut held
    // down fires again with each repeat.
    m_held.insert(key);
    // Iterates over a copy because keyDown() may unregister its listener and change m_listeners.
    // The null check covers a listener destroyed by an earlier one's shortcut.
    const auto listeners = m_listeners;
    for (const auto &l : listeners)
        if (l)
            l->keyDown(m_held);
}

void RawKeyboard::add(KeyBoardShortcuts *listener)
{
    // Without an application object the flag stays false, so a later add() tries again.
    if (!m_filterInstalled && qApp) {
        qApp->installEventFilter(this);
        m_filterInstalled = true;
    }
    m_listeners.removeAll(nullptr);
    if (!m_listeners.contains(listener))
        m_listeners.append(listener);
}

void RawKeyboard::remove(KeyBoardShortcuts *listener)
{
    m_listeners.removeAll(listener);
    m_listeners.removeAll(nullptr);
}

bool RawKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    // Windows pass key events on to their items; count each event once, at the window.
    if (watched->isWindowType()) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *ke = static_cast<QKeyEvent *>(event);
            handleKey(event->type() == QEvent::KeyPress, ke->key(), ke->isAutoRepeat(), ke->modifiers());
        } else if (event->type() == QEvent::FocusOut) {
            // Releases that happen in another window are not seen here, and ordinary keys have no
            // modifier flag that could correct them later.
            m_held.clear();
        }
    }
    // Events are only observed; they go on to their normal receiver.
    return false;
}

double visibleFraction(const QQuickItem *item)
{
    if (!item || !item->window() || !item->isVisible() || !item->window()->isVisible())
        return 0;
    // Opacity multiplies down the tree, so one fully transparent ancestor hides the item although
    // isVisible() stays true.
    for (const QQuickItem *p = item; p; p = p->parentItem())
        if (p->opacity() <= 0)
            return 0;
    const QRectF full = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QRectF bounds(0, 0, item->window()->width(), item->window()->height());
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (p->clip())
            bounds = bounds.intersected(p->mapRectToScene(QRectF(0, 0, p->width(), p->height())));
    const double area = full.width() * full.height();
    if (area <= 0) {
        // A wrapper without a size counts by its position alone.
        const QPointF at = full.topLeft();
        return at.x() >= bounds.left() && at.x() <= bounds.right() && at.y() >= bounds.top()
                && at.y() <= bounds.bottom()
            ? 1.0
            : 0.0;
    }
    const QRectF shown = full.intersected(bounds);
    if (shown.isEmpty())
        return 0;
    // A 200 x 100 item with its lower half cut off gives 10000 / 20000 = 0.5.
    const double fraction = shown.width() * shown.height() / area;
    // Rounding of mapped coordinates must not make a fully shown wrapper look clipped.
    return fraction > 0.9999 ? 1.0 : fraction;
}

KeyBoardShortcuts::KeyBoardShortcuts(QQuickItem *parent)
    : QQuickItem(parent)
{
}

KeyBoardShortcuts::~KeyBoardShortcuts()
{
    RawKeyboard::instance()->remove(this);
}

QVariantList KeyBoardShortcuts::keySet() const
{
    QVariantList out;
    for (int k : m_keys)
        out.append(k);
    return out;
}

void KeyBoardShortcuts::setKeySet(const QVariantList &keys)
{
    QSet<int> next;
    // Duplicates collapse and the order is lost, so keySet() may return the keys in another order.
    for (const QVariant &v : keys)
        next.insert(v.toInt());
    if (next == m_keys)
        return;
    m_keys = next;
    emit keySetChanged();
}

void KeyBoardShortcuts::setListening(bool on)
{
    if (on == m_listening)
        return;
    m_listening = on;
    if (on)
        RawKeyboard::instance()->add(this);
    else
        RawKeyboard::instance()->remove(this);
    emit listeningChanged();
}

void KeyBoardShortcuts::setVisibleFraction(double fraction)
{
    // The exact comparison relies on visibleFraction() raising values above 0.9999 to 1.0.
    setListening(fraction == 1.0);
}

void KeyBoardShortcuts::refreshVisibility()
{
    setVisibleFraction(visibleFraction(this));
}

void KeyBoardShortcuts::componentComplete()
{
    QQuickItem::componentComplete();
    // Listens before the first frame has been checked; keyDown() checks visibility itself before
    // acting.
    setListening(true);
}

void KeyBoardShortcuts::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // Otherwise the frames of the former window would keep driving this item after a move.
        disconnect(m_frameConnection);
        if (value.window)
            m_frameConnection = connect(value.window, &QQuickWindow::afterAnimating, this,
                                        &KeyBoardShortcuts::refreshVisibility);
        else
            setListening(false);
    }
}

void KeyBoardShortcuts::keyDown(const QSet<int> &held)
{
    // The last painted frame may be older than this key: look again before acting.
    refreshVisibility();
    // The refresh above may just have switched listening off.
    if (!m_listening)
        return;
    static const QMetaMethod signal = QMetaMethod::fromSignal(&KeyBoardShortcuts::shortcut);
    if (!isSignalConnected(signal))
        return;
    if (ShortcutKeys::matches(held, m_keys))
        emit shortcut();
}
