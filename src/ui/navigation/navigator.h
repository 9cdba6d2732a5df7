#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqml.h>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;
class QJSEngine;

// The route table and the stack of open routes. Screens open each other by route name with one
// argument and may wait for the value the opened route is closed with. Dialogs and bottom sheets
// are routes of the stack too (with a generated name that matches no route of the table). The
// stack is kept here; the window's StackView follows the signals below, so controllers and their
// tests navigate without a view.
//
// Controllers registered in the Container while a route is built live as long as that route,
// unless registered as permanent. A QML page reaches them through the Controllers singleton of
// this module: `readonly property var orders: Controllers.get("OrdersController")`, where the
// text is the registered class's name (Q_OBJECT). A page reads what it was pushed with from
// `Navigator.currentArgument` when it needs it; pages outside the table and dialogs get the
// properties handed to pushPage/showDialog set on them when they are built.
class Navigator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)
    Q_PROPERTY(QString previousName READ previousName NOTIFY changed)
    Q_PROPERTY(QVariant currentArgument READ currentArgument NOTIFY changed)
    Q_PROPERTY(int depth READ depth NOTIFY changed)
    // A dialog or bottom sheet is on top (currentName names the page under it).
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY changed)

public:
    // Runs when the route is pushed, inside the route's container scope, before its page is
    // built: registers the controllers the screen uses (argument: what the push carried).
    using Build = std::function<void(const QVariant &argument)>;
    using Test = std::function<bool(const QString &name)>;

    static Navigator &instance();
    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;

    // A named route: its QML page and what building it registers. The first registration of a
    // name wins. A route without a page has no screen yet.
    void addRoute(const QString &name, const QUrl &page, Build build = {});
    bool hasRoute(const QString &name) const;

    // Pushes the route and completes with the value it is closed with (empty when closed without
    // one). With duplicates prevented, a name equal to the current route's pushes nothing and
    // completes at once, empty. A name without a screen keeps the current screen, is logged and
    // completes at once, empty (so do replace, clearAndPush and closeAndPush).
    QCoro::Task<QVariant> push(QString name, QVariant argument = {}, bool allowDuplicates = false);
    // Replaces the current route; nothing when the name is the current route's.
    void replace(const QString &name, const QVariant &argument = {});
    // Pushes the route and removes the routes below it, top down, until one passes keep (without
    // a test, all of them).
    void clearAndPush(const QString &name, const QVariant &argument = {}, Test keep = {});
    // Closes the current route (its controllers give way to the new route's at once) and pushes.
    void closeAndPush(const QString &name, const QVariant &argument = {});
    // Closes routes until test holds for the route on top; the first route is never closed.
    void closeUntil(const Test &test);
    // Closes the top route (or the open dialog), handing result to the caller that waits.
    Q_INVOKABLE void close(const QVariant &result = {});
    // A dialog or bottom sheet as a route: its page, the properties it is built with; completes
    // with the value it is closed with.
    QCoro::Task<QVariant> showDialog(QUrl page, QVariantMap properties = {});
    // A page outside the table.
    QCoro::Task<QVariant> pushPage(QUrl page, QVariantMap properties = {});

    // For QML: the same operations without waiting for the result.
    Q_INVOKABLE void go(const QString &name, const QVariant &argument = {}, bool allowDuplicates = false);
    Q_INVOKABLE void goReplace(const QString &name, const QVariant &argument = {});
    Q_INVOKABLE void goClear(const QString &name, const QVariant &argument = {});
    Q_INVOKABLE void goDialog(const QUrl &page, const QVariantMap &properties = {});

    // The view could not build the page of route id (just pushed or replaced): the route leaves
    // the stack, its caller gets an empty result, the screen below stays.
    Q_INVOKABLE void pageFailed(int id);
    // Route id (a dialog) answers: it closes with result when it is still the top route; an answer
    // that comes after the dialog already closed itself, or after something was pushed over it,
    // changes nothing.
    Q_INVOKABLE void answer(int id, const QVariant &result = {});

    QString currentName() const;
    QString previousName() const;
    QVariant currentArgument() const;
    int depth() const;
    bool dialogOpen() const;
    // The names of the open routes, bottom first (dialogs by their generated names).
    QStringList stackNames() const;

    // How long a closed route's controllers outlive it (0: after the next event-loop turn); the
    // window sets its transition time, so a page sliding out still finds its controllers.
    void setRemovalDelay(int ms) { m_removalDelayMs = ms; }

    // Empties the stack, closing every route's scope at once (tests).
    void reset();

signals:
    void changed();
    // For the view: a page to put on top (name empty for a page outside the table; dialog true
    // for a dialog or sheet), pages to take off the top, the page below the top count to drop.
    void pagePushed(const QUrl &page, const QVariantMap &properties, const QString &name, bool dialog, int id);
    void pagesPopped(int count);
    void pageReplaced(const QUrl &page, const QVariantMap &properties, const QString &name, int id);
    void pagesRemovedBelowTop(int count);

    // For the screen tracking (name empty for a page outside the table; isPage false for a
    // dialog or sheet), and after every push, pop, replace or removal.
    void routePushed(const QString &name, bool isPage);
    void routeReplaced(const QString &name, bool isPage);
    void routePopped(const QString &poppedName, bool poppedIsPage, const QString &topName, bool topIsPage);
    void routingChanged(const QString &currentName);

private:
    struct Entry;
    struct RouteDef
    {
        QString name;
        QUrl page;
        Build build;
    };

    const RouteDef *screenOf(const QString &name) const;
    std::unique_ptr<Entry> open(const RouteDef *def, const QString &name, const QUrl &page, const QVariant &argument,
                                bool dialog);
    void finish(Entry &entry, const QVariant &result, bool atOnce);
    std::unique_ptr<Entry> takeTop();
    static QString nameOf(const Entry &entry);
    void notFound(const QString &name) const;

    std::vector<RouteDef> m_routes;
    std::vector<std::unique_ptr<Entry>> m_stack;
    QString m_previousName;
    int m_nextId = 1;
    int m_removalDelayMs = 0;
};

// QML's Navigator singleton is the process's navigator.
struct NavigatorForeign
{
    Q_GADGET
    QML_FOREIGN(Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON
public:
    static Navigator *create(QQmlEngine *, QJSEngine *);
};
