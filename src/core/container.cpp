#include "core/container.h"

#include <algorithm>
#include <vector>

Container &Container::instance()
{
    static Container c;
    return c;
}

void Container::closeScope(const QString &scope)
{
    std::vector<std::pair<quint64, QString>> doomed;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (!it->permanent && it->scope == scope)
            doomed.emplace_back(it->order, it.key());
    }
    std::sort(doomed.begin(), doomed.end(), [](auto &a, auto &b) { return a.first > b.first; });
    for (auto &d : doomed) {
        // Take the entry out first so a destructor that looks things up sees a consistent map.
        Entry e = m_entries.take(d.second);
        e.object.reset();
    }
}

void Container::reset()
{
    std::vector<std::pair<quint64, QString>> all;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        all.emplace_back(it->order, it.key());
    std::sort(all.begin(), all.end(), [](auto &a, auto &b) { return a.first > b.first; });
    for (auto &d : all) {
        Entry e = m_entries.take(d.second);
        e.object.reset();
    }
    m_currentScope.clear();
}
