// The cart's set-up: the outlet's order types and service charge, the open-order count online and
// offline, the device's transaction settings pushed to the outlet, the user's role and the order
// number, over the local store and the stand-in back office.
#include "modules/order/controllers/orderscontroller.h"

#include "cartfixture.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"
#include "unreachable.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Builds the outlet "o1" that most cases start from. An empty setting leaves the "setting" key out
// altogether instead of adding an empty object, which is how a case gets an outlet without
// settings. "other_fields" is there even when it holds nothing.
QJsonObject outletJson(const QJsonObject &setting, const Pairs &otherFields = {})
{
    QJsonArray extras;
    // Only key and value carry data. The blank id and type fill out the entry's shape, and
    // pairsOf() drops them again when reading back.
    for (const auto &[key, value] : otherFields)
        extras.append(QJsonObject{{"id", ""}, {"type", ""}, {"key", key}, {"value", value}});
    QJsonObject o{{"id", "o1"}, {"name", "Pusat"}, {"code", "OUT1"}, {"other_fields", extras}};
    if (!setting.isEmpty())
        o.insert("setting", setting);
    return o;
}

QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Keeps the array's order, so comparing two results also checks the order in which the fields were
// sent or stored.
Pairs pairsOf(const QJsonArray &otherFields)
{
    Pairs out;
    for (const QJsonValue &v : otherFields)
        out.append({v["key"].toString(), v["value"].toString()});
    return out;
}

Pairs storedSettings()
{
    Pairs out;
    for (const TransactionSetting &s : DBProvider::db().settingTransactionGet())
        out.append({s.key, s.value});
    // Sorted by key, so a comparison doesn't hang on the order in which the store returns its
    // rows. An expected list has to be sorted the same way first.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// The cases share one office, one local store and the process-wide preferences. A case that needs
// a known state calls start() first, then setOnline(), then creates its own cart, so nothing is
// carried over in the controller itself.
class TestCartSetup : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;

    // The reachability probe reaches the office, or a port where nothing listens.
    void setOnline(bool online)
    {
        // The port is read at the time of the call, so start() has to come before this.
        quint16 port = m_office->port();
        if (!online) {
            port = unreachablePort();
        }
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"),
                                        QStringLiteral("127.0.0.1:%1").arg(port));
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
    }

    // A fresh office holding the outlet (and orders), the client signed in with it as its outlet.
    void start(const QJsonObject &outlet, const QJsonArray &orders = {})
    {
        SignedInUser user;
        user.outlet = compact(outlet);
        // The same outlet goes to the office's departments and to the signed-in user, so server
        // and device agree when a case begins.
        QVERIFY(m_office.start(QJsonObject{{"departments", QJsonArray{outlet}}, {"orders", orders}}, user));
        DBProvider::db().deleteAll(true);
        // Leftover rows here would make the next case look like a device that already has its
        // settings, and checkSettingTransaction() behaves differently for those.
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM setting_transactions"));
    }

    // The outlet saves the office has logged, oldest first if the log is in order of arrival.
    // Filtering by method as well as path keeps reads of the same department out of the count.
    QList<LoggedRequest> outletPuts() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == u"PUT" && r.path.startsWith(u"/departments/"))
                out.append(r);
        }
        return out;
    }

    // A missing or unreadable preference gives an empty object, so a comparison on its fields then
    // fails instead of crashing.
    QJsonObject storedOutlet() const
    {
        return QJsonDocument::fromJson(Preferences::instance()->getString("outlet").toUtf8()).object();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before any case asks for the store, so the database is created in the temporary
        // folder.
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    void orderTypesComeInTheirFixedOrder_data()
    {
        QTest::addColumn<QJsonObject>("setting");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<double>("serviceRate");
        QTest::newRow("dine in and delivery")
            << QJsonObject{{"dine_in", true}, {"delivery", true}, {"service_charge", QJsonObject{{"rate", 5}}}}
            << QStringList{"dine_in", "delivery"} << 5.0;
        // The expected order is neither the one written here nor the alphabetical one in which
        // QJsonObject keeps its keys (delivery, dine_in, free_table and so on), so it can't come
        // from walking the object. The rate is the text "7.5" and must still arrive as the number
        // 7.5.
        QTest::newRow("all five, a rate sent as text")
            << QJsonObject{{"delivery", true}, {"reservation", true}, {"dine_in", true}, {"free_table", true},
                           {"take_away", true}, {"service_charge", QJsonObject{{"rate", "7.5"}}}}
            << QStringList{"take_away", "free_table", "dine_in", "reservation", "delivery"} << 7.5;
        // The empty object means the outlet has no "setting" key, so getPrefs() must leave the
        // values seeded in the case: the type "kept" and the rate 3.
        QTest::newRow("no setting: unchanged") << QJsonObject{} << QStringList{"kept"} << 3.0;
    }
    void orderTypesComeInTheirFixedOrder()
    {
        QFETCH(QJsonObject, setting);
        QFETCH(QStringList, types);
        QFETCH(double, serviceRate);
        start(outletJson(setting));
        setOnline(false);
        OrdersController cart;
        // Seeds that no row with a setting expects: "kept" is none of the five types, and 3 is
        // neither 5 nor 7.5. A value that getPrefs() failed to replace therefore shows up.
        cart.orderTypes = {TypeOrder{QStringLiteral("kept"), true}};
        cart.serviceChargeRate = 3;
        waitTask(cart.getPrefs());
        QStringList names;
        for (const TypeOrder &t : cart.orderTypes)
            names << t.name;
        QCOMPARE(names, types);
        QCOMPARE(cart.serviceChargeRate, serviceRate);
        QCOMPARE(cart.outlet->id, QStringLiteral("o1"));
    }

    // The settings screen stores the outlet with another service charge while an order is open:
    // the order's figures take it at once, as the checkout opened next does.
    void theServiceChargeFollowsTheStoredOutlet_data()
    {
        QTest::addColumn<QJsonObject>("before");
        QTest::addColumn<QJsonObject>("after");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("charge");
        QTest::addColumn<QString>("account");
        const QJsonObject off{{"is_use_service_charge", false}};
        const QJsonObject on{{"is_use_service_charge", true},
                             {"service_charge", QJsonObject{{"rate", 5}, {"account", QJsonObject{{"id", "acc-sc"}, {"name", "Layanan"}}}}}};
        // 5 percent of the single 17500 line is 875, so the total goes from 17500 to 18375. The
        // row below runs the other way: charge 0, total 17500 and no account id left over.
        QTest::newRow("switched on") << off << on << 5.0 << 875.0 << "acc-sc";
        QTest::newRow("switched off") << on << off << 0.0 << 0.0 << "";
    }
    void theServiceChargeFollowsTheStoredOutlet()
    {
        QFETCH(QJsonObject, before);
        QFETCH(QJsonObject, after);
        QFETCH(double, rate);
        QFETCH(double, charge);
        QFETCH(QString, account);
        start(outletJson(before));
        setOnline(false);
        // Declared before the cart, so the cart is destroyed first and never outlives the clock it
        // was created under.
        ManualClock clock;
        Clock::setInstance(&clock);
        OrdersController cart;
        waitTask(cart.getPrefs());
        cart.items = {cart_fixture::line(1, std::nullopt, QStringLiteral("a"), 1, 17500)};
        cart.recalculatePrice();
        // Moves time on after the first calculation, so that anything the cart has waiting on this
        // clock within the span runs before the spy is attached. The real clock is then put back,
        // as this one lives only as long as the case.
        clock.advance(500);
        Clock::setInstance(nullptr);
        // Attached after the first calculation, so the redraws counted below come from the
        // outlet's change alone.
        QSignalSpy redraws(&cart, &OrdersController::orderSectionChanged);
        // This write is the only trigger. No cart method is called and no event loop runs before
        // the checks, so the cart has to take the new outlet within the setString() call itself.
        Preferences::instance()->setString("outlet", compact(outletJson(after)));
        QVERIFY(redraws.count() > 0);
        QCOMPARE(cart.serviceChargeRate, rate);
        QCOMPARE(cart.serviceCharge, charge);
        QCOMPARE(cart.total, 17500 + charge);
        QCOMPARE(cart.outlet->setting->serviceCharge.account.id, account);
    }

    void theOpenOrderCount_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<std::optional<int>>("storedCount");
        QTest::addColumn<int>("count");
        QTest::newRow("offline, count_orders 7") << false << std::optional<int>(7) << 7;
        QTest::newRow("offline, no count_orders") << false << std::optional<int>() << 0;
        // The stored 7 must give way to the server's 2. Of the four orders set up in the case, s1
        // and s2 count, s3 is finished and s4 belongs to outlet o2.
        QTest::newRow("online: the server's open orders") << true << std::optional<int>(7) << 2;
    }
    void theOpenOrderCount()
    {
        QFETCH(bool, online);
        QFETCH(std::optional<int>, storedCount);
        QFETCH(int, count);
        const auto order = [](const QString &id, const QString &status, const QString &outlet) {
            return QJsonObject{{"id", id}, {"number", id}, {"status", status}, {"department", QJsonObject{{"id", outlet}}}};
        };
        start(outletJson(QJsonObject{{"dine_in", true}}),
              QJsonArray{order("s1", "on_process", "o1"), order("s2", "on_process", "o1"),
                         order("s3", "finished", "o1"), order("s4", "on_process", "o2")});
        setOnline(online);
        // Without a stored count the key is left unset, not set to 0, so the offline row checks
        // the fallback for a missing value.
        if (storedCount)
            Preferences::instance()->setInt("count_orders", *storedCount);
        OrdersController cart;
        QSignalSpy counted(&cart, &OrdersController::salesOrderListChanged);
        waitTask(cart.getPrefs());
        QCOMPARE(cart.openOrderCount, count);
        if (online) {
            // The server's count also replaces the stored one, so the next offline start shows 2
            // and not the old 7.
            QCOMPARE(Preferences::instance()->getInt("count_orders"), qint64(count));
            QVERIFY(counted.count() >= 1);
        }
    }

    // When the server refuses the count, getPrefs() still ends the loading state and announces the
    // list once, then lets the exception through. The general updated signal isn't sent.
    void aRefusedCountIsPassedOnAfterItsRedraw()
    {
        start(outletJson(QJsonObject{{"dine_in", true}}));
        setOnline(true);
        Fault refuse;
        refuse.status = 500;
        m_office->addFault("GET", "/orders.*", refuse);
        OrdersController cart;
        // Seeded so that both outcomes can be seen: isLoading has to be cleared, while the count
        // of 4 has to survive the failure and not drop to 0.
        cart.isLoading = true;
        cart.openOrderCount = 4;
        QSignalSpy counted(&cart, &OrdersController::salesOrderListChanged);
        QSignalSpy redrawn(&cart, &OrdersController::updated);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(cart.getPrefs()));
        QVERIFY(!cart.isLoading);
        QCOMPARE(counted.count(), 1);
        QCOMPARE(redrawn.count(), 0);
        QCOMPARE(cart.openOrderCount, 4);
    }

    // With no settings stored, checkSettingTransaction() makes six defaults, sends them to the
    // outlet in one PUT and stores them in both the outlet preference and the local table. The
    // warehouse's id and name come from the one in the local store.
    void aFreshDeviceSavesItsSixSettings()
    {
        start(outletJson(QJsonObject{{"dine_in", true}}));
        setOnline(true);
        Warehouse w;
        w.id = QStringLiteral("w1");
        w.code = QStringLiteral("GD");
        w.name = QStringLiteral("Gudang");
        DBProvider::db().warehouseAdd(w);
        // In the order in which they are sent. The request body and the stored outlet are compared
        // in this order, the local table in sorted order.
        const Pairs six{{"select_customer", "true"}, {"customer", ""},         {"customer_name", ""},
                        {"warehouse", "w1"},         {"warehouse_name", "Gudang"}, {"use_nelRefNumber", "false"}};

        OrdersController cart;
        waitTask(cart.checkSettingTransaction());
        const QList<LoggedRequest> puts = outletPuts();
        QCOMPARE(puts.size(), 1);
        QCOMPARE(pairsOf(QJsonDocument::fromJson(puts.first().body).object().value("other_fields").toArray()), six);
        QCOMPARE(pairsOf(storedOutlet().value("other_fields").toArray()), six);
        QCOMPARE(storedOutlet().value("code").toString(), QStringLiteral("OUT1")); // the rest unchanged
        Pairs sorted = six;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(storedSettings(), sorted);
    }

    // A device that already has settings doesn't send them. It sends back the outlet's own other
    // fields, if there are any, and adds those to the local table.
    void storedSettingsSaveOnlyTheOutletsFields_data()
    {
        QTest::addColumn<Pairs>("otherFields");
        QTest::newRow("no other fields: nothing saved") << Pairs{};
        QTest::newRow("two other fields: saved again") << Pairs{{"new_row", "true"}, {"barcode_transaction", "false"}};
    }
    void storedSettingsSaveOnlyTheOutletsFields()
    {
        QFETCH(Pairs, otherFields);
        start(outletJson(QJsonObject{{"dine_in", true}}, otherFields));
        setOnline(true);
        for (const auto &[key, value] : Pairs{{"select_customer", "true"}, {"customer", "c1"}, {"warehouse", "w1"}})
            DBProvider::db().settingTransactionSave(TransactionSetting{key, value});
        // Kept as raw text, so that even a rewrite with the same content but another layout would
        // be noticed.
        const QString outletBefore = Preferences::instance()->getString("outlet");

        OrdersController cart;
        waitTask(cart.checkSettingTransaction());
        const QList<LoggedRequest> puts = outletPuts();
        QCOMPARE(puts.size(), otherFields.isEmpty() ? 0 : 1);
        if (otherFields.isEmpty()) {
            QCOMPARE(Preferences::instance()->getString("outlet"), outletBefore);
        } else {
            QCOMPARE(pairsOf(QJsonDocument::fromJson(puts.first().body).object().value("other_fields").toArray()),
                     otherFields);
            QCOMPARE(pairsOf(storedOutlet().value("other_fields").toArray()), otherFields);
        }
        // The outlet's keys differ from the three stored ones, so they add up: 3 + 0 = 3 in the
        // first row, 3 + 2 = 5 in the second.
        QCOMPARE(storedSettings().size(), 3 + otherFields.size());
    }

    // The local writes depend on the server accepting the PUT. After a refusal the outlet text is
    // unchanged and the settings table still empty, so the device still counts as fresh at the
    // next check.
    void aRefusedSaveWritesNothingLocally()
    {
        start(outletJson(QJsonObject{{"dine_in", true}}));
        setOnline(true);
        Fault refuse;
        refuse.status = 500;
        m_office->addFault("PUT", "/departments/.*", refuse);
        const QString outletBefore = Preferences::instance()->getString("outlet");
        OrdersController cart;
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(cart.checkSettingTransaction()));
        QCOMPARE(Preferences::instance()->getString("outlet"), outletBefore);
        QVERIFY(storedSettings().isEmpty());
    }

    void theOrderNumberTakesTheOutletCode_data()
    {
        QTest::addColumn<bool>("outletLoaded");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("outlet OUT1") << true << "OUT1-";
        QTest::newRow("no outlet loaded") << false << "-";
    }
    void theOrderNumberTakesTheOutletCode()
    {
        QFETCH(bool, outletLoaded);
        QFETCH(QString, prefix);
        OrdersController cart;
        if (outletLoaded)
            cart.outlet = Outlet::fromJson(outletJson({}));
        cart.generateCode();
        QVERIFY2(cart.orderNumber.startsWith(prefix), qPrintable(cart.orderNumber));
        // Five characters follow the prefix: "OUT1-" gives a number of 10, and the bare "-" one of
        // 6.
        QCOMPARE(cart.orderNumber.size(), prefix.size() + 5);
    }

    void theUserRole()
    {
        start(outletJson({}));
        OrdersController cart;
        cart.getUserRole(); // nothing stored: the fields keep their values
        QVERIFY(!cart.isAdmin);
        QVERIFY(!cart.userName);
        // The admin flag sits inside the nested role object, while the user's name is at the top
        // level. The role has a "name" of its own, "Owner", which must not end up as the user's.
        Preferences::instance()->setString(
            "userRole", compact(QJsonObject{{"name", "Sari"}, {"role", QJsonObject{{"name", "Owner"}, {"is_admin", true}}}}));
        cart.getUserRole();
        QVERIFY(cart.isAdmin);
        QCOMPARE(cart.userName.value_or(QString()), QStringLiteral("Sari"));
    }
};

QTEST_GUILESS_MAIN(TestCartSetup)
#include "tst_cartsetup.moc"
