#include "modules/order/screens/menuinputs.h"

#include "core/clock.h"

MenuInputs::MenuInputs(Commit commit, QObject *parent)
    : QObject(parent)
    , m_commit(std::move(commit))
{
}

void MenuInputs::input(const QString &field, const QString &text)
{
    if (isPending() && m_field != field)
        commitPending();
    m_field = field;
    m_text = text;
    const int generation = ++m_next;
    m_generation = generation;
    Clock::instance()->singleShot(kWaitMs, this, [this, generation] {
        if (m_generation == generation)
            commitPending();
    });
}

void MenuInputs::flush()
{
    if (isPending())
        commitPending();
}

void MenuInputs::drop()
{
    m_generation = 0;
}

void MenuInputs::commitPending()
{
    m_generation = 0;
    const QString field = m_field;
    const QString text = m_text;
    if (m_commit)
        m_commit(field, text);
}
