#include "core/gfunction/debouncer.h"

#include "core/clock.h"

Debouncer::Debouncer(int milliseconds)
    : m_milliseconds(milliseconds)
{
}

void Debouncer::run(std::function<void()> action)
{
    const quint64 generation = ++m_state->generation;
    m_state->pending = true;
    // The timer holds the state, not the debouncer: a cancelled one just finds a newer generation.
    std::shared_ptr<State> state = m_state;
    Clock::instance()->singleShot(m_milliseconds, nullptr, [state, generation, action = std::move(action)]() {
        if (state->generation != generation)
            return;
        state->pending = false;
        action();
    });
}

ShortcutKeyboardManager &ShortcutKeyboardManager::instance()
{
    static ShortcutKeyboardManager manager;
    return manager;
}

void ShortcutKeyboardManager::registerShortcut(std::function<void()> action)
{
    m_enter = std::move(action);
}
