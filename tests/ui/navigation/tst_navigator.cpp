/*
 * Runs short text scripts against a stack of routes and compares names, arguments, awaited results
 * and the lifetime of the controllers that routes register. addRoutes() fills the route table,
 * run() turns one step into one navigator call, and the data tables hold the scripts with the
 * state expected afterwards. Controllers live in one Container shared by the whole process, so it
 * is emptied before and after each test, together with the shared navigator before. The scripted
 * table tests build a Navigator of their own; the QML page test works on the shared one, because
 * the page looks things up through a singleton.
 */
#include "core/container.h"
#include "ui/navigation/controllers.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include "wait.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A static QML plugin is linked in and registered when something refers to it by name; without
// this the page's import of the module could not be resolved.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)

// A controller that routes register; its label shows which instance a page got.
class Probe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label MEMBER label CONSTANT)
public:
    explicit Probe(QString l = {}) : label(std::move(l)) {}
    // QML sees the label as CONSTANT, with no change signal, so it has to be set before a page
    // reads it.
    QString label;
};

namespace {

// page("A") gives qrc:/test/A.qml. The navigator hands the URL on in a signal, and these tests
// compare it without loading a page from it.
QUrl page(const char *name)
{
    return QUrl(QStringLiteral("qrc:/test/%1.qml").arg(QLatin1String(name)));
}

// "/a" and "/b" register a Probe, "/p" a permanent one, every other route nothing. "/no_page" is
// registered without a page, as a route whose screen has not landed.
void addRoutes(Navigator &nav)
{
    for (const QString &name : {Routes::splash, Routes::home, Routes::order, Routes::products, Routes::signin,
                                QStringLiteral("/c")})
        nav.addRoute(name, page("Plain"));
    // findOrPut() makes a new Probe if none is registered and otherwise shares the one there. With
    // "/b" pushed over "/a" the label therefore stays "a", which is how lifetimes() sees who
    // registered first.
    nav.addRoute("/a", page("A"), [](const QVariant &) { Container::instance().findOrPut<Probe>([] { return new Probe("a"); }); });
    nav.addRoute("/b", page("B"), [](const QVariant &) { Container::instance().findOrPut<Probe>([] { return new Probe("b"); }); });
    nav.addRoute("/p", page("P"), [](const QVariant &) {
        Container::instance().findOrPut<Probe>([] { return new Probe("p"); }, true);
    });
    // An empty URL: the name is in the table, yet hasRoute() must answer false and opening it must
    // change nothing.
    nav.addRoute("/no_page", QUrl());
}

// One step of a script: "push NAME [ARG]", "dup NAME" (duplicates allowed), "replace NAME [ARG]",
// "clear NAME [KEPT]", "closeAndPush NAME", "closeUntil NAME", "dialog", "page" (outside the
// table), "close [RESULT]".
void run(Navigator &nav, const QString &step, std::vector<QCoro::Task<QVariant>> *tasks = nullptr)
{
    // Missing words come back as empty strings from value(), so a step may be shorter than its
    // longest form. The argument stays an invalid QVariant unless a third word is given, which
    // state() tells apart from an empty text.
    const QStringList w = step.split(' ');
    const QString op = w.value(0), name = w.value(1);
    const QVariant arg = w.size() > 2 ? QVariant(w.value(2)) : QVariant();
    // The tasks are collected in the order of the steps, so the last one belongs to the last push
    // or dialog. Without a list the task is dropped and nobody waits for its result.
    auto keep = [&](QCoro::Task<QVariant> t) {
        if (tasks)
            tasks->push_back(std::move(t));
    };
    // The "clear" with a third word has to be tried before the plain one, which would match it too
    // and lose the keep test. For "close" the second word is the result, passed as text. An
    // unknown word ends the run, so a typing error in a table cannot pass unnoticed.
    if (op == "push")
        keep(nav.push(name, arg));
    else if (op == "dup")
        keep(nav.push(name, arg, true));
    else if (op == "replace")
        nav.replace(name, arg);
    else if (op == "clear" && w.size() > 2)
        nav.clearAndPush(name, {}, [kept = w.value(2)](const QString &n) { return n == kept; });
    else if (op == "clear")
        nav.clearAndPush(name);
    else if (op == "closeAndPush")
        nav.closeAndPush(name);
    else if (op == "closeUntil")
        nav.closeUntil([name](const QString &n) { return n == name; });
    else if (op == "dialog")
        keep(nav.showDialog(page("Dialog")));
    else if (op == "page")
        keep(nav.pushPage(page("Outside")));
    else if (op == "close")
        nav.close(w.size() > 1 ? QVariant(name) : QVariant());
    else
        qFatal("unknown step %s", qPrintable(step));
}

} // namespace

class TestNavigator : public QObject
{
    Q_OBJECT

private slots:
    // Both objects are shared by the whole process, so routes or a Probe left by one test would
    // otherwise be found by the next.
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }
    void cleanup() { Container::instance().reset(); }

    void routeNames()
    {
        // The count is fixed on purpose to be changed together with the table: adding or removing
        // a route fails here until the number is adapted.
        QCOMPARE(int(Routes::all.size()), 114);
        QSet<QString> seen;
        for (const QString &n : Routes::all) {
            // The leading slash also keeps route names apart from the generated ones of dialogs,
            // such as "dialog-2".
            QVERIFY2(n.startsWith('/'), qPrintable(n));
            QVERIFY2(!seen.contains(n), qPrintable(n));
            seen.insert(n);
        }
        // Names other screens compare with fixed texts.
        QCOMPARE(Routes::createFormView, QStringLiteral("/create-form-view"));
        QCOMPARE(Routes::productProductsVariantsSelection, QStringLiteral("/product/products_variants_selection"));
        QCOMPARE(Routes::printerBleClasicDiscovery, QStringLiteral("/printer_ble_clasic_discovery"));
    }

    void state_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("current");
        // This is the name remembered from the last change, not the entry below the top: after a
        // close it can equal the current name, and after a replace it can name a route no longer
        // in the stack.
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("argument");
        // Lowest route first, the top one last.
        QTest::addColumn<QStringList>("stack");

        QTest::newRow("push") << QStringList{"push /splash", "push /home x"} << "/home" << "/splash" << "x"
                              << QStringList{"/splash", "/home"};
        // The refused push must not touch the argument either: it stays x and does not become y.
        QTest::newRow("duplicate push pushes nothing")
            << QStringList{"push /splash", "push /home x", "push /home y"} << "/home" << "/splash" << "x"
            << QStringList{"/splash", "/home"};
        QTest::newRow("duplicates allowed") << QStringList{"push /home x", "dup /home y"} << "/home" << "/home" << "y"
                                            << QStringList{"/home", "/home"};
        // A dialog leaves the current name as it is, so "/home" still counts as open and is
        // refused although the dialog is on top.
        QTest::newRow("duplicate of the page under a dialog")
            << QStringList{"push /home", "dialog", "push /home"} << "/home" << "/home" << ""
            << QStringList{"/home", "dialog-2"};
        QTest::newRow("dialog keeps the name, has no argument")
            << QStringList{"push /splash", "push /home x", "dialog"} << "/home" << "/home" << ""
            << QStringList{"/splash", "/home", "dialog-3"};
        // The generated name shows up as the previous one, although the dialog did not become the
        // current name while it was open.
        QTest::newRow("push over a dialog: its generated name")
            << QStringList{"push /home", "dialog", "push /order"} << "/order" << "dialog-2" << ""
            << QStringList{"/home", "dialog-2", "/order"};
        QTest::newRow("close back to a page: its own name")
            << QStringList{"push /splash s", "push /home x", "close"} << "/splash" << "/splash" << "s"
            << QStringList{"/splash"};
        QTest::newRow("close a dialog: the argument again")
            << QStringList{"push /home x", "dialog", "close"} << "/home" << "/home" << "x" << QStringList{"/home"};
        QTest::newRow("replace") << QStringList{"push /splash", "replace /home x"} << "/home" << "/splash" << "x"
                                 << QStringList{"/home"};
        QTest::newRow("replace by own name does nothing")
            << QStringList{"push /splash", "push /home x", "replace /home y"} << "/home" << "/splash" << "x"
            << QStringList{"/splash", "/home"};
        QTest::newRow("replace a page without a name: \"null\"")
            << QStringList{"push /splash", "page", "replace /home"} << "/home" << "null" << ""
            << QStringList{"/splash", "/home"};
        // Three routes go, and the previous name is the lowest of them, "/splash", not "/order",
        // which was on top.
        QTest::newRow("clear and push: the lowest removed name")
            << QStringList{"push /splash", "push /home", "push /order", "clear /signin"} << "/signin" << "/splash"
            << "" << QStringList{"/signin"};
        // Removal runs from the top and stops at "/home": "/products" and "/order" go, and the
        // lower of these, "/order", becomes the previous name.
        QTest::newRow("clear and push with a keep test")
            << QStringList{"push /splash", "push /home", "push /order", "push /products", "clear /signin /home"}
            << "/signin" << "/order" << "" << QStringList{"/splash", "/home", "/signin"};
        // The keep test already matches the top route, so this acts like a push and the previous
        // name is that top route.
        QTest::newRow("clear and push removing nothing")
            << QStringList{"push /splash", "push /home", "clear /order /home"} << "/order" << "/home" << ""
            << QStringList{"/splash", "/home", "/order"};
        // The close comes first and makes "/splash" current, so "/splash" is the previous name,
        // not the closed "/home". A replace would report the removed route instead.
        QTest::newRow("close and push") << QStringList{"push /splash", "push /home", "closeAndPush /order"}
                                        << "/order" << "/splash" << "" << QStringList{"/splash", "/order"};
        QTest::newRow("close until") << QStringList{"push /splash", "push /home x", "push /order", "dialog",
                                                    "closeUntil /home"}
                                     << "/home" << "/home" << "x" << QStringList{"/splash", "/home"};
        QTest::newRow("close until never closes the first route")
            << QStringList{"push /splash s", "push /home", "closeUntil /nowhere"} << "/splash" << "/splash" << "s"
            << QStringList{"/splash"};
        // Names without a screen keep the current screen, whatever the operation.
        for (const char *name : {"/table_management_detail", "/no_page"}) {
            // The first name is not in the table and the second has no page. Each operation has to
            // check this before it closes anything, otherwise "/home" would be gone with nothing
            // put in its place.
            for (const char *op : {"push", "replace", "clear", "closeAndPush"}) {
                QTest::addRow("%s %s", op, name)
                    << QStringList{"push /splash", "push /home x", QStringLiteral("%1 %2").arg(op, name)} << "/home"
                    << "/splash" << "x" << QStringList{"/splash", "/home"};
            }
        }
    }

    void state()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, current);
        QFETCH(QString, previous);
        QFETCH(QString, argument);
        QFETCH(QStringList, stack);
        Navigator nav;
        addRoutes(nav);
        for (const QString &s : steps)
            run(nav, s);
        QCOMPARE(nav.stackNames(), stack);
        QCOMPARE(nav.currentName(), current);
        QCOMPARE(nav.previousName(), previous);
        QCOMPARE(nav.currentArgument().toString(), argument);
        // toString() gives an empty text for an invalid value and for an empty one, so validity is
        // checked on its own.
        QCOMPARE(nav.currentArgument().isValid(), !argument.isEmpty());
        QCOMPARE(nav.hasRoute("/no_page"), false);
    }

    void result_data()
    {
        QTest::addColumn<QStringList>("steps"); // the last push or dialog is the one awaited
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QVariant>("result");
        QTest::newRow("closed with a value") << QStringList{"push /splash", "push /order"} << "close created"
                                             << QVariant("created");
        QTest::newRow("closed without one") << QStringList{"push /splash", "push /order"} << "close" << QVariant();
        QTest::newRow("a dialog's value") << QStringList{"push /home", "dialog"} << "close yes" << QVariant("yes");
        QTest::newRow("a page outside the table") << QStringList{"push /home", "page"} << "close 3" << QVariant("3");
        // A route can go without being closed by its own page. Whoever awaits it must still get an
        // answer, an invalid value, or the waiting coroutine would hang.
        QTest::newRow("replaced") << QStringList{"push /splash", "push /order"} << "replace /home" << QVariant();
        QTest::newRow("removed by a clear and push") << QStringList{"push /splash", "push /order"} << "clear /home"
                                                     << QVariant();
    }

    // The push completes with what the pushed route is closed with.
    void result()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, ending);
        QFETCH(QVariant, result);
        Navigator nav;
        addRoutes(nav);
        std::vector<QCoro::Task<QVariant>> tasks;
        for (const QString &s : steps)
            run(nav, s, &tasks);
        // Checked before the ending runs: a task that is ready already would have been completed
        // by something other than the close.
        QVERIFY(!tasks.back().isReady());
        run(nav, ending);
        QCOMPARE(waitTask(std::move(tasks.back())), result);
    }

    void completesAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("duplicate") << "/home";
        // This name is missing from addRoutes(), so there is nothing to show.
        QTest::newRow("no screen") << "/reservation_view";
    }

    void completesAtOnce()
    {
        QFETCH(QString, name);
        Navigator nav;
        addRoutes(nav);
        run(nav, "push /home");
        // Made after the first push, so it counts signals of the refused push alone.
        QSignalSpy pushed(&nav, &Navigator::pagePushed);
        auto task = nav.push(name, "x");
        // No page will appear that could be closed later, so the task has to be finished right
        // away.
        QVERIFY(task.isReady());
        QCOMPARE(waitTask(std::move(task)), QVariant());
        QCOMPARE(pushed.count(), 0);
    }

    void firstRegistrationWins()
    {
        Navigator nav;
        nav.addRoute("/a", page("First"));
        nav.addRoute("/a", page("Second"));
        QSignalSpy pushed(&nav, &Navigator::pagePushed);
        run(nav, "push /a");
        QCOMPARE(pushed.at(0).at(0).toUrl(), page("First"));

        // The container follows the same rule: put() returns the Probe already held and deletes
        // the one it refuses, which the QPointer shows by turning null. A caller has to go on with
        // the returned pointer, not with the one it passed in.
        auto *first = Container::instance().put(new Probe("first"));
        QPointer<Probe> second = new Probe("second");
        QCOMPARE(Container::instance().put(second.data()), first);
        QVERIFY(!second);
    }

    void lifetimes_data()
    {
        QTest::addColumn<QStringList>("steps"); // the first pushes the route whose Probe is watched
        QTest::addColumn<QString>("nowLabel");  // the Probe registered right after the last step, "-" none
        QTest::addColumn<bool>("firstAliveNow");
        QTest::addColumn<bool>("firstAliveLater");

        QTest::newRow("shared by the route above") << QStringList{"push /a", "push /b"} << "a" << true << true;
        QTest::newRow("outlives the route above") << QStringList{"push /a", "push /b", "close"} << "a" << true
                                                  << true;
        // Closing defers the deletion, so right after the last step the Probe can still be found,
        // and it is gone once the event loop has run.
        QTest::newRow("dies with its route, after the next turn")
            << QStringList{"push /splash", "push /a", "close"} << "a" << true << false;
        QTest::newRow("permanent never dies") << QStringList{"push /splash", "push /p", "close"} << "p" << true
                                              << true;
        // "/b" registers the same type as the leaving route. It must get a Probe of its own, so
        // the old one goes at once and is not shared for the rest of its time.
        QTest::newRow("replaced: the new route's at once") << QStringList{"push /a", "replace /b"} << "b" << false
                                                           << false;
        QTest::newRow("cleared: the new route's at once") << QStringList{"push /a", "clear /b"} << "b" << false
                                                          << false;
        QTest::newRow("closed and pushed: the new route's at once")
            << QStringList{"push /splash", "push /a", "closeAndPush /b"} << "b" << false << false;
        // Opened again before the closed route's controllers went: the new route has its own.
        QTest::newRow("closed and opened again: the new route's at once")
            << QStringList{"push /splash", "push /a", "close", "push /a"} << "a" << false << false;
        QTest::newRow("closed, another route registers: its own at once")
            << QStringList{"push /splash", "push /a", "close", "push /b"} << "b" << false << false;
        // "/c" registers nothing, so nothing pushes the old Probe out early and it lasts until the
        // event loop turns.
        QTest::newRow("replaced without a new one: until its scope goes")
            << QStringList{"push /a", "replace /c"} << "a" << true << false;
        QTest::newRow("permanent survives a replacement") << QStringList{"push /p", "replace /b"} << "p" << true
                                                          << true;
    }

    void lifetimes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, nowLabel);
        QFETCH(bool, firstAliveNow);
        QFETCH(bool, firstAliveLater);
        Navigator nav;
        addRoutes(nav);
        QPointer<Probe> first;
        bool seen = false;
        for (const QString &s : steps) {
            run(nav, s);
            // Catches the first Probe that appears, since "/splash" registers none. The separate
            // flag is needed because the QPointer turns null when that Probe dies, and a later
            // step would otherwise be taken for the first.
            if (!seen && (first = Container::instance().find<Probe>()))
                seen = true;
        }
        QVERIFY(seen);
        Probe *now = Container::instance().find<Probe>();
        QCOMPARE(now ? now->label : QStringLiteral("-"), nowLabel);
        // Tells instances apart where the label cannot: "/a" closed and opened again gives "a"
        // both times, but the first Probe must be gone.
        QCOMPARE(bool(first), firstAliveNow);
        QTRY_COMPARE(bool(first), firstAliveLater); // after the next turn of the event loop
        // The check above passes at once if the Probe is expected to live. The short wait and the
        // second comparison catch one that is deleted a little later.
        QTest::qWait(10);
        QCOMPARE(bool(first), firstAliveLater);
    }

    // Looking up a type nobody registered is an error, in C++ and in QML, never a crash.
    void unknownType()
    {
        QVERIFY_THROWS_EXCEPTION(Container::NotRegistered, Container::instance().get<Probe>());
        // Look-up by class name gives null where the C++ one throws, so a page can test for a
        // missing controller.
        QCOMPARE(Controllers().get("Probe"), nullptr);
    }

    // A page reaches its route's controllers through the Controllers singleton.
    void pageFindsItsControllers()
    {
        Navigator::instance().addRoute("/a", QUrl("qrc:/test/A.qml"), [](const QVariant &) {
            Container::instance().findOrPut<Probe>([] { return new Probe("from the route"); });
        });
        // The route is pushed before the page is created, so the controller and the argument are
        // there when the page first reads them.
        run(Navigator::instance(), "push /a x");
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl::fromLocalFile(QFINDTESTDATA("ControllersPage.qml")));
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        // The page shows the Probe's label followed by the route's argument x.
        QCOMPARE(item->property("shown").toString(), QStringLiteral("from the route x"));
        QCOMPARE(item->property("missingIsNull").toBool(), true);
        // The page object stays alive while its route goes, so its text has to follow the removal.
        // The removal may wait for the event loop, which is why the next check is repeated.
        Navigator::instance().reset();
        QTRY_COMPARE(item->property("shown").toString(), QString()); // the controller went with its route
    }
};

// Starts a GUI application, which Qt Quick items need.
QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
