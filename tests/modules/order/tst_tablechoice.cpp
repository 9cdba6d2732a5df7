// The table view's tap: the cart asks before a table empties lines it holds (also for the table
// already chosen and while none is chosen), and a taken table whose order cannot be read stays
// unchosen with a warning.
#include "modules/order/screens/tablechoice.h"

#include "cartfixture.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/container.h"
#include "modules/order/controllers/orderscontroller.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

class TestTableChoice : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    cart_fixture::RecordingNeighbours m_neighbours;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        SignedInOffice::User me;
        me.outlet = QStringLiteral(R"({"id":"o1","name":"Pusat","code":"01"})");
        QVERIFY(m_office.start(QJsonObject{{"orders", QJsonArray{}}}, me));
        m_neighbours = cart_fixture::RecordingNeighbours{};
        OrdersController::to()->setNeighbours(&m_neighbours);
    }

    void asksBeforeLinesGo_data()
    {
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<QString>("chosenBefore");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("taken");
        QTest::newRow("empty cart") << false << "" << QVariant() << false << true;
        QTest::newRow("lines, no table yet, stay") << true << "" << QVariant(false) << true << false;
        QTest::newRow("lines, the same table, stay") << true << "Meja 1" << QVariant(false) << true << false;
        QTest::newRow("lines, another table, change") << true << "Meja 2" << QVariant(true) << true << true;
    }
    void asksBeforeLinesGo()
    {
        QFETCH(bool, withLines);
        QFETCH(QString, chosenBefore);
        QFETCH(QVariant, answer);
        QFETCH(bool, asked);
        QFETCH(bool, taken);
        OrdersController *cart = OrdersController::to();
        if (withLines) {
            cart->items = {cart_fixture::line(1, std::nullopt, QStringLiteral("i1"))};
            cart->summaryItems = cart->items;
        }
        cart->tableName = chosenBefore;
        if (answer.isValid())
            m_neighbours.confirmAnswer = answer.toBool();
        TableChoice choice;
        QCOMPARE(waitTask(choice.choose(true, QStringLiteral("Meja 1"), QStringLiteral("F1:A-1"), QStringLiteral("t1"))), taken);
        QCOMPARE(m_neighbours.calls.contains(QStringLiteral("askConfirmChange")), asked);
        if (taken) {
            QCOMPARE(cart->tableName, QStringLiteral("Meja 1"));
            QCOMPARE(cart->tableId, QStringLiteral("t1"));
            QVERIFY(cart->items.isEmpty());
        } else {
            QCOMPARE(cart->tableName, chosenBefore);
            QCOMPARE(cart->items.size(), 1);
        }
    }

    void aTakenTableWithoutAnOrderStaysUnchosen()
    {
        OrdersController *cart = OrdersController::to();
        TableChoice choice;
        QVERIFY(!waitTask(choice.choose(false, QStringLiteral("Meja 3"), QStringLiteral("F1:C-1"), QStringLiteral("t3"))));
        QCOMPARE(cart->tableId, QString());
        QCOMPARE(cart->tableCode, QString());
        QVERIFY(!SnackbarQueue::instance()->bottom().value("text").toString().isEmpty());
    }
};

QTEST_MAIN(TestTableChoice)
#include "tst_tablechoice.moc"
