/*
 * Holds the container's type-independent half: lookup by class name and the two ways instances are
 * torn down. Marking a scope destroys nothing; it lets put() replace that scope's instances, and
 * closing the scope destroys those that are left. Both teardowns collect keys first and then take
 * entries out one by one, because a destructor may call back into the map.
 */
#include "core/container.h"

#include <algorithm>
#include <vector>

Container &Container::instance()
{
    static Container c;
    return c;
}

// Scans linearly, since the map's keys are built from typeid names; entries that are not QObjects
// have a null qobject and are skipped.
QObject *Container::findObject(const QString &className, const QString &tag) const
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->qobject && it->className == className && it->tag == tag)
            return it->qobject;
    }
    return nullptr;
}

void Container::markScopeForRemoval(const QString &scope)
{
    if (!scope.isEmpty() && !m_doomedScopes.contains(scope))
        m_doomedScopes.append(scope);
}

void Container::closeScope(const QString &scope)
{
    // The mark goes before the instances do, so a later registration under the same scope name
    // does not count as doomed.
    m_doomedScopes.removeAll(scope);
    std::vector<std::pair<quint64, QString>> doomed;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (!it->permanent && it->scope == scope)
            doomed.emplace_back(it->order, it.key());
    }
    // Orders 3, 7 and 5 are destroyed as 7, 5, 3, so an instance goes before the older ones it may
    // have looked up.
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
    m_doomedScopes.clear();
    m_currentScope.clear();
}
