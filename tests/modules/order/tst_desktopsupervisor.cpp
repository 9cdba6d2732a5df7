// The supervisor check of the desktop order screen over the stand-in back office: an invalid form
// sends nothing; an approval needs a token from "/me" and an administrator role from
// "/users/<e-mail>"; a refusal or a cancel leaves the grid's old price; a late result is dropped;
// no connection warns "no_connection" and ends the wait.
#include "modules/order/screens/desktopgrid.h"
#include "modules/order/screens/supervisorcheck.h"
#include "tst_desktopfixture.h"

#include "core/config.h"
#include "core/lang.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace DesktopFixture;

class TestDesktopSupervisor : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    const Product m_tea = entry("tea", 10000);

    OrdersController *cart() { return OrdersController::to(); }
    int sent(const QString &pathStart) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += r.path.startsWith(pathStart) ? 1 : 0;
        return n;
    }
    // The sign-in server; with the whole API there too when asked.
    void useAuthServer(const QString &url, bool api = false)
    {
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("AUTH"), url);
        if (api)
            InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), url);
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_ID"), m_office->clientId());
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("CLIENT_SECRET"), m_office->clientSecret());
        Config::reload();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DesktopFixture::openStore(m_dir.path(), m_clock);
    }
    void cleanupTestCase()
    {
        DesktopFixture::closeStore();
    }
    void init()
    {
        Container::instance().reset();
        SignedInOffice::User me;
        me.outlet = QStringLiteral("{\"id\": \"o-1\", \"name\": \"Central\", \"code\": \"OUT1\"}");
        QVERIFY(m_office.start({}, me));
        useAuthServer(m_office->apiUrl());
        // The sign-in check carries the month of the device's clock; the office runs on real time.
        m_clock.setNow(QDateTime::currentDateTime());
        m_office->seed(QJsonObject{
            {"users", QJsonArray{QJsonObject{{"email", "super@toko.test"}, {"password", "super123"}, {"companies", QJsonArray{"toko.demo"}}},
                                 QJsonObject{{"email", "kasir@toko.test"}, {"password", "kasir123"}, {"companies", QJsonArray{"toko.demo"}}}}},
            {"data", QJsonObject{{"toko.demo", QJsonObject{{"user_roles", QJsonArray{
                QJsonObject{{"id", "r-super"}, {"email", "super@toko.test"}, {"role", QJsonObject{{"id", "admin"}, {"is_admin", true}}}},
                QJsonObject{{"id", "r-kasir"}, {"email", "kasir@toko.test"}, {"role", QJsonObject{{"id", "kasir"}, {"is_admin", false}}}}}}}}}}});
        storeCatalogue({m_tea});
        PlatformType::setOsOverride(Os::linux);
        cart()->items = {line(1, m_tea, 1)};
        cart()->isAuthenticatedPrice = true;
        cart()->syncGrid();
    }

    // The form is checked before anything is sent.
    void invalidFormSendsNothing_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("no e-mail address") << "super.toko.test" << "super123";
        QTest::newRow("a 5-character password") << "super@toko.test" << "super";
    }
    void invalidFormSendsNothing()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        SupervisorCheck check;
        QVERIFY(!waitTask(check.verifyAdministrator(email, password)));
        QCOMPARE(sent(QStringLiteral("/me")), 0);
        QVERIFY(!check.verifying());
    }

    // A grid price waits for the check: an administrator applies it (the e-mail sent encoded in
    // the path), anyone else leaves the old price in the cell and the line, with the warning.
    void priceApproval_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("warning");
        QTest::newRow("administrator") << "super@toko.test" << "super123" << 12000.5 << "";
        QTest::newRow("cashier") << "kasir@toko.test" << "kasir123" << 10000.0 << "Akses tidak valid";
    }
    void priceApproval()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(double, price);
        QFETCH(QString, warning);
        DesktopGridActions grid;
        grid.setProperty("priceListGranted", true);
        grid.setProperty("priceEditGranted", true);
        SupervisorCheck check;
        connect(&grid, &DesktopGridActions::priceCheckRequested, &check,
                [&check](int row, const QVariant &, const QVariant &value) { check.askForPrice(row, value); });
        QSignalSpy approved(&check, &SupervisorCheck::approved);
        Warnings warnings;
        grid.commit(QStringLiteral("price"), 0, QStringLiteral("12000.5"));
        QCOMPARE(cart()->items.first().unitPrice, 10000.0);
        const bool granted = waitTask(check.verifyAdministrator(email, password));
        QCOMPARE(granted, warning.isEmpty());
        QCOMPARE(approved.size(), granted ? 1 : 0);
        if (!granted)
            check.cancel(); // the dialog closes
        QCOMPARE(cart()->items.first().unitPrice, price);
        QCOMPARE(cart()->grid()->row(0).value("price").toDouble(), price);
        QCOMPARE(warnings.texts, warning.isEmpty() ? QStringList{} : QStringList{warning});
        QVERIFY(!check.verifying());
        bool encoded = false;
        for (const LoggedRequest &r : m_office->requests())
            encoded = encoded || r.target.contains(QString(email).replace("@", "%40"));
        QVERIFY(encoded);
        // The approval covered that one change: the next one asks again.
        QSignalSpy asked(&grid, &DesktopGridActions::priceCheckRequested);
        grid.commit(QStringLiteral("price"), 0, QStringLiteral("13000"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(cart()->items.first().unitPrice, price);
    }

    // The dialog closed while the check runs: the answer that comes later applies nothing and
    // warns nothing.
    void lateResultIsDropped()
    {
        m_office->addFault("GET", "^/me", Fault{.delayMs = 300});
        SupervisorCheck check;
        check.askForPrice(0, 12000.0);
        QSignalSpy approved(&check, &SupervisorCheck::approved);
        QSignalSpy refused(&check, &SupervisorCheck::refused);
        Warnings warnings;
        QCoro::Task<bool> running = check.verifyAdministrator(QStringLiteral("super@toko.test"), QStringLiteral("super123"));
        QVERIFY(check.verifying());
        check.cancel();
        QVERIFY(!check.verifying());
        QVERIFY(!waitTask(std::move(running)));
        QCOMPARE(sent(QStringLiteral("/users/")), 0);
        QCOMPARE(approved.size() + refused.size(), 0);
        QCOMPARE(cart()->items.first().unitPrice, 10000.0);
        QCOMPARE(warnings.texts, QStringList{});
    }

    // No server to answer: "no_connection", and the check is over.
    void noConnection()
    {
        useAuthServer(QStringLiteral("http://127.0.0.1:9"), true);
        Warnings warnings;
        QVERIFY(!waitTask(cart()->verifySupervisor(QStringLiteral("super@toko.test"), QStringLiteral("super123"))));
        QCOMPARE(warnings.texts, QStringList{Lang::t(QStringLiteral("no_connection"))});
        SupervisorCheck check;
        QSignalSpy refused(&check, &SupervisorCheck::refused);
        QVERIFY(!waitTask(check.verifyAdministrator(QStringLiteral("super@toko.test"), QStringLiteral("super123"))));
        QVERIFY(!check.verifying());
        QCOMPARE(refused.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDesktopSupervisor)
#include "tst_desktopsupervisor.moc"
