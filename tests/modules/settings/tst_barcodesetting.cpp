// The barcode settings page's controller against the stand-in back office: the load it shares
// with the transaction settings, the company settings it caches, and the mode it never stores.
#include "modules/settings/controllers/barcodesettingcontroller.h"

#include "core/config.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "unreachable.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {
QJsonObject field(const QString &key, const QString &value)
{
    return QJsonObject{{"id", "f-" + key}, {"type", "text"}, {"key", key}, {"value", value}};
}

QJsonObject setting(const QString &key, const QJsonValue &value)
{
    return QJsonObject{{"id", key}, {"key", key}, {"value", value}};
}

// The server's copy of the current outlet: the device choices another device wrote into it.
QJsonObject outletRecord()
{
    return QJsonObject{
        {"id", "o1"},
        {"name", "Pusat"},
        {"setting",
         QJsonObject{{"is_use_tax", true},
                     {"tax", QJsonObject{{"id", "t1"}, {"name", "PPN"}, {"rate", 11}}},
                     {"is_use_service_charge", true},
                     {"service_charge", QJsonObject{{"account", QJsonObject{{"id", "a1"}, {"name", "Service"}}}, {"rate", 5}}}}},
        {"other_fields", QJsonArray{field("note", "Thanks"), field("warehouse", "w1"), field("warehouse_name", "Gudang"),
                                    field("customer", "c1"), field("customer_name", "Budi"),
                                    field("select_customer", "true")}},
    };
}

// What this device stored before the page opened: a name only, no settings.
QString storedOutlet()
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"id", "o1"}, {"name", "Pusat lama"}}).toJson(QJsonDocument::Compact));
}

QString tableValue(const QString &key)
{
    for (const TransactionSetting &s : DBProvider::db().settingTransactionGet())
        if (s.key == key)
            return s.value;
    return "<none>";
}
} // namespace

class TestBarcodeSetting : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    QStringList m_warnings;
    QStringList m_actions;

    void setReachable(bool on)
    {
        const QString address = on ? QStringLiteral("127.0.0.1:%1").arg(m_office->port()) : unreachableAddress();
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), address);
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
    }

    int sent(const QString &method, const QString &path) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += r.method == method && r.path == path;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind != Notifier::Kind::Warning)
                return;
            m_warnings << s.text;
            m_actions << s.actionLabel;
        });
    }
    void cleanupTestCase()
    {
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), QString());
        DBProvider::db().close();
    }

    void init()
    {
        m_warnings.clear();
        m_actions.clear();
        const QJsonArray settings{setting("inventory.is_allow_negative_stock", true), setting("pos.is_allow_receivable", true),
                                  setting("default.final_discount.type", "after_taxes"),
                                  setting("additional_safe_time_for_reservation_in_minutes_after", 15),
                                  setting("additional_safe_time_for_reservation_in_minutes_before", 30)};
        SignedInOffice::User user;
        user.outlet = storedOutlet();
        QVERIFY(m_office.start(QJsonObject{{"departments", QJsonArray{outletRecord()}}, {"company_settings", settings}}, user));
        DBProvider::db().deleteAll(true);
        ConnectivityController::to()->setConnected(true);
        setReachable(true);
    }

    void onlineLoadRefreshesTheCachedCopies()
    {
        BarcodeSettingController c;
        waitTask(c.get());
        QVERIFY(!c.isLoading());
        QCOMPARE(sent("GET", "/departments/o1"), 1);
        QCOMPARE(c.outlet()->name, QString("Pusat"));
        QCOMPARE(c.taxField(), QString("PPN (11%)"));
        QCOMPARE(c.serviceAccountField(), QString("Service"));
        QCOMPARE(c.serviceRateField(), QString("5"));
        QCOMPARE(c.toleranceAfterField(), QString("15"));
        QCOMPARE(c.toleranceBeforeField(), QString("30"));
        QCOMPARE(c.finalDiscountType(), QString("after_taxes"));
        QVERIFY(c.isAllowNegativeStock());
        QVERIFY(c.isAllowReceivable());
        QVERIFY(Preferences::instance()->getBool("inventory.is_allow_negative_stock"));
        QVERIFY(Preferences::instance()->getBool("pos.is_allow_receivable"));
        // The outlet's fields reach the table, and the page reads its choices back from there.
        QCOMPARE(c.outletFields().size(), 6);
        QCOMPARE(tableValue("note"), QString("Thanks"));
        QCOMPARE(c.defaultWarehouse().name, QString("Gudang"));
        QCOMPARE(c.defaultCustomer().id, QString("c1"));
        QVERIFY(c.isSelectCustomer());
    }

    void offlineLoadReadsTheStoredOutletAndWritesNothing()
    {
        ConnectivityController::to()->setConnected(false);
        DBProvider::db().settingTransactionSave({"customer", "c9"});
        BarcodeSettingController c;
        waitTask(c.get());
        ConnectivityController::to()->setConnected(true);
        QCOMPARE(m_office->requests().size(), 0);
        QCOMPARE(c.outlet()->name, QString("Pusat lama"));
        QCOMPARE(c.defaultCustomer().id, QString("c9"));
        QCOMPARE(tableValue("note"), QString("<none>"));
        QCOMPARE(c.finalDiscountType(), QString("before_taxes"));
    }

    // A company without the setting: receivable is cached as false, negative stock keeps its cache.
    void missingCompanySetting_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("flag");     // the controller's flag of it, none for the discount
        QTest::addColumn<bool>("preferenceAfter"); // its preference was true before
        QTest::addColumn<QString>("finalDiscount");
        QTest::newRow("receivable") << "pos.is_allow_receivable" << QByteArray("isAllowReceivable") << false << "after_taxes";
        QTest::newRow("negative stock") << "inventory.is_allow_negative_stock" << QByteArray("isAllowNegativeStock") << true
                                        << "after_taxes";
        QTest::newRow("final discount") << "default.final_discount.type" << QByteArray() << true << "before_taxes";
    }
    void missingCompanySetting()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, flag);
        QFETCH(bool, preferenceAfter);
        QFETCH(QString, finalDiscount);
        QVERIFY(m_office->remove(SignedInOffice::kSlug, "company_settings", key));
        Preferences::instance()->setBool(key, true);
        BarcodeSettingController c;
        waitTask(c.get());
        QCOMPARE(c.finalDiscountType(), finalDiscount);
        if (!flag.isEmpty())
            QCOMPARE(c.property(flag.constData()).toBool(), false);
        QCOMPARE(Preferences::instance()->getBool(key, !preferenceAfter), preferenceAfter);
        QCOMPARE(tableValue("note"), QString("Thanks")); // the load went on to the end
    }

    // A failed read ends the load: what it had not reached stays as it was.
    void failedReadLeavesTheRest_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("outletRead");
        QTest::newRow("the outlet") << "/departments/o1" << "" << false;
        QTest::newRow("the receivable setting") << "/company_settings" << "key=pos.is_allow_receivable" << true;
    }
    void failedReadLeavesTheRest()
    {
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(bool, outletRead);
        Preferences::instance()->setBool("pos.is_allow_receivable", false);
        m_office->addFault("GET", QRegularExpression::escape(path),
                           Fault{.times = 1, .status = 500, .body = R"({"error":{"code":500,"message":"Down"}})",
                                 .queryPattern = QRegularExpression::escape(query)});
        BarcodeSettingController c;
        waitTask(c.get());
        QVERIFY(!c.isLoading());
        QCOMPARE(c.outlet().has_value(), outletRead);
        QVERIFY(!c.isAllowReceivable());
        QVERIFY(!Preferences::instance()->getBool("pos.is_allow_receivable", true));
        QCOMPARE(c.taxField(), QString());
        QCOMPARE(tableValue("note"), QString("<none>"));
    }

    void noStoredOutletEndsTheLoad()
    {
        Preferences::instance()->remove("outlet");
        BarcodeSettingController c;
        waitTask(c.get());
        QVERIFY(!c.isLoading());
        QVERIFY(!c.outlet().has_value());
        QCOMPARE(m_office->requests().size(), 0);
    }

    // The page closed while a company setting is read: the read ends in a repository that still
    // lives, and its answer still refreshes the cached setting.
    void closedDuringTheLoad()
    {
        Preferences::instance()->setBool("pos.is_allow_receivable", false);
        m_office->addFault("GET", "/company_settings",
                           Fault{.times = 1, .delayMs = 200, .queryPattern = "key=pos\\.is_allow_receivable"});
        auto c = std::make_unique<BarcodeSettingController>();
        c->load();
        const auto asked = [this] {
            const QList<LoggedRequest> sent = m_office->requests();
            return std::any_of(sent.cbegin(), sent.cend(),
                               [](const LoggedRequest &r) { return r.query.contains("pos.is_allow_receivable"); });
        };
        QTRY_VERIFY(asked());
        c.reset();
        QTRY_VERIFY(Preferences::instance()->getBool("pos.is_allow_receivable"));
    }

    // One value for the three choices, stored nowhere: not in the preferences, the table or the server.
    void modeIsStoredNowhere()
    {
        BarcodeSettingController c;
        waitTask(c.get());
        QCOMPARE(c.barcodeMode(), QString("Berat"));
        QCOMPARE(c.barcodeModeItems(), (QStringList{"Berat", "Total Harga"}));
        const QStringList keys = Preferences::instance()->keys();
        QStringList values;
        for (const QString &k : keys)
            values << Preferences::instance()->getString(k);
        const int rows = DBProvider::db().settingTransactionGet().size();
        m_office->clearRequests();

        c.onChangedDropDownItem("Total Harga");
        QCOMPARE(c.barcodeMode(), QString("Total Harga"));
        QCoreApplication::processEvents(); // anything the change started has had its turn
        QCOMPARE(m_office->requests().size(), 0);
        QCOMPARE(DBProvider::db().settingTransactionGet().size(), rows);
        QCOMPARE(Preferences::instance()->keys(), keys);
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(Preferences::instance()->getString(keys[i]), values[i]);
        // A new controller starts again from the weight.
        BarcodeSettingController next;
        QCOMPARE(next.barcodeMode(), QString("Berat"));
    }

    // Offline at the start: one warning with its do-nothing action; "try_again" online shows the list.
    void tryAgainAfterOffline()
    {
        setReachable(false);
        BarcodeSettingController c;
        waitTask(c._init());
        QVERIFY(!c.isReachable());
        QCOMPARE(m_warnings, QStringList{"No internet connection"});
        QCOMPARE(m_actions, QStringList{"Open setting"});

        setReachable(true);
        m_office->clearRequests();
        c.tryAgain();
        QTRY_VERIFY(c.isReachable());
        QTRY_COMPARE(sent("GET", "/departments/o1"), 1);
        QTRY_VERIFY(!c.isLoading());
        QCOMPARE(m_warnings.size(), 1);
    }
};

QTEST_MAIN(TestBarcodeSetting)
#include "tst_barcodesetting.moc"
