#include "signedinoffice.h"
#include "wait.h"

#include "core/clock.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

class TestSync : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        const QJsonObject orders =
            QJsonDocument::fromJson("{\"orders\":["
                                    "{\"id\":\"o1\",\"status\":\"on_process\",\"department\":{\"id\":\"d1\"}},"
                                    "{\"id\":\"o2\",\"status\":\"on_process\",\"department\":{\"id\":\"d1\"}},"
                                    "{\"id\":\"o3\",\"status\":\"on_process\",\"department\":{\"id\":\"d2\"}},"
                                    "{\"id\":\"o4\",\"status\":\"finished\",\"department\":{\"id\":\"d1\"}}]}")
                .object();
        const SignedInOffice::User owner{
            .email = "owner@toko.test",
            .company = "{\"slug\":\"toko.demo\",\"email\":\"owner@toko.test\",\"company\":{\"name\":\"Toko\"}}",
            .outlet = "{\"id\":\"d1\",\"name\":\"Pusat\"}"};
        QVERIFY(m_office.start(orders, owner));
        m_office->route("GET", "/users/(.+)", [](const Request &r) {
            return Reply::json(QJsonObject{{"email", r.captures.value(1)},
                                           {"acl", QJsonObject{{"create_product", true}}},
                                           {"role", QJsonObject{{"name", "Owner"}, {"is_admin", true}}}});
        });
        m_ran.clear();
    }

    void cleanup() { Sync::setDownloadSteps({}); }

    void failedSetIsMarkedAndTheNextRuns()
    {
        Sync::setDownloadSteps({step("company_settings"), failing("contacts"), step("product_prices")});
        waitTask(Sync::onlineFirst());
        QCOMPARE(m_ran, (QStringList{"company_settings", "contacts", "product_prices"}));
        ConnectivityController *c = ConnectivityController::to();
        const ManualSync *contacts = c->row("contacts");
        QCOMPARE(contacts->errorMessage.value(), QStringLiteral("Something went wrong. Please resync."));
        QCOMPARE(contacts->status, QStringLiteral("Failed"));
        QVERIFY(contacts->lastSyncDate);
        QVERIFY(!c->isSync());
        QCOMPARE(c->typeSync(), QString());
    }

    void roleAndOpenOrdersAfterTheSets()
    {
        waitTask(Sync::onlineFirst());
        Preferences *p = Preferences::instance();
        QCOMPARE(p->getInt("count_orders"), 2); // only this outlet's orders in process
        const QJsonObject role = QJsonDocument::fromJson(p->getString("userRole").toUtf8()).object();
        QCOMPARE(role.value("email").toString(), QStringLiteral("owner@toko.test"));
        QVERIFY(role.value("acl").toObject().value("create_product").toBool());
    }

    void roleFailurePassesOnAndClearsTheFlag()
    {
        m_office->addFault("GET", "/users/.*", Fault{1, 500, "{\"error\":{\"code\":500,\"message\":\"x\"}}"});
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(Sync::onlineFirst()));
        QVERIFY(!ConnectivityController::to()->isSync());
        QVERIFY(!Preferences::instance()->contains("userRole"));
    }

    void secondStartWhileRunningDoesNothing()
    {
        Sync::setDownloadSteps({Sync::Step{"contacts", "", [this]() -> QCoro::Task<> {
                                               m_ran << "contacts";
                                               co_await Clock::instance()->sleep(50);
                                           }}});
        auto first = Sync::onlineFirst();
        QVERIFY(ConnectivityController::to()->isSync());
        waitTask(Sync::onlineFirst()); // returns at once
        QCOMPARE(m_ran.size(), 1);
        waitTask(std::move(first));
        QCOMPARE(m_ran.size(), 1);
        QVERIFY(!ConnectivityController::to()->isSync());
    }

    void resetForgetsOnlyTheDownloadBookkeeping()
    {
        Preferences *p = Preferences::instance();
        for (const char *k : {"isTaxSyncComplete", "isProductSyncComplete", "lastNextLoadmoreTaxUrl",
                              "last_deleted_time_tax", "last_deleted_time_product_addon"})
            p->setString(k, "x");
        p->setBool("isPanelPromoTourClosed", true);
        Sync::resetDownloadBookkeeping();
        for (const char *k : {"isTaxSyncComplete", "isProductSyncComplete", "lastNextLoadmoreTaxUrl",
                              "last_deleted_time_tax", "last_deleted_time_product_addon"})
            QVERIFY2(!p->contains(k), k);
        QVERIFY(p->contains("isPanelPromoTourClosed"));
        QVERIFY(p->contains("access_token"));
    }

    // Another company's store: emptied with the download's bookkeeping, so its first download is
    // complete; an unsent sale stays unless the user let it go.
    void wipeForAnotherCompany()
    {
        QTemporaryDir db;
        DBProvider::setDatabaseFolder(db.path());
        SalesInvoice unsent;
        unsent.id = "s1";
        unsent.number = "N1";
        unsent.synced = false;
        DBProvider::db().salesInvoiceAdd(unsent);
        Unit u;
        u.id = "u1";
        DBProvider::db().unitAdd(u);
        Preferences::instance()->setBool("isUnitSyncComplete", true);
        Sync::wipeLocalStore(false);
        QVERIFY(!DBProvider::db().unitAvailable());
        QVERIFY(!Preferences::instance()->contains("isUnitSyncComplete"));
        QueryParam all;
        QCOMPARE(DBProvider::db().getLocalSalesInvoice(all).size(), 1);
        Sync::wipeLocalStore(true);
        QCOMPARE(DBProvider::db().getLocalSalesInvoice(all).size(), 0);
        DBProvider::db().close();
    }

private:
    Sync::Step step(const QString &key)
    {
        return Sync::Step{key, "=== sync " + key + " ===", [this, key]() -> QCoro::Task<> {
                              m_ran << key;
                              co_return;
                          }};
    }
    Sync::Step failing(const QString &key)
    {
        return Sync::Step{key, "", [this, key]() -> QCoro::Task<> {
                              m_ran << key;
                              throw std::runtime_error("boom");
                              co_return;
                          }};
    }

    SignedInOffice m_office;
    QStringList m_ran;
};

QTEST_GUILESS_MAIN(TestSync)
#include "tst_sync.moc"
