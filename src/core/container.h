#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>

// The dependency container: controllers and services found by type (and an optional tag).
// The first registration wins; later ones get the registered instance. An instance lives
// until the route scope that registered it is closed, unless it was registered as permanent.
// An instance of a scope marked for removal (its route replaced, or removed by a clear and
// push) is still found, but a new registration of its type takes its place at once.
class Container
{
public:
    // Looking up a type that nobody registered.
    class NotRegistered : public std::logic_error
    {
    public:
        using std::logic_error::logic_error;
    };

    static Container &instance();

    Container() = default;
    // As reset(): the process's container goes at exit, and a destructor that looks up a
    // neighbour must not meet one already destroyed.
    ~Container() { reset(); }
    Container(const Container &) = delete;
    Container &operator=(const Container &) = delete;

    template<class T>
    T *find(const QString &tag = QString()) const
    {
        auto it = m_entries.constFind(keyOf<T>(tag));
        return it == m_entries.cend() ? nullptr : static_cast<T *>(it->object.get());
    }

    // The registered instance; throws NotRegistered when there is none.
    template<class T>
    T &get(const QString &tag = QString()) const
    {
        if (T *found = find<T>(tag))
            return *found;
        throw NotRegistered(std::string("not registered: ") + typeid(T).name() + " " + tag.toStdString());
    }

    // Takes ownership of obj unless one is registered already; returns the registered one.
    template<class T>
    T *put(T *obj, bool permanent = false, const QString &tag = QString())
    {
        const QString key = keyOf<T>(tag);
        auto it = m_entries.find(key);
        if (it != m_entries.end()) {
            if (!m_doomedScopes.contains(it->scope) || it->permanent) {
                T *existing = static_cast<T *>(it->object.get());
                if (existing != obj)
                    delete obj;
                return existing;
            }
            // Its route is going away: the new instance takes its place now.
            Entry old = m_entries.take(key);
            old.object.reset();
        }
        Entry e;
        e.object = std::shared_ptr<void>(obj, [](void *p) { delete static_cast<T *>(p); });
        e.permanent = permanent;
        e.scope = permanent ? QString() : m_currentScope;
        e.order = m_order++;
        if constexpr (std::is_base_of_v<QObject, T>) {
            e.qobject = obj;
            e.className = QString::fromLatin1(T::staticMetaObject.className());
        }
        e.tag = tag;
        m_entries.insert(key, e);
        return obj;
    }

    // The registered instance, or a new one made by make() and registered.
    template<class T, class Make>
    T *findOrPut(Make make, bool permanent = false, const QString &tag = QString())
    {
        if (T *existing = find<T>(tag); existing && !isDoomed<T>(tag))
            return existing;
        return put<T>(make(), permanent, tag);
    }

    template<class T>
    T *findOrPut(bool permanent = false, const QString &tag = QString())
    {
        return findOrPut<T>([] { return new T(); }, permanent, tag);
    }

    template<class T>
    void remove(const QString &tag = QString())
    {
        m_entries.remove(keyOf<T>(tag));
    }

    // A registered QObject found by its class name (for QML); nullptr when none is registered.
    QObject *findObject(const QString &className, const QString &tag = QString()) const;

    // Route scopes: registrations made while a scope is current belong to it.
    void setCurrentScope(const QString &scope) { m_currentScope = scope; }
    QString currentScope() const { return m_currentScope; }
    // Its instances stay until the scope is closed, unless a new registration replaces them.
    void markScopeForRemoval(const QString &scope);
    // Destroys every non-permanent instance registered under the scope, newest first.
    void closeScope(const QString &scope);

    // Destroys everything (tests, sign-out of the process).
    void reset();

private:
    struct Entry
    {
        std::shared_ptr<void> object;
        QObject *qobject = nullptr;
        QString className;
        QString tag;
        bool permanent = false;
        QString scope;
        quint64 order = 0;
    };

    template<class T>
    static QString keyOf(const QString &tag)
    {
        return QString::fromLatin1(typeid(T).name()) + QLatin1Char('#') + tag;
    }

    template<class T>
    bool isDoomed(const QString &tag) const
    {
        auto it = m_entries.constFind(keyOf<T>(tag));
        return it != m_entries.cend() && !it->permanent && m_doomedScopes.contains(it->scope);
    }

    QHash<QString, Entry> m_entries;
    QStringList m_doomedScopes;
    QString m_currentScope;
    quint64 m_order = 0;
};
