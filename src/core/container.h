#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeindex>

// The dependency container: controllers and services found by type (and an optional tag).
// The first registration wins; later ones get the registered instance. An instance lives
// until the route scope that registered it is closed, unless it was registered as permanent.
class Container
{
public:
    static Container &instance();

    template<class T>
    T *find(const QString &tag = QString()) const
    {
        auto it = m_entries.constFind(keyOf<T>(tag));
        return it == m_entries.cend() ? nullptr : static_cast<T *>(it->object.get());
    }

    // Takes ownership of obj unless one is registered already; returns the registered one.
    template<class T>
    T *put(T *obj, bool permanent = false, const QString &tag = QString())
    {
        if (T *existing = find<T>(tag)) {
            if (existing != obj)
                delete obj;
            return existing;
        }
        Entry e;
        e.object = std::shared_ptr<void>(obj, [](void *p) { delete static_cast<T *>(p); });
        e.permanent = permanent;
        e.scope = permanent ? QString() : m_currentScope;
        e.order = m_order++;
        m_entries.insert(keyOf<T>(tag), e);
        return obj;
    }

    // The registered instance, or a new one made by make() and registered.
    template<class T, class Make>
    T *findOrPut(Make make, bool permanent = false, const QString &tag = QString())
    {
        if (T *existing = find<T>(tag))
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

    // Route scopes: registrations made while a scope is current belong to it.
    void setCurrentScope(const QString &scope) { m_currentScope = scope; }
    QString currentScope() const { return m_currentScope; }
    // Destroys every non-permanent instance registered under the scope, newest first.
    void closeScope(const QString &scope);

    // Destroys everything (tests, sign-out of the process).
    void reset();

private:
    struct Entry
    {
        std::shared_ptr<void> object;
        bool permanent = false;
        QString scope;
        quint64 order = 0;
    };

    template<class T>
    static QString keyOf(const QString &tag)
    {
        return QString::fromLatin1(typeid(T).name()) + QLatin1Char('#') + tag;
    }

    QHash<QString, Entry> m_entries;
    QString m_currentScope;
    quint64 m_order = 0;
};
