// Stock by warehouse: the read of one item over HTTP and the controller the stock sheet watches.
#include "modules/product/controllers/inventorystockcontroller.h"
#include "modules/product/repositories/inventorystockrepository.h"

#include "jsontext.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

class TestInventoryStock : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

    LoggedRequest lastRequest() const { return m_office->requests().last(); }

private slots:
    void init()
    {
        const QJsonObject rows = parse(R"({"v": [
            {"id": "s-1", "name": "Gudang B", "product": {"id": "v-1", "name": "Tea"}, "warehouse": {"id": "w-2", "name": "Gudang B"},
             "quantity": {"available": 4, "on_hand": 5, "on_hold": 1}, "minimum_stock": 5},
            {"id": "s-2", "name": "Gudang A", "product": {"id": "v-1", "name": "Tea"}, "warehouse": {"id": "w-1", "name": "Gudang A"}},
            {"id": "s-3", "name": "Gudang A", "product": {"id": "v-2", "name": "Coffee"}, "warehouse": {"id": "w-1"}}]})");
        QVERIFY(m_office.start(QJsonObject{{"extras/inventory_by_warehouse", rows.value("v")}}));
    }

    void read_data()
    {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("warehouses");
        QTest::newRow("an item's rows, nothing after the id") << "v-1" << "isort[name]=1&product[id]=v-1"
                                                            << QStringList{"w-1", "w-2"};
        QTest::newRow("an id with & is one value") << "v-1&product[id]=v-2" << "isort[name]=1&product[id]=v-1%26product%5Bid%5D%3Dv-2"
                                                   << QStringList{};
    }

    void read()
    {
        QFETCH(QString, itemId);
        QFETCH(QString, query);
        QFETCH(QStringList, warehouses);
        InventoryStockRepository repository;
        const InventoryStocks page = waitTask(repository.get(itemId));
        QCOMPARE(lastRequest().path, QStringLiteral("/extras/inventory_by_warehouse"));
        QCOMPARE(lastRequest().query, query);
        QStringList got;
        for (const InventoryStock &s : page.results)
            got << s.warehouse.id;
        QCOMPARE(got, warehouses);
    }

    void controllerHoldsTheRowsRead()
    {
        InventoryStockController controller;
        QSignalSpy changed(&controller, &InventoryStockController::stocksChanged);
        QList<bool> loading;
        connect(&controller, &InventoryStockController::stocksChanged, this, [&] { loading << controller.isLoading(); });
        waitTask(controller.get(QStringLiteral("v-1")));
        QCOMPARE(loading, (QList<bool>{true, false}));
        const QVariantList stocks = controller.property("stocks").toList();
        QCOMPARE(stocks.size(), 2);
        const QVariantMap second = stocks.at(1).toMap();
        QCOMPARE(second.value("minimum_stock").toDouble(), 5.0);
        QCOMPARE(second.value("quantity").toMap().value("on_hand").toDouble(), 5.0);
        // A row without quantity holds zeros.
        QCOMPARE(stocks.at(0).toMap().value("quantity").toMap().value("on_hold").toDouble(), 0.0);
    }

    void aFailedReadKeepsTheRows()
    {
        InventoryStockController controller;
        waitTask(controller.get(QStringLiteral("v-1")));
        m_office->addFault("GET", "/extras/inventory_by_warehouse",
                           Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Down"}})"});
        try {
            waitTask(controller.get(QStringLiteral("v-2")));
            QFAIL("the read must fail");
        } catch (const ServerError &e) {
            QCOMPARE(e.error().message, QStringLiteral("Down"));
        }
        QVERIFY(!controller.isLoading());
        QCOMPARE(controller.stockPage().results.size(), 2);
    }

    void anAnswerWithoutResultsKeepsTheSheet()
    {
        InventoryStockController controller;
        waitTask(controller.get(QStringLiteral("v-1")));
        m_office->addFault("GET", "/extras/inventory_by_warehouse", Fault{.badList = Fault::EmptyObject});
        controller.load(QStringLiteral("v-1"));
        QVERIFY(controller.isLoading());
        QTRY_VERIFY(!controller.isLoading());
        QCOMPARE(controller.stockPage().results.size(), 2);
        QCOMPARE(controller.property("stocks").toList().size(), 2);
    }
    // The stand-in's own stock for a catalogue without stock rows, as the demo has it.
    void standInStockFromTheCatalogue()
    {
        const QJsonObject data = parse(R"({
            "warehouses": [{"id": "w-1", "name": "Gudang Pusat"}, {"id": "w-2", "name": "Gudang Dago"}],
            "vemo/product_catalogs": [{"id": "c-1", "name": "Tea", "products": [
                {"id": "v-9", "name": "Tea", "quantity": {"available": 3, "on_hand": 3.5, "on_hold": 0.5}}]}]})");
        QVERIFY(m_office.start(data));
        InventoryStockController controller;
        waitTask(controller.get(QStringLiteral("v-9")));
        QCOMPARE(controller.stockPage().results.size(), 2);
        QCOMPARE(controller.stockPage().results.at(0).quantity.onHand, 3.5);
        QCOMPARE(controller.stockPage().results.at(1).quantity.onHand, 0.0);
        waitTask(controller.get(QStringLiteral("v-unknown")));
        QVERIFY(controller.stockPage().results.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInventoryStock)
#include "tst_inventorystock.moc"
