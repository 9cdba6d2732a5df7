#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

// Runs only the last of a burst of actions, `milliseconds` after it was handed in. Timers come
// from the shared Clock. A pending action still runs after the debouncer itself is gone.
class Debouncer
{
public:
    explicit Debouncer(int milliseconds);

    int milliseconds() const { return m_milliseconds; }
    // Cancels the pending action, if any, and schedules this one.
    void run(std::function<void()> action);
    bool isPending() const { return m_state->pending; }

private:
    struct State
    {
        quint64 generation = 0;
        bool pending = false;
    };
    int m_milliseconds;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The process-wide map of keyboard shortcuts to actions (only Enter is registered).
class ShortcutKeyboardManager
{
public:
    static ShortcutKeyboardManager &instance();

    void registerShortcut(std::function<void()> action);
    // The action registered under the Enter key, if any.
    std::function<void()> enterAction() const { return m_enter; }

private:
    std::function<void()> m_enter;
};
