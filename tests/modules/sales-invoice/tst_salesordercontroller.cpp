// The open-orders controller: the list offline and online (the server's first page mirrored into
// the local table, rows not yet uploaded kept), a failing read, the next page, the filter sheet's
// pending and applied choices and the highlight, over the stand-in back office and a local store.
#include "modules/sales-invoice/controllers/salesordercontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "wait.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kToday = QStringLiteral("2026-01-01"); // the manual clock's day
// The same id stands in the signed-in user's outlet in init(), and the server filter expected
// later is department[id]=d1, so the two must change together.
const QJsonObject kOutlet{{"id", "d1"}};

// Builds one order that passes the default filter, then lays the given fields over it.
// QJsonObject::insert replaces a key already present, so {"time", "08:00:00"} changes the time and
// leaves status, type and date at their defaults.
QJsonObject orderJson(const QString &id, const QJsonObject &fields = {})
{
    QJsonObject o{{"id", id},        {"number", id.toUpper()}, {"status", "on_process"}, {"order_type", "take_away"},
                  {"date", kToday}, {"time", "10:00:00"},     {"department", kOutlet}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// A local row; synced false is a row the server has not accepted yet.
void storeLocal(const QString &id, bool synced, const QJsonObject &fields = {})
{
    // Local rows are parsed from the same JSON shape the server's orders use, so both sides of a
    // comparison start from equal defaults.
    Order o = Order::fromJson(orderJson(id, fields));
    o.synced = synced;
    o.isEdit = synced;
    DBProvider::db().orderInvoiceReplace(o);
}

// Ids run from pr-0 to pr-(count-1). The mirror test tells the local and the server list apart by
// their size, so the counts there matter more than the contents.
QJsonArray promos(int count)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(QJsonObject{{"id", QStringLiteral("pr-%1").arg(i)}, {"parent_line_number", 1},
                               {"promo", QJsonObject{{"id", QStringLiteral("pr-%1").arg(i)}}}});
    return out;
}

// Keeps the list's order, so a comparison with the result checks the sorting as well as which
// orders are present.
QStringList idsOf(const QList<Order> &orders)
{
    QStringList out;
    for (const Order &o : orders)
        out << o.id;
    return out;
}

// id -> synced of every local row.
QMap<QString, bool> table()
{
    // A QMap is sorted by id, so two snapshots compare equal whatever order the rows were read in.
    QMap<QString, bool> out;
    for (const Order &o : DBProvider::db().getLocalOrderInvoice(QueryParam{}))
        out.insert(o.id, o.isSynced());
    return out;
}

Order localRow(const QString &id)
{
    return DBProvider::db().getOrderInvoiceById(id);
}

// Only the address that is probed changes; the office keeps running either way. That is why a test
// can go offline and still check that no request arrived. The port is read at the call, so the
// office must have been started first.
void setReachable(const BackOffice &office, bool online)
{
    QString address = QStringLiteral("127.0.0.1:%1").arg(office.port());
    if (!online) {
        address = unreachableAddress();
    }
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), address);
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
}

QVariantMap typeChoice(const QString &key)
{
    return {{QStringLiteral("key"), key}};
}

// Takes the whole option map from the controller's own list, so the test hands back what the sheet
// offers. An unknown key gives an empty map.
QVariantMap statusChoice(const QString &key)
{
    for (const QVariant &o : SalesOrderController::statusOptions()) {
        if (o.toMap().value(QStringLiteral("key")).toString() == key)
            return o.toMap();
    }
    return {};
}

} // namespace
// QFETCH and addColumn need Fault as a metatype. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class TestSalesOrderController : public QObject
{
    Q_OBJECT
private:
    // Holds the database file for the whole run. The directory is deleted with this object, after
    // cleanupTestCase() has closed the database.
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // Fixes "today" at 2026-01-01, which is the day pendingDate() gives while the sheet's date
    // field is empty.
    ManualClock m_clock{QDateTime(QDate(2026, 1, 1), QTime(9, 0))};
    std::unique_ptr<SalesOrderController> m_c;

    // The path is compared exactly and the query is kept apart from it, so page and filter
    // parameters do not affect the match. Callers use the size to count loads and last() to read
    // the latest one.
    QList<LoggedRequest> orderGets() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == u"GET" && r.path == u"/orders")
                out.append(r);
        }
        return out;
    }

    // Applies a filter through the sheet as the list screen does: every choice, then save.
    void applyFilter(const QString &type, const QString &status, const QString &date)
    {
        // The full reset clears choices left by an earlier call, and it reloads the list by
        // itself. Online, one applyFilter() therefore causes two loads, and only the last request
        // carries the new filter.
        waitTask(m_c->changeValueFilterTransaction("reset_value_filter", "reset"));
        if (!type.isEmpty())
            waitTask(m_c->changeValueFilterTransaction("change_type", typeChoice(type)));
        // An empty argument skips its step, so that field keeps the default set by the reset:
        // status on_process, or no date.
        if (!status.isEmpty())
            waitTask(m_c->changeValueFilterTransaction("change_status", statusChoice(status)));
        if (!date.isEmpty())
            waitTask(m_c->changeValueFilterTransaction("change_date", QDate::fromString(date, Qt::ISODate)));
        // Until this step the choices are only pending; saving applies them and loads the list
        // again.
        waitTask(m_c->changeValueFilterTransaction("save_filter", QVariant()));
    }

private slots:
    void initTestCase()
    {
        // The folder has to be set before the first use of the database, which comes in init().
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
    }
    void cleanupTestCase()
    {
        // The controller goes first, while the clock and the database still exist. The clock
        // pointer is then cleared because m_clock is a member of this object and dies with it.
        m_c.reset();
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }

    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the orders, filter or requests of the one before.
    void init()
    {
        SignedInOffice::User user;
        user.outlet = QStringLiteral("{\"id\":\"d1\",\"name\":\"Pusat\"}");
        QJsonArray server;
        // Twelve orders, s01 at 22:00 down to s12 at 11:00, so newest first is also id order. With
        // ten to a page, two are left for the second page.
        for (int i = 1; i <= 12; ++i)
            server.append(orderJson(QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')),
                                    {{"time", QStringLiteral("%1:00:00").arg(23 - i, 2, 10, QLatin1Char('0'))}}));
        QVERIFY(m_office.start(QJsonObject{{"orders", server}}, user));
        // The database file is shared by the whole run, so the orders table is emptied here; a
        // leftover row would appear in the next test's list.
        DBProvider::db().deleteAll(true);
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM orders"));
        // Online is the starting state. Tests that need to be offline switch over before their
        // first load.
        setReachable(*m_office, true);
        m_c = std::make_unique<SalesOrderController>();
        // Tests rely on this asking for no orders: one expects no GET at all while offline,
        // another exactly one after its first load.
        m_c->onInit();
    }

    // Offline the list is every local order that meets the filter, newest first, with no page
    // limit and whatever the search text.
    void offlineListsEveryMatchingLocalOrder_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("listed");
        QStringList free;
        // Eleven rows, one more than a server page of ten, so a page limit applied offline would
        // show as a missing row.
        for (int i = 1; i <= 11; ++i)
            free << QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
        // "b" is missing because its status is open. "d" follows "c" although 12:00 is later than
        // 09:00: the date is compared before the time.
        QTest::newRow("after a full reset: every type, in process, every date")
            << "" << "" << "" << (QStringList{"a", "c", "d"} + free);
        QTest::newRow("dine in, every status, one day") << "dine_in" << "all_status" << "2024-03-05" << QStringList{"b", "a"};
        // "c" and "d" name no type or status when stored, so they match through the defaults of
        // orderJson().
        QTest::newRow("take away in process, every date") << "take_away" << "on_process" << "" << QStringList{"c", "d"};
    }
    void offlineListsEveryMatchingLocalOrder()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, date);
        QFETCH(QStringList, listed);
        // Comes before applyFilter(), whose reset and save both load the list and would otherwise
        // ask the server.
        setReachable(*m_office, false);
        storeLocal("a", true, {{"order_type", "dine_in"}, {"date", "2024-03-05"}, {"time", "10:00:00"}});
        storeLocal("b", false, {{"order_type", "dine_in"}, {"status", "open"}, {"date", "2024-03-05"}, {"time", "11:00:00"}});
        storeLocal("c", true, {{"date", "2024-03-05"}, {"time", "09:00:00"}});
        storeLocal("d", false, {{"date", "2024-03-04"}, {"time", "12:00:00"}});
        for (int i = 1; i <= 11; ++i)
            storeLocal(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0')), true,
                       {{"order_type", "free_table"}, {"date", "2024-03-01"}, {"time", QStringLiteral("%1:00:00").arg(23 - i)}});
        // No order contains this text, so a search applied offline would empty the list and fail
        // every row.
        m_c->setSearchText("nothing matches this");
        applyFilter(type, status, date);
        QCOMPARE(idsOf(m_c->orders()), listed);
        // Loads once more without touching the sheet: the applied filter must persist, and the
        // returned list must agree with orders().
        QCOMPARE(idsOf(waitTask(m_c->initialData())), listed);
        QVERIFY(!m_c->isLoading());
        QVERIFY(orderGets().isEmpty());
    }

    // Online, local rows show while the server is asked; with none the loading mark stays until
    // the answer. Then the table holds the rows not uploaded plus the server's first page.
    void onlineShowsLocalRowsFirst_data()
    {
        QTest::addColumn<bool>("withLocalRows");
        QTest::newRow("local rows") << true;
        QTest::newRow("no local rows") << false;
    }
    void onlineShowsLocalRowsFirst()
    {
        QFETCH(bool, withLocalRows);
        if (withLocalRows) {
            // 23:30 is later than the server's newest order at 22:00, so this row heads the list
            // both before and after the answer. "old" is synced but unknown to the server, so the
            // mirror has to drop it.
            storeLocal("held", false, {{"time", "23:30:00"}});
            storeLocal("old", true, {{"time", "08:00:00"}});
        }
        Fault slow;
        // Holds the answer back for 600 ms, which gives the checks below time to see the state
        // before it arrives.
        slow.delayMs = 600;
        m_office->addFault("GET", "/orders", slow);
        bool done = false;
        // The coroutine reads its captures through the lambda object, so the lambda is kept in a
        // named variable that outlives the co_await. Calling a temporary lambda would leave those
        // references dangling.
        auto run = [&]() -> QCoro::Task<> {
            co_await m_c->initialData();
            done = true;
        };
        auto running = run();
        if (withLocalRows) {
            // The loading mark must go out while the request is still pending, which is why done
            // is checked to be false right after.
            QTRY_VERIFY(!m_c->isLoading());
            QVERIFY(!done);
            QCOMPARE(idsOf(m_c->orders()), (QStringList{"held", "old"}));
        } else {
            // Half of the delay: long enough for a mark that is cleared too early to show, short
            // enough that the answer has not come.
            QTest::qWait(300);
            QVERIFY(m_c->isLoading());
            QVERIFY(!done);
        }
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        QVERIFY(!m_c->isLoading());
        // The server's first page, in the table's order (newest first), after the unsent row.
        QVERIFY(m_c->orderPage());
        // A copy, so that sorting does not reorder the controller's own page. The time alone is
        // enough as a key because the seeded orders all have the same date.
        QList<Order> firstPage = m_c->orderPage()->results;
        QCOMPARE(firstPage.size(), 10);
        std::sort(firstPage.begin(), firstPage.end(), [](const Order &x, const Order &y) { return x.time > y.time; });
        QStringList expected = idsOf(firstPage);
        if (withLocalRows)
            expected.prepend("held");
        QCOMPARE(idsOf(m_c->orders()), expected);
        QMap<QString, bool> rows = table();
        // take() checks the unsent row and removes it, so the remaining keys can be compared with
        // the first page alone.
        if (withLocalRows)
            QCOMPARE(rows.take("held"), false);
        QVERIFY(!rows.contains("old"));
        QCOMPARE(QStringList(rows.keys()), [&] { QStringList k = idsOf(firstPage); k.sort(); return k; }());
        QVERIFY(m_c->orderPage());
        // The count is the server's total of 12, not the ten results on this page.
        QCOMPARE(m_c->orderPage()->count, qint64(12));
    }

    // The mirror: a row not yet uploaded is never overwritten by the server's copy of it; a
    // synced row whose promotions differ in number from the fetched copy lends them its own.
    void mirrorKeepsUnsentRowsAndLocalPromotions()
    {
        // Leaves s01 to s03, one order for each case below.
        for (int i = 4; i <= 12; ++i)
            m_office->remove(SignedInOffice::kSlug, "orders", QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')));
        // s01 has one promotion here and three in the local synced row. The counts differ, so the
        // three local ones are kept while the description still comes from the server.
        m_office->update(SignedInOffice::kSlug, "orders", "s01", {{"description", "server copy"}, {"used_promos", promos(1)}});
        m_office->update(SignedInOffice::kSlug, "orders", "s02", {{"description", "server copy"}});
        m_office->update(SignedInOffice::kSlug, "orders", "s03", {{"used_promos", promos(2)}});
        storeLocal("s01", true, {{"used_promos", promos(3)}});
        // Not synced, so the whole row must survive, description included, although the server has
        // a different copy.
        storeLocal("s02", false, {{"description", "saved again on the till"}});
        // Two promotions on both sides, so nothing is lent and the server's copy replaces the row.
        storeLocal("s03", true, {{"used_promos", promos(2)}, {"description", "local"}});
        waitTask(m_c->initialData());
        QCOMPARE(localRow("s01").usedPromos.size(), 3);
        QCOMPARE(localRow("s01").description, QStringLiteral("server copy"));
        QCOMPARE(localRow("s02").description, QStringLiteral("saved again on the till"));
        QVERIFY(!localRow("s02").isSynced());
        QCOMPARE(localRow("s03").usedPromos.size(), 2);
        // The server's s03 has no description, so the local text must be gone and not merged in.
        QCOMPARE(localRow("s03").description, QString());
        QVERIFY(localRow("s03").isSynced());
    }

    // A failing server read leaves the table untouched and the list as read from it, loading over.
    void failingReadLeavesTheTable_data()
    {
        QTest::addColumn<Fault>("fault");
        // Three ways to fail: an error status with a readable body, a connection dropped after the
        // request was handled, and a body that cannot be parsed. All must end in the same state.
        Fault refused;
        refused.status = 500;
        refused.body = R"({"error":{"code":500,"message":"down for maintenance","detail":{}}})";
        QTest::newRow("refused") << refused;
        Fault cut;
        cut.drop = Fault::DropAfterHandling;
        QTest::newRow("cut") << cut;
        Fault garbled;
        garbled.malformedBody = true;
        QTest::newRow("unreadable") << garbled;
    }
    void failingReadLeavesTheTable()
    {
        QFETCH(Fault, fault);
        storeLocal("held", false);
        storeLocal("old", true, {{"time", "08:00:00"}});
        m_office->addFault("GET", "/orders", fault);
        // Taken after both rows are stored and before the load, so the later comparison catches
        // added, removed and re-marked rows alike.
        const QMap<QString, bool> before = table();
        bool failed = false;
        // initialData() has to pass the failure on to its caller. Swallowing it would leave failed
        // at false, even if the list looked right.
        try {
            waitTask(m_c->initialData());
        } catch (const std::exception &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(table(), before);
        QCOMPARE(idsOf(m_c->orders()), (QStringList{"held", "old"}));
        QVERIFY(!m_c->isLoading());
        // No page is kept after a failed first read, so the orders shown come from the table
        // alone.
        QVERIFY(!m_c->orderPage());
    }

    // Ten of twelve orders come first and loadmore() adds the last two. A further call at the end
    // must return without a request and without leaving the loading mark on.
    void nextPage()
    {
        waitTask(m_c->initialData());
        QCOMPARE(m_c->orders().size(), 10);
        QVERIFY(m_c->hasNextPage());
        waitTask(m_c->loadmore());
        QCOMPARE(m_c->orders().size(), 12);
        // The page object grows with the list: its results hold both pages, not just the latest
        // one.
        QCOMPARE(m_c->orderPage()->results.size(), 12);
        QCOMPARE(table().size(), 10); // the next page is not stored
        QVERIFY(!m_c->hasNextPage());
        const qsizetype asked = orderGets().size();
        waitTask(m_c->loadmore());
        QCOMPARE(orderGets().size(), asked);
        QVERIFY(!m_c->isLoadingMore());
        QCOMPARE(m_c->orders().size(), 12);
    }

    // The applied filter reaches the server in the order type, status, date; "all" adds nothing.
    void serverFilterOfTheAppliedChoices_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("tail");
        // Only the end of the query is compared, so parameters placed before the filter do not
        // matter here. The default status is sent even though nothing was chosen.
        QTest::newRow("full reset") << "" << "" << "" << "&department[id]=d1&status=on_process";
        QTest::newRow("every choice")
            << "dine_in" << "open" << "2024-03-05" << "&department[id]=d1&order_type=dine_in&status=open&date=2024-03-05";
        QTest::newRow("every type and status") << "all_transaction" << "all_status" << "" << "&department[id]=d1";
    }
    void serverFilterOfTheAppliedChoices()
    {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, date);
        QFETCH(QString, tail);
        applyFilter(type, status, date);
        // True even for the row that chooses nothing: saving marks the list as filtered, whatever
        // the values. The full reset on its own clears the mark, as dismissAndFullReset() checks.
        QVERIFY(m_c->isFiltered());
        // Decoded first, so the brackets of department[id] can be compared as plain text.
        const QString query = QUrl::fromPercentEncoding(orderGets().last().query.toUtf8());
        QVERIFY2(query.endsWith(tail), qPrintable(query));
    }

    // Until the cashier applies a date the list is of every date: an order held yesterday is
    // listed at first, online (no date asked of the server) and offline; an applied date then
    // narrows both.
    void everyDateUntilOneIsApplied_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void everyDateUntilOneIsApplied()
    {
        QFETCH(bool, online);
        // Leaves s01 and s02, both dated today, so the whole online list fits on one page.
        for (int i = 3; i <= 12; ++i)
            m_office->remove(SignedInOffice::kSlug, "orders", QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')));
        // Gets the default time 10:00, so the unsent local row of the same day at 18:00 is listed
        // before it.
        m_office->insert(SignedInOffice::kSlug, "orders", orderJson("held-yesterday", {{"date", "2025-12-31"}}));
        storeLocal("unsent-yesterday", false, {{"date", "2025-12-31"}, {"time", "18:00:00"}});
        setReachable(*m_office, online);

        waitTask(m_c->initialData());
        QStringList listed = idsOf(m_c->orders());
        if (online) {
            QCOMPARE(orderGets().size(), 1);
            const QString query = QUrl::fromPercentEncoding(orderGets().first().query.toUtf8());
            QVERIFY2(!query.contains("date="), qPrintable(query));
            QCOMPARE(listed, (QStringList{"s01", "s02", "unsent-yesterday", "held-yesterday"}));
        } else {
            // The server's orders were never fetched in this run, so only the local row can be
            // listed.
            QCOMPARE(listed, QStringList{"unsent-yesterday"});
        }

        // Type and status are left as the controller was constructed with them; choosing a date
        // and saving is all that narrows the list.
        waitTask(m_c->changeValueFilterTransaction("change_date", QDate(2026, 1, 1)));
        waitTask(m_c->changeValueFilterTransaction("save_filter", QVariant()));
        listed = idsOf(m_c->orders());
        QVERIFY(!listed.contains("unsent-yesterday"));
        QVERIFY(!listed.contains("held-yesterday"));
        if (online) {
            const QString query = QUrl::fromPercentEncoding(orderGets().last().query.toUtf8());
            QVERIFY2(query.endsWith("&date=2026-01-01"), qPrintable(query));
            QCOMPARE(listed, (QStringList{"s01", "s02"}));
        }
    }

    // "save_filter" takes the sheet's date only when its field shows one.
    void savingWithAnEmptyDateKeepsTheAppliedDate_data()
    {
        // Both rows expect no applied date. They differ in whether the sheet's fields come from
        // construction or from a full reset.
        QTest::addColumn<bool>("resetFirst");
        QTest::addColumn<QString>("applied");
        QTest::newRow("from construction: every date") << false << QString();
        QTest::newRow("after a full reset: every date") << true << QString();
    }
    void savingWithAnEmptyDateKeepsTheAppliedDate()
    {
        QFETCH(bool, resetFirst);
        QFETCH(QString, applied);
        if (resetFirst)
            waitTask(m_c->changeValueFilterTransaction("reset_value_filter", "reset"));
        waitTask(m_c->changeValueFilterTransaction("change_type", typeChoice("dine_in")));
        waitTask(m_c->changeValueFilterTransaction("save_filter", QVariant()));
        // An unset date filter becomes an empty string. While the date field is empty
        // pendingDate() still gives today, so a save that used it unchecked would limit the list
        // to 2026-01-01.
        QCOMPARE(m_c->dateFilter() ? m_c->dateFilter()->toString(Qt::ISODate) : QString(), applied);
        QCOMPARE(*m_c->orderTypeFilter(), QStringLiteral("dine_in"));
        QCOMPARE(m_c->statusFilter(), QStringLiteral("on_process"));
        QCOMPARE(m_c->appliedTypeText(), Lang::t("dine_in"));
    }

    // Dismissing the sheet puts the applied filter back into its fields, without a reload; the
    // full reset sets both the sheet and the applied filter to the defaults and reloads.
    void dismissAndFullReset()
    {
        applyFilter("dine_in", "open", "2024-03-05");
        // These three changes stay pending. Without a save they must reach neither the applied
        // filter nor the server.
        waitTask(m_c->changeValueFilterTransaction("change_type", typeChoice("take_away")));
        waitTask(m_c->changeValueFilterTransaction("change_status", statusChoice("canceled")));
        waitTask(m_c->changeValueFilterTransaction("change_date", QDate(2024, 1, 2)));
        const qsizetype asked = orderGets().size();
        // The value decides the meaning: an empty string dismisses the sheet, "reset" performs the
        // full reset.
        waitTask(m_c->changeValueFilterTransaction("reset_value_filter", QString()));
        QCOMPARE(orderGets().size(), asked);
        QCOMPARE(m_c->dateText(), QStringLiteral("05 March 2024"));
        QCOMPARE(m_c->pendingDate(), QDate(2024, 3, 5));
        QCOMPARE(m_c->typeText(), Lang::t("dine_in"));
        QCOMPARE(*m_c->pendingType(), QStringLiteral("dine_in"));
        // The shown text has its own key: status "open" is displayed as waiting_confirmation, and
        // on_process further down as processed.
        QCOMPARE(m_c->statusFilterText(), Lang::t("waiting_confirmation"));
        QCOMPARE(*m_c->pendingStatus(), QStringLiteral("open"));

        waitTask(m_c->changeValueFilterTransaction("reset_value_filter", "reset"));
        // Exactly one more request: the full reset reloads once, without a save after it.
        QCOMPARE(orderGets().size(), asked + 1);
        QCOMPARE(*m_c->orderTypeFilter(), QStringLiteral("all_transaction"));
        QCOMPARE(m_c->statusFilter(), QStringLiteral("on_process"));
        QCOMPARE(*m_c->appliedTypeKey(), QStringLiteral("all_transaction"));
        QCOMPARE(m_c->appliedTypeText(), Lang::t("all_transaction"));
        QVERIFY(!m_c->isFiltered());
        QCOMPARE(m_c->dateText(), QString());
        // The field shows nothing, but the pending date falls back to the clock's day, so the
        // picker value alone does not tell whether a date was chosen.
        QCOMPARE(m_c->pendingDate(), QDate(2026, 1, 1));
        QCOMPARE(*m_c->pendingType(), QStringLiteral("all_transaction"));
        QCOMPARE(m_c->statusFilterText(), Lang::t("processed"));
        QCOMPARE(*m_c->pendingStatus(), QStringLiteral("on_process"));

        // Dismissed after the full reset: an empty date field, the default status.
        waitTask(m_c->changeValueFilterTransaction("change_date", QDate(2024, 1, 2)));
        waitTask(m_c->changeValueFilterTransaction("reset_value_filter", QString()));
        QCOMPARE(m_c->dateText(), QString());
        QCOMPARE(m_c->pendingDate(), QDate(2026, 1, 1));
    }

    void highlightStaysInsideTheList()
    {
        // Nothing has been loaded yet, so the list is empty and the index must stay at 0.
        m_c->highlightNextItem();
        QCOMPARE(m_c->highlightIndex(), 0);
        // Offline, so the list is just the three rows below and not the twelve orders of the
        // server.
        setReachable(*m_office, false);
        storeLocal("a", true);
        storeLocal("b", true, {{"time", "09:00:00"}});
        storeLocal("c", true, {{"time", "08:00:00"}});
        waitTask(m_c->initialData());
        // Five steps over three rows: the index goes 1, 2 and then stays at 2, without wrapping
        // round. The way back stops at 0 in the same manner.
        for (int i = 0; i < 5; ++i)
            m_c->highlightNextItem();
        QCOMPARE(m_c->highlightIndex(), 2);
        for (int i = 0; i < 5; ++i)
            m_c->highlightPreviousItem();
        QCOMPARE(m_c->highlightIndex(), 0);
    }
};

// Runs the tests under a QCoreApplication, which gives the event loop that timers and sockets need
// without a display. The .moc include follows because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestSalesOrderController)
#include "tst_salesordercontroller.moc"
