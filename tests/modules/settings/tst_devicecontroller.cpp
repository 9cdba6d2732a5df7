// The devices page over the stand-in back office: the session rows, the pages, ending a session
// (never this device's own) and the page's REVOKE links by the right and the own session.
#include "modules/settings/controllers/devicecontroller.h"

#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "grantedrights.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "ui/helpers/bridges.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <ctime>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SettingsPlugin)

namespace {
const QString kRight = QStringLiteral("data_stores.products.create");

QJsonObject session(const QString &id, const QString &email)
{
    return {{"id", id},
            {"email", email},
            {"user", QJsonObject{{"email", email}}},
            {"device", QJsonObject{{"os", "Android 13"}}},
            {"location", QJsonObject{{"ip_address", "10.0.0.1"}, {"city", "Bandung"}, {"country", QJsonObject{{"name", "Indonesia"}}}}},
            {"access_time", "2026-12-27T01:00:00.000Z"}};
}
} // namespace
Q_DECLARE_METATYPE(Fault)

class TestDeviceController : public QObject
{
    Q_OBJECT

    SignedInOffice m_office;
    GrantedRights m_rights;
    QString m_own; // the signed-in client's session

    int requestsTo(const QString &method, const QString &prefix) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += r.method == method && r.path.startsWith(prefix);
        return n;
    }
    static QStringList ids(const DeviceController &c)
    {
        QStringList out;
        for (const QVariant &row : c.sessionRows())
            out << row.toMap().value("id").toString();
        return out;
    }
    // A started controller with its first page read.
    void start(DeviceController &c)
    {
        c.onInit();
        QTRY_VERIFY(!c.isLoading() && !c.sessionRows().isEmpty());
    }

private slots:
    void initTestCase()
    {
        // The access date is the local one: east of UTC a late evening is the next day.
        qputenv("TZ", "Asia/Jakarta");
        tzset();
        Lang::instance()->setLanguage(QStringLiteral("en"));
        AccessRights::install(&m_rights);
    }
    void cleanupTestCase() { AccessRights::install(nullptr); }

    // The signed-in user and eleven colleagues with a session each: two pages of ten.
    void init()
    {
        QVERIFY(m_office.start(QJsonObject{{"user_roles", QJsonArray{}}}));
        QJsonArray users;
        for (int i = 1; i <= 11; ++i)
            users << QJsonObject{{"email", QStringLiteral("u%1@toko.test").arg(i, 2, 10, QChar('0'))},
                                 {"password", "x"},
                                 {"companies", QJsonArray{SignedInOffice::kSlug}}};
        m_office->seed(QJsonObject{{"users", users}});
        for (int i = 1; i <= 11; ++i)
            m_office->insert(BoSessionsOwner, BoSessions,
                             session(QStringLiteral("s%1").arg(i), QStringLiteral("u%1@toko.test").arg(i, 2, 10, QChar('0'))));
        // Someone else's company: never listed.
        m_office->insert(BoSessionsOwner, BoSessions, session("other", "x@lain.test"));
        for (const QJsonObject &s : m_office->records(BoSessionsOwner, BoSessions)) {
            if (s.value("email").toString() == u"a@toko.test")
                m_own = s.value("id").toString();
        }
        QVERIFY(!m_own.isEmpty());
        Preferences::instance()->setString("user_session", QString::fromUtf8(QJsonDocument(QJsonObject{{"id", m_own}}).toJson()));
        m_rights.set({{kRight, true}});
        m_office->clearRequests();
    }

    void cleanup() { Container::instance().reset(); }

    // A row from a record: the user, the device, "ip city, country", the local date; a part the
    // record lacks shows "-", a place without its address shows what it has.
    void row_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("accessDate");
        QJsonObject late = session("s1", "ana@toko.test");
        late.insert("access_time", "2026-12-27T20:00:00.000Z");
        QTest::newRow("everything, the next day in Jakarta")
            << late << "ana@toko.test" << "Android 13" << "10.0.0.1 Bandung, Indonesia" << "2026-12-28";
        QTest::newRow("nothing but the id") << QJsonObject{{"id", "s2"}} << "-" << "-" << "-" << "-";
        QTest::newRow("no address")
            << QJsonObject{{"id", "s3"}, {"location", QJsonObject{{"city", "Bandung"}, {"country", QJsonObject{{"name", "Indonesia"}}}}}}
            << "-" << "-" << "Bandung, Indonesia" << "-";
        QTest::newRow("an address alone, an unreadable time")
            << QJsonObject{{"id", "s4"}, {"location", QJsonObject{{"ip_address", "10.0.0.9"}}}, {"access_time", "yesterday"}}
            << "-" << "-" << "10.0.0.9" << "-";
    }
    void row()
    {
        QFETCH(QJsonObject, record);
        const QVariantMap row = DeviceController::sessionRow(record);
        QTEST(row.value("email").toString(), "email");
        QTEST(row.value("device").toString(), "device");
        QTEST(row.value("location").toString(), "location");
        QTEST(row.value("accessDate").toString(), "accessDate");
    }

    // The first page, ordered by e-mail, as the server gives it; the next one appended; with no
    // next link, nothing more is asked; a second load-more while one runs asks nothing.
    void pages()
    {
        DeviceController c;
        start(c);
        QCOMPARE(requestsTo("GET", "/user_sessions"), 1);
        const LoggedRequest first = m_office->requests().first();
        QCOMPARE(first.query, QStringLiteral("subdomain=toko.demo&isort[email]=1"));
        QCOMPARE(c.sessionRows().size(), 10);
        QCOMPARE(c.sessionRows().first().toMap().value("email").toString(), QStringLiteral("a@toko.test"));
        QVERIFY(c.sessionRows().first().toMap().value("own").toBool());
        QVERIFY(!c.sessionRows().at(1).toMap().value("own").toBool());
        QVERIFY(c.hasMore());

        c.loadMore();
        c.loadMore();
        QTRY_VERIFY(!c.isLoadingMore() && c.sessionRows().size() == 12);
        QCOMPARE(requestsTo("GET", "/user_sessions"), 2);
        QVERIFY(!c.hasMore());
        QVERIFY(!ids(c).contains("other"));
        waitTask(c.loadmoreUserSessions());
        QCOMPARE(requestsTo("GET", "/user_sessions"), 2);
    }

    // A refresh asked while a further page is on its way: the late page is not appended to the
    // fresh first page.
    void refreshDropsAnEarlierPage()
    {
        DeviceController c;
        start(c);
        m_office->addFault("GET", "/user_sessions", Fault{.delayMs = 300, .queryPattern = "page=2"});
        QCoro::Task<> more = c.loadmoreUserSessions(); // asked, its answer held back
        QVERIFY(c.isLoadingMore());
        waitTask(c.getUserSessions());
        waitTask(std::move(more));
        QCOMPARE(requestsTo("GET", "/user_sessions"), 3);
        QCOMPARE(c.sessionRows().size(), 10);
        QVERIFY(!c.isLoadingMore());
        QVERIFY(c.hasMore());
    }

    // A failed load, or an answer that is no page, keeps the list as it was.
    void failedLoadKeepsTheList_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("server failure") << Fault{.status = 500, .body = R"({"error":{"code":500,"message":"down"}})"};
        QTest::newRow("no page") << Fault{.badList = Fault::ResultsNull};
    }
    void failedLoadKeepsTheList()
    {
        QFETCH(Fault, fault);
        DeviceController c;
        start(c);
        const QStringList before = ids(c);
        m_office->addFault("GET", "/user_sessions", fault);
        waitTask(c.getUserSessions());
        QVERIFY(!c.isLoading());
        QCOMPARE(ids(c), before);
    }

    // Revoking another session ends it and reads the first page again, however many were loaded;
    // this device's own session, or any while this device's is unknown, is never ended; a refused
    // end reads nothing again.
    void revoke_data()
    {
        QTest::addColumn<QString>("id");          // "OWN": this device's session
        QTest::addColumn<bool>("ownKnown");
        QTest::addColumn<int>("deleteStatus");    // 0: no DELETE sent
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("another session") << "s3" << true << 200 << true;
        QTest::newRow("this device's") << "OWN" << true << 0 << false;
        QTest::newRow("this device's unknown") << "s3" << false << 0 << false;
        QTest::newRow("refused") << "s4" << true << 500 << false;
    }
    void revoke()
    {
        QFETCH(QString, id);
        QFETCH(bool, ownKnown);
        QFETCH(int, deleteStatus);
        QFETCH(bool, reloaded);
        if (id == u"OWN")
            id = m_own;
        if (!ownKnown)
            Preferences::instance()->remove("user_session");
        if (deleteStatus == 500)
            m_office->addFault("DELETE", "/user_sessions/.*", Fault{.status = 500, .body = R"({"error":{"code":500,"message":"down"}})"});
        DeviceController c;
        start(c);
        waitTask(c.loadmoreUserSessions());
        QCOMPARE(c.sessionRows().size(), 12);
        const int reads = requestsTo("GET", "/user_sessions");

        waitTask(c.revokeSession(id));
        QVERIFY(!c.isRevoking());
        QCOMPARE(requestsTo("DELETE", "/user_sessions/"), deleteStatus ? 1 : 0);
        QCOMPARE(requestsTo("GET", "/user_sessions"), reads + (reloaded ? 1 : 0));
        QCOMPARE(c.sessionRows().size(), reloaded ? 10 : 12);
        QCOMPARE(ids(c).contains(id), !reloaded);
        QCOMPARE(m_office->find(BoSessionsOwner, BoSessions, id)->contains("deleted"), deleteStatus == 200);
        // The controller itself refuses this device's session, whoever asks.
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(c.deleteUserSession(c.currentSessionId())));
    }

    // The page's REVOKE links: on every row but this device's, for a role with the right only.
    void revokeLinks_data()
    {
        QTest::addColumn<QVariant>("right"); // the role's entry: true, false, or none
        QTest::addColumn<bool>("shown");
        QTest::newRow("granted") << QVariant(true) << true;
        QTest::newRow("refused") << QVariant(false) << false;
        QTest::newRow("missing") << QVariant() << false;
    }
    void revokeLinks()
    {
        QFETCH(QVariant, right);
        QFETCH(bool, shown);
        m_rights.set(right.isValid() ? QVariantMap{{kRight, right}} : QVariantMap{});
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
        DeviceController *c = Container::instance().findOrPut<DeviceController>();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1280, 800);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Settings/SettingDeviceView.qml")));
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(!c->isLoading() && c->sessionRows().size() == 10);
        QQuickItem *root = view.rootObject();
        const auto link = [root](const QString &id) -> QQuickItem * {
            QQuickItem *row = findItem(root, "sessionRow_" + id);
            return row ? findItem(row, "revokeButton") : nullptr;
        };
        QTRY_VERIFY(link(m_own) && link("s1"));
        QVERIFY(!link(m_own)->isVisible());
        QCOMPARE(link("s1")->isVisible(), shown);
        QCOMPARE(findItem(findItem(root, "sessionRow_s1"), "sessionLocation")->property("text").toString(),
                 QStringLiteral("10.0.0.1 Bandung, Indonesia"));
        if (!shown)
            return;
        QQuickItem *revoke = link("s1");
        QTest::mouseClick(&view, Qt::LeftButton, {}, revoke->mapToScene(QPointF(revoke->width() / 2, revoke->height() / 2)).toPoint());
        QTRY_COMPARE(requestsTo("DELETE", "/user_sessions/s1"), 1);
        QTRY_VERIFY(!c->isRevoking() && !c->isLoading() && !ids(*c).contains("s1"));
    }
};

QTEST_MAIN(TestDeviceController)
#include "tst_devicecontroller.moc"
