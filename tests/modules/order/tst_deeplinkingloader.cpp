// The order-loading page an opened reservation message leads to: a known order replaces it with
// the order's detail, anything else (unknown, an error, offline, no id) ends on home with a
// warning, and the id reaches the server as one path segment.
#include "modules/order/screens/deeplinkingloader.h"

#include "signedinoffice.h"
#include "wait.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/notifications/controllers/notificationcontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A route needs a URL to be registered. The cases compare only the names on the stack, so no real
// page is needed.
const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));
}

// Each case puts an order id in SalesOrderController, brings up the loading route, runs load() and
// then looks at the route stack and the order detail. Those controllers are shared across cases,
// which is why init() resets them.
class TestDeepLinkingLoader : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;

    // Leaves the stack at "/home" with the loading page on top. A found order swaps that top page
    // for the detail, and any other outcome takes it off, so the two results differ in what lies
    // above "/home".
    void openLoading(const QString &id)
    {
        SalesOrderController::to()->setOrder(id);
        Navigator::instance().clearAndPush(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/deep_linking_loading_order"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/home", "/deep_linking_loading_order", "/sales_order_detail"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
    }
    void init()
    {
        // A detail record, route or snackbar left from the previous case would spoil the checks
        // that no order was loaded and that the warning is the one just raised.
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        const QJsonObject order{{"id", "o-1"}, {"number", "SO-001"}, {"type", "reservation"}, {"status", "on_process"}};
        SignedInOffice::User me;
        me.outlet = QStringLiteral(R"({"id":"o1","name":"Pusat","code":"01"})");
        // The users list exists on the office, so a request that strayed to it would be answered
        // and logged rather than fail as an unknown path.
        QVERIFY(m_office.start(QJsonObject{{"orders", QJsonArray{order}}, {"users", QJsonArray{}}}, me));
    }
    // Qt Test runs this after a failed case too, so the target installed by
    // throughThePushHandler() never reaches another case.
    void cleanup() { NotificationController::setPushedOrderTarget({}); }

    void knownOrderShowsItsDetail()
    {
        openLoading(QStringLiteral("o-1"));
        DeepLinkingLoader loader;
        waitTask(loader.load());
        QCOMPARE(Navigator::instance().stackNames(), (QStringList{"/home", "/sales_order_detail"}));
        QVERIFY(SalesOrderController::to()->orderDetailRecord());
        // The id is checked as well as the route, since the detail page could be on the stack with
        // another order's record.
        QCOMPARE(SalesOrderController::to()->orderDetailRecord()->id, QStringLiteral("o-1"));
    }

    void otherwiseHomeWithAWarning_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("fault"); // 0 none, else the answer's status; -1 the connection drops
        QTest::newRow("unknown id") << "o-404" << 0;
        QTest::newRow("server error") << "o-1" << 500;
        QTest::newRow("connection lost") << "o-1" << -1;
        QTest::newRow("no id") << "" << 0;
        // Appended raw, this would read the users list instead of an order.
        QTest::newRow("id with a path in it") << "../users" << 0;
    }
    void otherwiseHomeWithAWarning()
    {
        QFETCH(QString, id);
        QFETCH(int, fault);
        // The fault rows use "o-1", an order the office does have, so only the fault can keep it
        // from loading. A negative value drops the connection and a positive one is sent as the
        // HTTP status.
        if (fault != 0) {
            Fault f;
            f.times = -1;
            if (fault < 0)
                f.drop = Fault::DropBeforeHandling;
            else
                f.status = fault;
            m_office->addFault(QStringLiteral("GET"), QStringLiteral("/orders/.*"), f);
        }
        openLoading(id);
        DeepLinkingLoader loader;
        waitTask(loader.load());
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/home"});
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), QStringLiteral("Something Wrong"));
        QVERIFY(!SalesOrderController::to()->orderDetailRecord());
        // Checked for every row, although only "../users" could lead there: joined unescaped,
        // "/orders/../users" resolves to "/users".
        for (const LoggedRequest &r : m_office->requests())
            QVERIFY2(r.path != u"/users", qPrintable(r.target));
    }

    // From the opened message through the installed target to the order's detail.
    void throughThePushHandler()
    {
        // Does the same as the first step of openLoading(): it hands the order id over. Going to
        // the loading page is left to handleOpened(), which the check on currentName() confirms
        // before the loader runs.
        NotificationController::setPushedOrderTarget([](const QString &id) { SalesOrderController::to()->setOrder(id); });
        NotificationController handler;
        Navigator::instance().clearAndPush(QStringLiteral("/home"));
        handler.handleOpened(QJsonObject{{"data", QJsonObject{{"order", QJsonObject{{"type", "reservation"}, {"id", "o-1"}}}}}});
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/deep_linking_loading_order"));
        DeepLinkingLoader loader;
        waitTask(loader.load());
        QCOMPARE(Navigator::instance().stackNames(), (QStringList{"/home", "/sales_order_detail"}));
    }
};

QTEST_MAIN(TestDeepLinkingLoader)
#include "tst_deeplinkingloader.moc"
