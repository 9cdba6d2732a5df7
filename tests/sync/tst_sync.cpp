#include "backoffice.h"
#include "signedin.h"
#include "wait.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSlug = QStringLiteral("toko.demo");
}

class TestSync : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_office = std::make_unique<BackOffice>();
        QVERIFY(m_office->listen());
        m_office->seed(QJsonDocument::fromJson(
                           "{\"companies\":[{\"slug\":\"toko.demo\",\"name\":\"Toko\"}],"
                           "\"users\":[{\"email\":\"owner@toko.test\",\"password\":\"x\",\"companies\":[\"toko.demo\"]}],"
                           "\"data\":{\"toko.demo\":{\"orders\":["
                           "{\"id\":\"o1\",\"status\":\"on_process\",\"department\":{\"id\":\"d1\"}},"
                           "{\"id\":\"o2\",\"status\":\"on_process\",\"department\":{\"id\":\"d1\"}},"
                           "{\"id\":\"o3\",\"status\":\"on_process\",\"department\":{\"id\":\"d2\"}},"
                           "{\"id\":\"o4\",\"status\":\"finished\",\"department\":{\"id\":\"d1\"}}]}}}")
                           .object());
        m_office->route("GET", "/users/(.+)", [](const Request &r) {
            return Reply::json(QJsonObject{{"email", r.captures.value(1)},
                                           {"acl", QJsonObject{{"create_product", true}}},
                                           {"role", QJsonObject{{"name", "Owner"}, {"is_admin", true}}}});
        });
        signInTo(*m_office, m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)), "owner@toko.test",
                 "{\"slug\":\"toko.demo\",\"email\":\"owner@toko.test\",\"company\":{\"name\":\"Toko\"}}",
                 "{\"id\":\"d1\",\"name\":\"Pusat\"}");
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

    QTemporaryDir m_dir;
    std::unique_ptr<BackOffice> m_office;
    QStringList m_ran;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(TestSync)
#include "tst_sync.moc"
