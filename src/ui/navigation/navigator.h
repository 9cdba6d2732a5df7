#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// The route table and the stack of open routes. Screens open each other by route name with one
// argument and may wait for the value the opened route is closed with. Dialogs and bottom sheets
// are routes of the stack too (without a name of the table). The stack is kept here; the window's
// StackView follows the signals below, so controllers and their tests navigate without a view.
// Controllers registered in the Container while a route is built live as long as that route,
// unless registered as permanent.
class Navigator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)
    Q_PROPERTY(QString previousName READ previousName NOTIFY changed)
    Q_PROPERTY(QVariant currentArgument READ currentArgument NOTIFY changed)
    Q_PROPERTY(int depth READ depth NOTIFY changed)

public:
    // Runs when the route is pushed, inside the route's container scope, before its page is
    // built: registers the controllers the screen uses (argument: what the push carried).
    using Build = std::function<void(const QVariant &argument)>;

    static Navigator &instance();
    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;

    // A named route: its QML page and what building it registers. The first registration of a
    // name wins.
    void addRoute(const QString &name, const QUrl &page, Build build = {});
    bool hasRoute(const QString &name) const;

    // Pushes the route and completes with the value it is closed with (empty when closed without
    // one). With duplicates prevented, a name equal to the current route's pushes nothing and
    // completes at once, empty. A name without a route keeps the current screen, is logged and
    // completes at once, empty.
    QCoro::Task<QVariant> push(QString name, QVariant argument = {}, bool allowDuplicates = false);
    // Replaces the current route; nothing when the name is the current route's.
    void replace(const QString &name, const QVariant &argument = {});
    // Pushes the route and removes the routes below it, top down, until one passes keep (without
    // a test, all of them).
    void clearAndPush(const QString &name, const QVariant &argument = {},
                      std::function<bool(const QString &name)> keep = {});
    void closeAndPush(const QString &name, const QVariant &argument = {});
    // Closes routes until test holds for the route on top.
    void closeUntil(const std::function<bool(const QString &name)> &test);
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

    QString currentName() const;
    QString previousName() const;
    QVariant currentArgument() const;
    int depth() const;

    // Empties the stack, closing every route's scope (tests).
    void reset();

signals:
    void changed();
    // For the view: a page to put on top (name empty for a page outside the table; dialog true
    // for a dialog or sheet), pages to take off the top, the page below the top count to drop.
    void pagePushed(const QUrl &page, const QVariantMap &properties, const QString &name, bool dialog, int id);
    void pagesPopped(int count);
    void pageReplaced(const QUrl &page, const QVariantMap &properties, const QString &name, int id);
    void pagesRemovedBelowTop(int count);

private:
    struct Entry;
    struct RouteDef
    {
        QString name;
        QUrl page;
        Build build;
    };

    const RouteDef *route(const QString &name) const;
    Entry &open(const RouteDef *def, const QString &name, const QUrl &page, const QVariant &argument, bool dialog);
    void closeEntry(Entry &entry, const QVariant &result);
    void markChanged();

    std::vector<RouteDef> m_routes;
    std::vector<std::unique_ptr<Entry>> m_stack;
    QString m_previousName;
    int m_nextId = 1;
};
