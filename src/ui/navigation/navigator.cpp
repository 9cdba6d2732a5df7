/*
 * Keeps the stack of open pages and dialogs and tells the view by signals what to show. Opening
 * creates an Entry with a container scope of its own, puts it on the stack and only then emits, so
 * listeners find the new state in place. push(), showDialog() and pushPage() wait on the entry's
 * future, which finish() completes once the entry has left the stack. The scope normally outlives
 * the entry by m_removalDelayMs; reset() closes it at once.
 */
#include "ui/navigation/navigator.h"

#include "core/container.h"
#include "core/logging.h"

#include <QCoroFuture>
#include <QFuture>
#include <QJSEngine>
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

    // A caller still waiting (the navigator itself goes away) gets an empty result, never a
    // future without one.
    ~Entry()
    {
        if (!result->future().isFinished()) {
            result->addResult(QVariant());
            result->finish();
        }
    }
};

Navigator &Navigator::instance()
{
    static Navigator n;
    return n;
}

Navigator *NavigatorForeign::create(QQmlEngine *, QJSEngine *)
{
    Navigator *n = &Navigator::instance();
    // The navigator is a static object, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(n, QJSEngine::CppOwnership);
    return n;
}

Navigator::Navigator(QObject *parent)
    : QObject(parent)
{
}

Navigator::~Navigator() = default;

// The first registration of a name wins; a later one is ignored.
void Navigator::addRoute(const QString &name, const QUrl &page, Build build)
{
    for (const RouteDef &r : m_routes) {
        if (r.name == name)
            return;
    }
    m_routes.push_back(RouteDef{name, page, std::move(build)});
}

bool Navigator::hasRoute(const QString &name) const
{
    return screenOf(name) != nullptr;
}

// A route registered with an empty page counts as having no screen, so hasRoute() is false for it
// too.
const Navigator::RouteDef *Navigator::screenOf(const QString &name) const
{
    for (const RouteDef &r : m_routes) {
        if (r.name == name)
            return r.page.isEmpty() ? nullptr : &r;
    }
    return nullptr;
}

void Navigator::notFound(const QString &name) const
{
    qCWarning(lcApp).noquote() << "no screen for the route" << name << "- staying on" << currentName();
}

// The dialog with id 7 is "dialog-7". A page outside the table has an empty name.
QString Navigator::nameOf(const Entry &entry)
{
    // A dialog's generated name never matches a route of the table (those begin with "/").
    return entry.dialog ? QStringLiteral("dialog-%1").arg(entry.id) : entry.name;
}

// Creates the entry and runs the route's build, but leaves the stack and the signals to the
// caller. Dialogs and pages outside the table pass no def, so nothing is built for them.
std::unique_ptr<Navigator::Entry> Navigator::open(const RouteDef *def, const QString &name, const QUrl &page,
                                                  const QVariant &argument, bool dialog)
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
        // What build() registers lands in the entry's scope. The outer scope is put back
        // afterwards, so a route opened during another's build does not disturb it.
        const QString outer = c.currentScope();
        c.setCurrentScope(entry->scope);
        try {
            def->build(argument);
        } catch (const std::exception &e) {
            // The failure is only logged: the page still opens, without whatever build() had yet
            // to register.
            qCWarning(lcApp).noquote() << "building the route" << name << "failed:" << e.what();
        }
        c.setCurrentScope(outer);
    }
    return entry;
}

// Callers take the entry off the stack and emit their signals first, so whoever waits for the
// result continues with the new state.
void Navigator::finish(Entry &entry, const QVariant &result, bool atOnce)
{
    entry.result->addResult(result);
    entry.result->finish();
    if (atOnce) {
        Container::instance().closeScope(entry.scope);
        return;
    }
    // Later, so the page going away still finds its controllers while it does. A route opened
    // again meanwhile gets controllers of its own: handed the closing ones, it would lose them
    // to this removal while it uses them.
    Container::instance().markScopeForRemoval(entry.scope);
    // The lambda copies the scope name, because the entry is gone by the time the timer fires.
    QTimer::singleShot(m_removalDelayMs, [scope = entry.scope] { Container::instance().closeScope(scope); });
}

// The stack must not be empty.
std::unique_ptr<Navigator::Entry> Navigator::takeTop()
{
    std::unique_ptr<Entry> top = std::move(m_stack.back());
    m_stack.pop_back();
    return top;
}

// The parameters are taken by value because the coroutine is suspended until the page closes, long
// after the caller's own variables may have gone.
QCoro::Task<QVariant> Navigator::push(QString name, QVariant argument, bool allowDuplicates)
{
    // currentName() looks past dialogs, so pushing the page that lies under an open dialog also
    // counts as a duplicate and returns an empty value at once.
    if (!allowDuplicates && name == currentName())
        co_return QVariant();
    const RouteDef *def = screenOf(name);
    if (!def) {
        notFound(name);
        co_return QVariant();
    }
    const QString below = m_stack.empty() ? QString() : nameOf(*m_stack.back());
    std::unique_ptr<Entry> e = open(def, name, def->page, argument, false);
    // Taken before the entry moves to the stack; the entry may be destroyed before the wait ends,
    // but the future keeps its result.
    QFuture<QVariant> closed = e->result->future();
    const int id = e->id;
    m_stack.push_back(std::move(e));
    m_previousName = below;
    emit pagePushed(def->page, {}, name, false, id);
    emit changed();
    emit routePushed(name, true);
    emit routingChanged(currentName());
    co_await closed;
    co_return closed.resultCount() > 0 ? closed.result() : QVariant();
}

void Navigator::go(const QString &name, const QVariant &argument, bool allowDuplicates)
{
    // Starts the coroutine and ignores its result; the empty handler only gives QCoro something to
    // call.
    QCoro::connect(push(name, argument, allowDuplicates), this, [](const QVariant &) {});
}

void Navigator::replace(const QString &name, const QVariant &argument)
{
    if (name == currentName())
        return;
    const RouteDef *def = screenOf(name);
    if (!def) {
        notFound(name);
        return;
    }
    // With nothing to replace this works like a push, except that the previous name becomes the
    // text "null".
    if (m_stack.empty()) {
        std::unique_ptr<Entry> e = open(def, name, def->page, argument, false);
        const int id = e->id;
        m_stack.push_back(std::move(e));
        m_previousName = QStringLiteral("null");
        emit pagePushed(def->page, {}, name, false, id);
        emit changed();
        emit routePushed(name, true);
        emit routingChanged(currentName());
        return;
    }
    // The replaced route's controllers give way to the new route's registrations at once.
    Container::instance().markScopeForRemoval(m_stack.back()->scope);
    std::unique_ptr<Entry> e = open(def, name, def->page, argument, false);
    std::unique_ptr<Entry> old = takeTop();
    const int id = e->id;
    m_stack.push_back(std::move(e));
    // A page without a name is reported as "null", while a dialog keeps its generated name.
    m_previousName = old->name.isEmpty() && !old->dialog ? QStringLiteral("null") : nameOf(*old);
    emit pageReplaced(def->page, {}, name, id);
    emit changed();
    emit routeReplaced(name, true);
    emit routingChanged(currentName());
    // Whoever waited on the replaced route gets an empty result.
    finish(*old, QVariant(), false);
}

void Navigator::goReplace(const QString &name, const QVariant &argument)
{
    replace(name, argument);
}

void Navigator::clearAndPush(const QString &name, const QVariant &argument, Test keep)
{
    const RouteDef *def = screenOf(name);
    if (!def) {
        notFound(name);
        return;
    }
    // The routes to remove, top down; their controllers give way to the new route's at once.
    size_t kept = m_stack.size();
    // Stops at the first entry from the top that keep accepts. With /a, /b, /c and a test for /b,
    // kept is 2 and only /c goes; without a test everything goes.
    while (kept > 0 && !(keep && keep(nameOf(*m_stack[kept - 1]))))
        --kept;
    for (size_t i = kept; i < m_stack.size(); ++i)
        Container::instance().markScopeForRemoval(m_stack[i]->scope);

    std::unique_ptr<Entry> e = open(def, name, def->page, argument, false);
    const int id = e->id;
    // The old top has to be read here, before it is taken off.
    m_previousName = m_stack.empty() ? QString() : nameOf(*m_stack.back());
    std::vector<std::unique_ptr<Entry>> removed;
    while (m_stack.size() > kept)
        removed.push_back(takeTop());
    m_stack.push_back(std::move(e));
    emit pagePushed(def->page, {}, name, false, id);
    // The view gets the new page first and then drops the old ones beneath it.
    if (!removed.empty())
        emit pagesRemovedBelowTop(int(removed.size()));
    emit changed();
    emit routePushed(name, true);
    emit routingChanged(currentName());
    // Reports the removed routes one by one from the top down, so previousName() ends as the
    // lowest one removed. The current name stays the new route throughout.
    for (auto &old : removed) {
        m_previousName = nameOf(*old);
        emit changed();
        emit routingChanged(currentName());
        finish(*old, QVariant(), false);
    }
}

void Navigator::goClear(const QString &name, const QVariant &argument)
{
    clearAndPush(name, argument);
}

void Navigator::closeAndPush(const QString &name, const QVariant &argument)
{
    // Checked before closing, so an unknown name leaves the current page open.
    if (!screenOf(name)) {
        notFound(name);
        return;
    }
    if (!m_stack.empty())
        Container::instance().markScopeForRemoval(m_stack.back()->scope);
    close();
    // Duplicates are allowed because the page just uncovered may have the same name: with /a, /b
    // on the stack, going to /a gives /a, /a.
    go(name, argument, true);
}

// The bottom entry is never closed, even if the test rejects it. Dialogs are tested by their
// generated names.
void Navigator::closeUntil(const Test &test)
{
    while (m_stack.size() > 1 && !test(nameOf(*m_stack.back())))
        close();
}

void Navigator::close(const QVariant &result)
{
    if (m_stack.empty())
        return;
    std::unique_ptr<Entry> top = takeTop();
    // Read after the removal, so this is the entry being uncovered, or empty when none is left.
    const QString topName = m_stack.empty() ? QString() : nameOf(*m_stack.back());
    const bool topIsPage = !m_stack.empty() && !m_stack.back()->dialog;
    m_previousName = topName;
    emit pagesPopped(1);
    emit changed();
    emit routePopped(nameOf(*top), !top->dialog, topName, topIsPage);
    emit routingChanged(currentName());
    // The result goes out last, after the view and the routing listeners have been told.
    finish(*top, result, false);
}

void Navigator::pageFailed(int id)
{
    // A late report about an entry that is no longer on top is ignored.
    if (m_stack.empty() || m_stack.back()->id != id)
        return;
    std::unique_ptr<Entry> top = takeTop();
    qCWarning(lcApp).noquote() << "the page of" << (top->name.isEmpty() ? top->page.toString() : top->name)
                               << "could not be built - staying on" << currentName();
    m_previousName = m_stack.empty() ? QString() : nameOf(*m_stack.back());
    // Unlike close(), this emits neither pagesPopped nor routePopped.
    emit changed();
    emit routingChanged(currentName());
    finish(*top, QVariant(), false);
}

// The id ties the answer to its own entry: a dialog that answers twice cannot close the page below
// it.
void Navigator::answer(int id, const QVariant &result)
{
    if (m_stack.empty() || m_stack.back()->id != id)
        return;
    close(result);
}

// Works like push() but without a route: the entry has no name, argument or build, and the
// listeners get the generated name with false for "is a page".
QCoro::Task<QVariant> Navigator::showDialog(QUrl page, QVariantMap properties)
{
    const QString below = m_stack.empty() ? QString() : nameOf(*m_stack.back());
    std::unique_ptr<Entry> e = open(nullptr, QString(), page, QVariant(), true);
    QFuture<QVariant> closed = e->result->future();
    const int id = e->id;
    const QString generated = nameOf(*e);
    m_stack.push_back(std::move(e));
    m_previousName = below;
    emit pagePushed(page, properties, QString(), true, id);
    emit changed();
    emit routePushed(generated, false);
    emit routingChanged(currentName());
    co_await closed;
    co_return closed.resultCount() > 0 ? closed.result() : QVariant();
}

void Navigator::goDialog(const QUrl &page, const QVariantMap &properties)
{
    QCoro::connect(showDialog(page, properties), this, [](const QVariant &) {});
}

// The page has no name, so currentName() is empty while it is the topmost page.
QCoro::Task<QVariant> Navigator::pushPage(QUrl page, QVariantMap properties)
{
    const QString below = m_stack.empty() ? QString() : nameOf(*m_stack.back());
    std::unique_ptr<Entry> e = open(nullptr, QString(), page, QVariant(), false);
    QFuture<QVariant> closed = e->result->future();
    const int id = e->id;
    m_stack.push_back(std::move(e));
    m_previousName = below;
    emit pagePushed(page, properties, QString(), false, id);
    emit changed();
    emit routePushed(QString(), true);
    emit routingChanged(currentName());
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

// Taken from the very top, dialogs included. With a dialog open, currentName() still names the
// page below while this is empty.
QVariant Navigator::currentArgument() const
{
    return m_stack.empty() ? QVariant() : m_stack.back()->argument;
}

int Navigator::depth() const
{
    return int(m_stack.size());
}

bool Navigator::dialogOpen() const
{
    return !m_stack.empty() && m_stack.back()->dialog;
}

// Listed from the bottom of the stack to the top.
QStringList Navigator::stackNames() const
{
    QStringList names;
    for (const auto &e : m_stack)
        names << nameOf(*e);
    return names;
}

// Removes entries from the top down and closes their scopes without the usual delay. Waiting
// callers get empty results; changed is emitted once at the end, and no routing signals are sent.
void Navigator::reset()
{
    while (!m_stack.empty()) {
        std::unique_ptr<Entry> top = takeTop();
        emit pagesPopped(1);
        finish(*top, QVariant(), true);
    }
    m_previousName.clear();
    emit changed();
}
