#include "core/notifier.h"

Notifier *Notifier::instance()
{
    static Notifier n;
    return &n;
}

void Notifier::warning(const QString &text, int durationMs, std::optional<Action> action)
{
    show(Kind::Warning, text, durationMs, std::move(action));
}

void Notifier::success(const QString &text, int durationMs, std::optional<Action> action)
{
    show(Kind::Success, text, durationMs, std::move(action));
}

void Notifier::info(const QString &text, int durationMs, std::optional<Action> action)
{
    show(Kind::Info, text, durationMs, std::move(action));
}

void Notifier::runAction(int id)
{
    auto it = m_actions.find(id);
    if (it == m_actions.end())
        return;
    auto fn = it.value();
    if (fn)
        fn();
}

void Notifier::dismissed(int id)
{
    m_actions.remove(id);
}

void Notifier::show(Kind kind, const QString &text, int durationMs, std::optional<Action> action)
{
    Snack s;
    s.id = m_nextId++;
    s.kind = kind;
    s.text = text;
    s.durationMs = durationMs;
    if (action) {
        s.actionLabel = action->label;
        m_actions.insert(s.id, action->run);
    }
    emit shown(s);
}
