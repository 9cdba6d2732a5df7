// The dine-in tables: their records read as the server leaves them (a table says it is in use and
// free unless it says otherwise, a floor without a code is the first), the create and edit body,
// and the floor plan's slots, codes, floors and sheet actions over the stand-in back office.
#include "modules/order/controllers/tablemanagementcontroller.h"

#include "signedinoffice.h"
#include "wait.h"

#include "core/container.h"
#include "core/lang.h"
#include "modules/order/controllers/orderscontroller.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
QJsonObject tableDoc(const QString &id, const QString &name, qint64 top, qint64 left, const QJsonObject &extra = {})
{
    QJsonObject t{{"id", id}, {"name", name}, {"code", "X"}, {"seat_count", 4}, {"top", top}, {"left", left},
                  {"floor", QJsonObject{{"id", "f-1"}, {"code", 1}, {"name", "Bawah"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        t.insert(it.key(), it.value());
    return t;
}
} // namespace

class TestTableManagement : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;

    void startOffice(const QJsonArray &tables)
    {
        SignedInOffice::User me;
        me.outlet = QStringLiteral(R"({"id":"o1","name":"Pusat","code":"01"})");
        QVERIFY(m_office.start(QJsonObject{{"dine_in_tables", tables}, {"floors", QJsonArray{}}}, me));
    }
    QList<QJsonObject> bodies(const QString &method) const
    {
        QList<QJsonObject> out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path.startsWith(u"/dine_in_tables"))
                out << QJsonDocument::fromJson(r.body).object();
        return out;
    }
    QStringList paths(const QString &method) const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == method && r.path.startsWith(u"/dine_in_tables"))
                out << r.path;
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
    }

    void recordsReadWithTheirDefaults()
    {
        QCOMPARE(Floor::fromJson(QJsonObject{{"code", "3"}}).code, 3);
        QCOMPARE(Floor::fromJson(QJsonObject{{"code", 3}}).code, 3);
        const Floor empty = Floor::fromJson(QJsonObject{});
        QCOMPARE(empty.code, 1);
        QCOMPARE(empty.name, QString());
        QVERIFY(empty.isActive);
        QCOMPARE(empty.tableCount, 0);
        const Table bare = Table::fromJson(QJsonObject{{"id", "t1"}});
        QCOMPARE(bare.name, QString());
        QCOMPARE(bare.seatCount, 0);
        QCOMPARE(bare.top, 0);
        QCOMPARE(bare.indexPosition, 0);
        QVERIFY(bare.isActive);
        QVERIFY(bare.isAvailable);
        QCOMPARE(bare.floor.code, 1);
        const Tables page = Tables::fromJson(QJsonObject{});
        QCOMPARE(page.count, 0);
        QVERIFY(page.results.isEmpty());
    }

    void formCarriesTheFloorWithoutStamps()
    {
        TableForm form;
        form.name = QStringLiteral("Meja 1");
        form.floor.code = 2;
        form.isAvailable = true;
        const QJsonObject body = form.toJson();
        const QJsonObject floor = body.value("floor").toObject();
        QVERIFY(!floor.contains("id"));
        QVERIFY(!floor.contains("created"));
        QVERIFY(!floor.contains("updated"));
        QCOMPARE(floor.value("code").toInteger(), 2);
        form.floor.id = QStringLiteral("f-2");
        QCOMPARE(form.toJson().value("floor").toObject().value("id").toString(), QStringLiteral("f-2"));
    }

    // The order screen's table view keeps a table that does not say it is out of use.
    void cartKeepsTablesWithoutFlags()
    {
        QJsonObject bare{{"id", "t9"}, {"name", "Meja 9"}, {"floor", QJsonObject{{"code", 1}}}};
        startOffice(QJsonArray{bare, tableDoc("t2", "Meja 2", 1, 2, QJsonObject{{"is_active", false}})});
        OrdersController cart;
        waitTask(cart.getTableList(1));
        QCOMPARE(cart.tables.size(), 1);
        QCOMPARE(cart.tables.first().value("id").toString(), QStringLiteral("t9"));
    }

    void slotsAndCodes_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("code");
        QTest::newRow("first") << 0 << "F1:A-1";
        QTest::newRow("row 2 column 3") << 7 << "F1:C-2";
        QTest::newRow("last") << 19 << "F1:E-4";
        QTest::newRow("past the plan") << 20 << "F1:A-5";
    }
    void slotsAndCodes()
    {
        QFETCH(int, slot);
        QFETCH(QString, code);
        TableManagementController plan;
        QCOMPARE(plan.slotLabel(slot), code);
        QCOMPARE(TableManagementController::slotOf(TableManagementController::rowOfSlot(slot, 5),
                                                   TableManagementController::columnOfSlot(slot, 5), 5),
                 slot);
    }

    void loadPlacesTablesAndGrowsFloors()
    {
        QJsonObject upstairs = tableDoc("u1", "Atas 1", 1, 1);
        upstairs.insert("floor", QJsonObject{{"id", "f-2"}, {"code", 2}, {"name", "Atas"}});
        QJsonObject unplaced{{"id", "t0"}, {"name", "Tanpa tempat"}, {"floor", QJsonObject{{"code", 1}}}};
        startOffice(QJsonArray{tableDoc("t7", "Meja 7", 2, 3), unplaced, upstairs});
        TableManagementController plan;
        waitTask(plan.getAvailableTable(1));
        QCOMPARE(plan.occupiedSlots, (QList<int>{7, -6}));
        QCOMPARE(plan.tableInSlot(7)->id, QStringLiteral("t7"));
        QCOMPARE(plan.tableInSlot(-6)->id, QStringLiteral("t0"));
        waitTask(plan.getAvailableTable(2));
        QCOMPARE(plan.floors.size(), 2);
        QCOMPARE(plan.floors.at(0).code, 1);
        QCOMPARE(plan.floors.at(0).name, QStringLiteral("First Area"));
        QCOMPARE(plan.floors.at(1).code, 2);
        QVERIFY(!plan.isLoading);
    }

    void countZeroEmptiesThePlan()
    {
        startOffice(QJsonArray{});
        TableManagementController plan;
        plan.loopingTableIndex({Table::fromJson(tableDoc("t1", "Meja 1", 1, 1))});
        QCOMPARE(plan.loadedTables.size(), 1);
        waitTask(plan.getAvailableTable(1));
        QVERIFY(plan.loadedTables.isEmpty());
        QVERIFY(plan.occupiedSlots.isEmpty());
    }

    void seatSteps_data()
    {
        QTest::addColumn<QString>("seats");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("after");
        QTest::newRow("minus at 0") << "0" << false << "0";
        QTest::newRow("plus at 0") << "0" << true << "1";
        QTest::newRow("minus at 5") << "5" << false << "4";
        QTest::newRow("no number") << "abc" << true << "abc";
    }
    void seatSteps()
    {
        QFETCH(QString, seats);
        QFETCH(bool, plus);
        QFETCH(QString, after);
        TableManagementController plan;
        plan.seatField = seats;
        plus ? plan.plusQuantity() : plan.minusQuantity();
        QCOMPARE(plan.seatField, after);
    }

    void createOnAnEmptySlot()
    {
        startOffice(QJsonArray{});
        TableManagementController plan;
        waitTask(plan.getAvailableTable(1));
        plan.setTable(7);
        QCOMPARE(Navigator::instance().depth(), 1);
        plan.nameField = QStringLiteral("Meja Baru");
        plan.seatField = QStringLiteral("6");
        QVERIFY(waitTask(plan.createTableRequest(2, 3)));
        const QList<QJsonObject> posted = bodies(QStringLiteral("POST"));
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().value("top").toInteger(), 2);
        QCOMPARE(posted.first().value("left").toInteger(), 3);
        QCOMPARE(posted.first().value("code").toString(), QStringLiteral("F1:C-2"));
        QCOMPARE(posted.first().value("seat_count").toInteger(), 6);
        QCOMPARE(posted.first().value("is_available").toBool(), true);
        QCOMPARE(posted.first().value("floor").toObject().value("code").toInteger(), 1);
        // The sheet closed and the plan holds the new table in its slot.
        QCOMPARE(Navigator::instance().depth(), 0);
        QTRY_COMPARE(plan.nameField, QString());
        QVERIFY(plan.tableInSlot(7));
    }

    void seatsThatAreNoNumberSendNothing()
    {
        startOffice(QJsonArray{});
        TableManagementController plan;
        plan.seatField = QStringLiteral("2.5");
        QVERIFY(!waitTask(plan.createTableRequest(1, 1)));
        QVERIFY(bodies(QStringLiteral("POST")).isEmpty());
    }

    // The option sheet of slot i acts on the table standing there, whatever the server's order,
    // and an edit keeps the table's own place, code and free flag.
    void editActsOnTheTableInTheSlot()
    {
        QJsonObject seated = tableDoc("a", "Meja A", 1, 1, QJsonObject{{"is_available", false}, {"code", "F1:A-1"}});
        startOffice(QJsonArray{tableDoc("b", "Meja B", 2, 3, QJsonObject{{"code", "F1:C-2"}}), seated});
        TableManagementController plan;
        waitTask(plan.getAvailableTable(1));
        plan.changeStatusTable(0);
        QTRY_COMPARE(bodies(QStringLiteral("PUT")).size(), 1);
        QCOMPARE(paths(QStringLiteral("PUT")), QStringList{"/dine_in_tables/a"});
        const QJsonObject body = bodies(QStringLiteral("PUT")).first();
        QCOMPARE(body.value("is_active").toBool(), false);
        QCOMPARE(body.value("name").toString(), QStringLiteral("Meja A"));
        QCOMPARE(body.value("seat_count").toInteger(), 4);
        QCOMPARE(body.value("top").toInteger(), 1);
        QCOMPARE(body.value("left").toInteger(), 1);
        QCOMPARE(body.value("code").toString(), QStringLiteral("F1:A-1"));
        // Guests still sit there.
        QCOMPARE(body.value("is_available").toBool(), false);
        QTRY_VERIFY(!plan.isSubmitting);
    }

    // A table placed past the floor's columns (top 1, left 7 on a floor of 5) stands in another
    // slot's row and column; edited through the sheet or by its active switch it is sent back with
    // its own place.
    void anEditKeepsThePlaceOfATablePastTheColumns_data()
    {
        QTest::addColumn<bool>("throughTheSheet");
        QTest::newRow("the sheet's save") << true;
        QTest::newRow("the active switch") << false;
    }
    void anEditKeepsThePlaceOfATablePastTheColumns()
    {
        QFETCH(bool, throughTheSheet);
        startOffice(QJsonArray{tableDoc("far", "Meja Jauh", 1, 7, QJsonObject{{"code", "F1:G-1"}})});
        TableManagementController plan;
        waitTask(plan.getAvailableTable(1));
        QCOMPARE(plan.slotsPerRow, 5);
        QCOMPARE(plan.occupiedSlots.size(), 1);
        const int slot = plan.occupiedSlots.first();
        QCOMPARE(plan.tableInSlot(slot)->id, QStringLiteral("far"));
        QVERIFY(TableManagementController::rowOfSlot(slot, 5) != 1 || TableManagementController::columnOfSlot(slot, 5) != 7);
        if (throughTheSheet) {
            QVariantMap sheet;
            const auto pushed = connect(&Navigator::instance(), &Navigator::pagePushed, this,
                                        [&](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int) {
                                            if (dialog)
                                                sheet = props;
                                        });
            plan.editTable(slot, true);
            disconnect(pushed);
            QTRY_VERIFY(sheet.contains("row"));
            plan.nameField = QStringLiteral("Meja Teras");
            QVERIFY(waitTask(plan.createTableRequest(sheet.value("row").toInt(), sheet.value("column").toInt())));
        } else {
            plan.changeStatusTable(slot);
        }
        QTRY_COMPARE(bodies(QStringLiteral("PUT")).size(), 1);
        QCOMPARE(paths(QStringLiteral("PUT")), QStringList{"/dine_in_tables/far"});
        const QJsonObject body = bodies(QStringLiteral("PUT")).first();
        QCOMPARE(body.value("top").toInteger(), 1);
        QCOMPARE(body.value("left").toInteger(), 7);
        QCOMPARE(body.value("code").toString(), QStringLiteral("F1:G-1"));
        QCOMPARE(body.value("name").toString(), throughTheSheet ? QStringLiteral("Meja Teras") : QStringLiteral("Meja Jauh"));
        QTRY_VERIFY(!plan.isSubmitting);
    }

    void serverRefusalWarnsAndKeepsTheInput()
    {
        startOffice(QJsonArray{});
        Fault refusal;
        refusal.times = 1;
        refusal.status = 422;
        refusal.body = R"({"error": {"code": 422, "message": "Nama meja sudah dipakai"}})";
        m_office->addFault(QStringLiteral("POST"), QStringLiteral("/dine_in_tables"), refusal);
        TableManagementController plan;
        plan.setTable(0);
        plan.nameField = QStringLiteral("Meja 1");
        bool threw = false;
        try {
            waitTask(plan.createTableRequest(1, 1));
        } catch (const ServerError &) {
            threw = true;
        }
        QVERIFY(threw);
        QCOMPARE(SnackbarQueue::instance()->bottom().value("text").toString(), QStringLiteral("Nama meja sudah dipakai"));
        QCOMPARE(plan.nameField, QStringLiteral("Meja 1"));
        QCOMPARE(Navigator::instance().depth(), 1);
        QVERIFY(!plan.isSubmitting);
    }

    // A save whose answer is lost or is no table, or whose plan does not reload after it, says so
    // and keeps the sheet; the next save finds a table the first one stored (by its name on the
    // floor) instead of making it twice.
    void aFailedAddWarnsAndIsNotMadeTwice_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("drop");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<int>("posts");
        QTest::newRow("dropped before it was stored") << "POST" << int(Fault::DropBeforeHandling) << 0 << QByteArray() << false << 2;
        QTest::newRow("stored, its answer dropped") << "POST" << int(Fault::DropAfterHandling) << 0 << QByteArray() << false << 1;
        QTest::newRow("200 with an empty object") << "POST" << int(Fault::NoDrop) << 200 << QByteArray("{}") << false << 2;
        QTest::newRow("200 with another table") << "POST" << int(Fault::NoDrop) << 200
                                                << QByteArray(R"({"id":"other","name":"Meja Lain"})") << false << 2;
        QTest::newRow("stored, its answer cut off") << "POST" << int(Fault::NoDrop) << 0 << QByteArray() << true << 1;
        QTest::newRow("stored, the reload dropped") << "GET" << int(Fault::DropBeforeHandling) << 0 << QByteArray() << false << 1;
        QTest::newRow("stored, the reload refused") << "GET" << int(Fault::NoDrop) << 500
                                                    << QByteArray(R"({"error":{"code":500,"message":"busy"}})") << false << 1;
    }
    void aFailedAddWarnsAndIsNotMadeTwice()
    {
        QFETCH(QString, method);
        QFETCH(int, drop);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, malformed);
        QFETCH(int, posts);
        startOffice(QJsonArray{});
        Fault fault;
        fault.drop = Fault::Drop(drop);
        fault.status = status;
        fault.body = body;
        fault.malformedBody = malformed;
        TableManagementController plan;
        waitTask(plan.getAvailableTable(1));
        m_office->addFault(method, QStringLiteral("/dine_in_tables"), fault);
        plan.setTable(0);
        QCOMPARE(Navigator::instance().depth(), 1);
        plan.nameField = QStringLiteral("Meja Teras");
        plan.seatField = QStringLiteral("4");
        bool failed = false;
        try {
            failed = !waitTask(plan.createTableRequest(1, 1));
        } catch (...) {
            failed = true;
        }
        // A failed reload follows a stored add: only the add's own failure is one.
        QCOMPARE(failed, method == u"POST");
        QVERIFY(!SnackbarQueue::instance()->bottom().value("text").toString().isEmpty());
        QCOMPARE(plan.nameField, QStringLiteral("Meja Teras"));
        QCOMPARE(Navigator::instance().depth(), 1);
        QVERIFY(!plan.isSubmitting);

        // Save again: one table of that name on the floor, the sheet closed.
        QVERIFY(waitTask(plan.createTableRequest(1, 1)));
        QCOMPARE(bodies(QStringLiteral("POST")).size(), posts);
        QCOMPARE(m_office->count(SignedInOffice::kSlug, QStringLiteral("dine_in_tables")), 1);
        QCOMPARE(Navigator::instance().depth(), 0);
        QCOMPARE(plan.loadedTables.size(), 1);
    }

    // A delete or an edit that fails without the server's word says so; the dialog or the plan stays.
    void aFailedDeleteOrEditWarns_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("delete dropped") << "DELETE" << 0 << QByteArray();
        QTest::newRow("edit dropped") << "PUT" << 0 << QByteArray();
        QTest::newRow("edit answered with an empty object") << "PUT" << 200 << QByteArray("{}");
    }
    void aFailedDeleteOrEditWarns()
    {
        QFETCH(QString, method);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        startOffice(QJsonArray{tableDoc("t1", "Meja 1", 1, 1)});
        Fault fault;
        fault.status = status;
        fault.body = body;
        if (status == 0)
            fault.drop = Fault::DropBeforeHandling;
        m_office->addFault(method, QStringLiteral("/dine_in_tables/t1"), fault);
        TableManagementController plan;
        waitTask(plan.getAvailableTable(1));
        plan.showModalOption(0);
        if (method == u"DELETE") {
            plan.handleDelete(0);
            QCOMPARE(Navigator::instance().depth(), 2);
            plan.startDeleteTable(0);
            QTRY_VERIFY(!SnackbarQueue::instance()->bottom().value("text").toString().isEmpty());
            QTRY_VERIFY(!plan.isDeleting);
            // The dialog stays over the option sheet.
            QCOMPARE(Navigator::instance().depth(), 2);
        } else {
            plan.changeStatusTable(0);
            QTRY_VERIFY(!SnackbarQueue::instance()->bottom().value("text").toString().isEmpty());
            QTRY_VERIFY(!plan.isSubmitting);
        }
        QCOMPARE(m_office->count(SignedInOffice::kSlug, QStringLiteral("dine_in_tables")), 1);
    }

    void deleteReloadsAndCloses()
    {
        startOffice(QJsonArray{tableDoc("t1", "Meja 1", 1, 1)});
        TableManagementController plan;
        waitTask(plan.getAvailableTable(1));
        plan.showModalOption(0);
        plan.handleDelete(0);
        QCOMPARE(Navigator::instance().depth(), 2);
        plan.startDeleteTable(0);
        QTRY_COMPARE(Navigator::instance().depth(), 0);
        QCOMPARE(paths(QStringLiteral("DELETE")), QStringList{"/dine_in_tables/t1"});
        QVERIFY(plan.loadedTables.isEmpty());
        QVERIFY(!plan.isDeleting);
    }
};

QTEST_MAIN(TestTableManagement)
#include "tst_tablemanagement.moc"
