#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Logical keys: Qt key codes, plus the left and right variants of the modifiers.
namespace ShortcutKeys {
enum SideKey : int {
    ShiftLeft = 0x02000001,
    ShiftRight,
    ControlLeft,
    ControlRight,
    AltLeft,
    AltRight,
    MetaLeft,
    MetaRight,
};
// Left and right variants (and Super) become the one modifier key.
int merged(int key);
QSet<int> merged(const QSet<int> &keys);
// True when the held keys are exactly the shortcut's keys, synonyms merged.
bool matches(const QSet<int> &held, const QSet<int> &keySet);
} // namespace ShortcutKeys

class KeyBoardShortcuts;

// Every key of the hardware keyboard, whatever has the focus: the keys held now and the
// wrappers that listen, told of each key-down in the order they registered.
class RawKeyboard : public QObject
{
    Q_OBJECT
public:
    static RawKeyboard *instance();

    QSet<int> held() const { return m_held; }
    // One key event; tests drive it directly, the application filter feeds it from windows.
    void handleKey(bool down, int key, bool autoRepeat, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clearHeld() { m_held.clear(); }

    void add(KeyBoardShortcuts *listener);
    void remove(KeyBoardShortcuts *listener);
    int listenerCount() const { return int(m_listeners.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RawKeyboard();
    QSet<int> m_held;
    QList<QPointer<KeyBoardShortcuts>> m_listeners;
    bool m_filterInstalled = false;
};

// The visible fraction of an item: its area inside the window and every clipping ancestor,
// 0 when it or an ancestor is hidden.
double visibleFraction(const QQuickItem *item);

// Runs `shortcut` while the held keys are exactly `keySet` and the wrapper is fully visible.
class KeyBoardShortcuts : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList keySet READ keySet WRITE setKeySet NOTIFY keySetChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
public:
    enum Key {
        ShiftLeft = ShortcutKeys::ShiftLeft,
        ShiftRight = ShortcutKeys::ShiftRight,
        ControlLeft = ShortcutKeys::ControlLeft,
        ControlRight = ShortcutKeys::ControlRight,
        AltLeft = ShortcutKeys::AltLeft,
        AltRight = ShortcutKeys::AltRight,
        MetaLeft = ShortcutKeys::MetaLeft,
        MetaRight = ShortcutKeys::MetaRight,
    };
    Q_ENUM(Key)

    explicit KeyBoardShortcuts(QQuickItem *parent = nullptr);
    ~KeyBoardShortcuts() override;

    QVariantList keySet() const;
    void setKeySet(const QVariantList &keys);
    QSet<int> keys() const { return m_keys; }
    bool listening() const { return m_listening; }

    // The visibility detector's report: listening exactly while the fraction is 1.
    void setVisibleFraction(double fraction);
    // Called by the raw keyboard for each key-down.
    void keyDown(const QSet<int> &held);

signals:
    void shortcut();
    void keySetChanged();
    void listeningChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void refreshVisibility();
    void setListening(bool on);

    QSet<int> m_keys;
    bool m_listening = false;
    QMetaObject::Connection m_frameConnection;
};
