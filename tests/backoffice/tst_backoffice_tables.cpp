// A dine-in table is taken while an open order holds it and free once none does, whatever writes
// the orders go through; an order names its table as the table stands, with the table's code.

#include "backoffice.h"
#include "testclient.h"

#include <QJsonArray>
#include <QTest>

namespace {

// Must match both the company's slug and its key under data in the fixture.
const QString Slug = QStringLiteral("resto");

// There are no orders and both tables start available, so a table found taken got that way through
// a test's own steps.
QJsonObject fixture()
{
    return QJsonDocument::fromJson(R"({
        "companies": [{"slug": "resto", "name": "Resto"}],
        "users": [{"email": "owner@resto.test", "password": "x", "companies": ["resto"]}],
        "data": {"resto": {
            "orders": [],
            "dine_in_tables": [
                {"id": "t1", "name": "Meja 1", "code": "F1:A-1", "seat_count": 4, "top": 1, "left": 1,
                 "floor": {"code": 1}, "is_active": true, "is_available": true},
                {"id": "t2", "name": "Meja 2", "code": "F1:B-1", "seat_count": 2, "top": 1, "left": 2,
                 "floor": {"code": 1}, "is_active": true, "is_available": true}]
        }}
    })").object();
}

// Builds an open dine-in order. The table is named by id alone, with name and code left blank, so
// whatever an answer shows there was filled in by the office. An empty table id gives an order
// with no tables at all.
QJsonObject heldOn(const QString &id, const QString &table)
{
    QJsonObject order{{"id", id}, {"status", "on_process"}, {"order_type", "dine_in"}, {"dine_in_table_code", ""}};
    order.insert("dine_in_tables", table.isEmpty() ? QJsonArray{}
                                                   : QJsonArray{QJsonObject{{"id", table}, {"name", ""}, {"code", ""}}});
    return order;
}

} // namespace

class TestBackOfficeTables : public QObject
{
    Q_OBJECT

    QString availability(BackOffice &office, const QString &table) const
    {
        // The result of find is used unchecked, so the table must be one from the fixture.
        return office.find(Slug, QStringLiteral("dine_in_tables"), table)->value("is_available").toBool() ? "free" : "taken";
    }

private slots:
    // Steps: "hold ORDER TABLE", "status ORDER STATUS", "move ORDER TABLE", "delete ORDER".
    void tablesFollowTheirOrders_data()
    {
        // Each row is a list of steps followed by the state expected of t1 and t2 once all of them
        // have run.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("t1");
        QTest::addColumn<QString>("t2");
        QTest::newRow("held") << QStringList{"hold a t1"} << "taken" << "free";
        // The dash stands for no table, so the order is open but holds nothing.
        QTest::newRow("held without a table") << QStringList{"hold a -"} << "free" << "free";
        QTest::newRow("paid") << QStringList{"hold a t1", "status a finished"} << "free" << "free";
        QTest::newRow("called off") << QStringList{"hold a t1", "status a canceled"} << "free" << "free";
        QTest::newRow("deleted") << QStringList{"hold a t1", "delete a"} << "free" << "free";
        // Moving must do two things: free t1, which the order leaves, and take t2.
        QTest::newRow("moved") << QStringList{"hold a t1", "move a t2"} << "free" << "taken";
        // Orders a and b both hold t1. Finishing a leaves b open on it, so the table stays taken;
        // freeing a table whenever one of its orders closes would fail here.
        QTest::newRow("one of two paid") << QStringList{"hold a t1", "hold b t1", "status a finished"} << "taken" << "free";
        // Writing the open status again must not free the table.
        QTest::newRow("edited, still open") << QStringList{"hold a t1", "status a on_process"} << "taken" << "free";
    }
    void tablesFollowTheirOrders()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, t1);
        QFETCH(QString, t2);
        // Each row has an office of its own, so orders from one row can't hold tables in the next.
        BackOffice office;
        office.seed(fixture());
        QVERIFY(office.listen());
        TestClient client(&office);
        client.token = office.issueToken(QStringLiteral("owner@resto.test"));
        client.slug = Slug;
        for (const QString &step : steps) {
            // "hold a t1" splits into the verb, the order id and the table id. The third word is a
            // status for "status" and is absent for "delete".
            const QStringList w = step.split(u' ');
            HttpResult r;
            // A move sends the whole order again with the new table, while a status step sends
            // that one field, so both full and partial writes are covered.
            if (w[0] == u"hold")
                r = client.post("/orders", heldOn(w[1], w[2] == u"-" ? QString() : w[2]));
            else if (w[0] == u"status")
                r = client.put("/orders/" + w[1], QJsonObject{{"status", w[2]}});
            else if (w[0] == u"move")
                r = client.put("/orders/" + w[1], heldOn(w[1], w[2]));
            else
                r = client.send("DELETE", "/orders/" + w[1]);
            // A refused step stops the row here, with the step and the office's answer in the
            // message, instead of showing up later as a wrong table state.
            QVERIFY2(r.status == 200, qPrintable(step + ": " + QString::fromUtf8(r.body)));
        }
        QCOMPARE(availability(office, "t1"), t1);
        QCOMPARE(availability(office, "t2"), t2);
        // The same states are read again over HTTP, so the list a client sees must agree with the
        // stored records.
        const HttpResult listed = client.get("/dine_in_tables?&floor[code]=1&per_page=100");
        QCOMPARE(listed.status, 200);
        for (const QJsonValue &v : listed.object().value("results").toArray()) {
            const QJsonObject t = v.toObject();
            // An id other than t1 is taken to be t2, which holds while the fixture has just these
            // two tables.
            QCOMPARE(t.value("is_available").toBool() ? QString("free") : QString("taken"), t.value("id") == "t1" ? t1 : t2);
        }
    }

    // The held order names its table as the table stands, and is found by the table's code.
    void anOrderNamesItsTable()
    {
        BackOffice office;
        office.seed(fixture());
        QVERIFY(office.listen());
        TestClient client(&office);
        client.token = office.issueToken(QStringLiteral("owner@resto.test"));
        client.slug = Slug;
        const HttpResult posted = client.post("/orders", heldOn("a", "t1"));
        QCOMPARE(posted.status, 200);
        // The order was posted with a blank name and code and no seat count, so these values can
        // only come from the table's record.
        const QJsonObject table = posted.object().value("dine_in_tables").toArray().first().toObject();
        QCOMPARE(table.value("name").toString(), QStringLiteral("Meja 1"));
        QCOMPARE(table.value("code").toString(), QStringLiteral("F1:A-1"));
        QCOMPARE(table.value("seat_count").toInt(), 4);
        // Looks for orders that aren't finished at this table code. The order was posted with an
        // empty dine_in_table_code, so the match relies on the code the office took from the
        // table.
        const HttpResult found = client.get("/orders?status[$nin]=finished&dine_in_table_code=F1:A-1&sort[updated.time]=-1");
        QCOMPARE(found.status, 200);
        QCOMPARE(found.object().value("count").toInt(), 1);
        // An order refused as a copy changes nothing.
        QCOMPARE(client.post("/orders", heldOn("a", "t2")).status, 409);
        // The refused order reused id a but asked for t2, so t2 must still be free.
        QCOMPARE(office.find(Slug, "dine_in_tables", "t2")->value("is_available").toBool(), true);
    }
};

QTEST_MAIN(TestBackOfficeTables)
#include "tst_backoffice_tables.moc"
