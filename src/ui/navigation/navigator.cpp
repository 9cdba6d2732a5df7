#include "ui/navigation/navigator.h"

#include "core/container.h"
#include "core/logging.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QTimer>

struct Navigator::Entry
{
    int id = 0;
    QString name;      // empty for a dialog or a page outside the table
    QUrl page;
    QVariant argument;
    bool dialog = false;
    QString scope;     // the container scope of what its building registered
    std::shared_ptr<QPromise<QVariant>> result = std::make_shared<QPromise<QVariant>>();
};

Navigator &Navigator::instance()
{
    static Navigator n;
    return n;
}

Navigator::Navigator(QObject *parent)
    : QObject(parent)
{
}

Navigator::~Navigator() = default;

void Navigator::addRoute(const QString &name, const QUrl &page, Build build)
{
    if (route(name))
        return;
    m_routes.push_back(RouteDef{name, page, std::move(build)});
}

bool Navigator::hasRoute(const QString &name) const
{
    return route(name) != nullptr;
}

const Navigator::RouteDef *Navigator::route(const QString &name) const
{
    for (const RouteDef &r : m_routes) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

Navigator::Entry &Navigator::open(const RouteDef *def, const QString &name, const QUrl &page, const QVariant &argument,
                                  bool dialog)
{
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->name = name;
    entry->page = page;
    entry->argument = argument;
    entry->dialog = dialog;
    entry->scope = QStringLiteral("route#%1").arg(entry->id);
    entry->result->start();
    if (def && def->build) {
        Container &c = Container::instance();
        const QString outer = c.currentScope();
        c.setCurrentScope(entry->scope);
        def->build(argument);
        c.setCurrentScope(outer);
    }
    m_stack.push_back(std::move(entry));
    return *m_stack.back();
}

void Navigator::closeEntry(Entry &entry, const QVariant &result)
{
    entry.result->addResult(result);
    entry.result->finish();
    // After the next frame, so the page going away still finds its controllers while it does.
    QTimer::singleShot(0, [scope = entry.scope] { Container::instance().closeScope(scope); });
}

void Navigator::markChanged()
{
    emit changed();
}

QCoro::Task<QVariant> Navigator::push(QString name, QVariant argument, bool allowDuplicates)
{
    if (!allowDuplicates && name == currentName())
        co_return QVariant();
    const RouteDef *def = route(name);
    if (!def) {
        qCWarning(lcApp).noquote() << "no screen for the route" << name << "- staying on" << currentName();
        co_return QVariant();
    }
    m_previousName = m_stack.empty() ? QString() : m_stack.back()->name;
    Entry &e = open(def, name, def->page, argument, false);
    QFuture<QVariant> closed = e.result->future();
    emit pagePushed(e.page, argument.toMap(), name, false, e.id);
    markChanged();
    co_await closed;
    co_return closed.resultCount() > 0 ? closed.result() : QVariant();
}

void Navigator::go(const QString &name, const QVariant &argument, bool allowDuplicates)
{
    QCoro::connect(push(name, argument, allowDuplicates), this, [](const QVariant &) {});
}

void Navigator::replace(const QString &name, const QVariant &argument)
{
    if (name == currentName())
        return;
    const RouteDef *def = route(name);
    if (!def) {
        qCWarning(lcApp).noquote() << "no screen for the route" << name << "- staying on" << currentName();
        return;
    }
    if (m_stack.empty()) {
        m_previousName = QStringLiteral("null");
        Entry &e = open(def, name, def->page, argument, false);
        emit pagePushed(e.page, argument.toMap(), name, false, e.id);
        markChanged();
        return;
    }
    std::unique_ptr<Entry> old = std::move(m_stack.back());
    m_stack.pop_back();
    m_previousName = old->name.isEmpty() ? QStringLiteral("null") : old->name;
    closeEntry(*old, QVariant());
    Entry &e = open(def, name, def->page, argument, false);
    emit pageReplaced(e.page, argument.toMap(), name, e.id);
    markChanged();
}

void Navigator::goReplace(const QString &name, const QVariant &argument)
{
    replace(name, argument);
}

void Navigator::clearAndPush(const QString &name, const QVariant &argument, std::function<bool(const QString &)> keep)
{
    const RouteDef *def = route(name);
    if (!def) {
        qCWarning(lcApp).noquote() << "no screen for the route" << name << "- staying on" << currentName();
        return;
    }
    int removed = 0;
    while (!m_stack.empty() && !(keep && keep(m_stack.back()->name))) {
        std::unique_ptr<Entry> old = std::move(m_stack.back());
        m_stack.pop_back();
        m_previousName = old->name.isEmpty() ? QStringLiteral("null") : old->name;
        closeEntry(*old, QVariant());
        ++removed;
    }
    if (removed > 0)
        emit pagesPopped(removed);
    Entry &e = open(def, name, def->page, argument, false);
    emit pagePushed(e.page, argument.toMap(), name, false, e.id);
    markChanged();
}

void Navigator::goClear(const QString &name, const QVariant &argument)
{
    clearAndPush(name, argument);
}

void Navigator::closeAndPush(const QString &name, const QVariant &argument)
{
    close();
    go(name, argument, true);
}

void Navigator::closeUntil(const std::function<bool(const QString &)> &test)
{
    while (!m_stack.empty() && !test(m_stack.back()->name))
        close();
}

void Navigator::close(const QVariant &result)
{
    if (m_stack.empty())
        return;
    std::unique_ptr<Entry> top = std::move(m_stack.back());
    m_stack.pop_back();
    m_previousName = currentName();
    emit pagesPopped(1);
    markChanged();
    closeEntry(*top, result);
}

QCoro::Task<QVariant> Navigator::showDialog(QUrl page, QVariantMap properties)
{
    m_previousName = m_stack.empty() ? QString() : m_stack.back()->name;
    Entry &e = open(nullptr, QString(), page, QVariant(), true);
    QFuture<QVariant> closed = e.result->future();
    emit pagePushed(page, properties, QString(), true, e.id);
    markChanged();
    co_await closed;
    co_return closed.resultCount() > 0 ? closed.result() : QVariant();
}

QCoro::Task<QVariant> Navigator::pushPage(QUrl page, QVariantMap properties)
{
    m_previousName = m_stack.empty() ? QString() : m_stack.back()->name;
    Entry &e = open(nullptr, QString(), page, QVariant(), false);
    QFuture<QVariant> closed = e.result->future();
    emit pagePushed(page, properties, QString(), false, e.id);
    markChanged();
    co_await closed;
    co_return closed.resultCount() > 0 ? closed.result() : QVariant();
}

QString Navigator::currentName() const
{
    for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
        if (!(*it)->dialog)
            return (*it)->name;
    }
    return QString();
}

QString Navigator::previousName() const
{
    return m_previousName;
}

QVariant Navigator::currentArgument() const
{
    return m_stack.empty() ? QVariant() : m_stack.back()->argument;
}

int Navigator::depth() const
{
    return int(m_stack.size());
}

void Navigator::reset()
{
    while (!m_stack.empty())
        close();
    m_previousName.clear();
}
