// The demo cart hook: its text, and the entries put in the cart from the local store.
#include "app/democart.h"

#include "backoffice.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"

#include "core/container.h"
#include "modules/order/controllers/orderscontroller.h"
#include "store/dbprovider.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

class TestDemoCart : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // code=quantity;... or empty when refused
        QTest::newRow("one code") << "SBK-009" << "SBK-009=1";
        QTest::newRow("quantities and spaces") << " SBK-009:2 , MNM-001:0.5" << "SBK-009=2;MNM-001=0.5";
        QTest::newRow("a trailing comma") << "SBK-009," << "SBK-009=1";
        QTest::newRow("no code") << ":2" << "";
        QTest::newRow("a zero quantity") << "SBK-009:0" << "";
        QTest::newRow("a negative quantity") << "SBK-009:-1" << "";
        QTest::newRow("a word for a quantity") << "SBK-009:two" << "";
        QTest::newRow("only commas") << ",," << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        QString why;
        const std::optional<QList<DemoCart::Entry>> entries = DemoCart::parse(text, &why);
        QCOMPARE(entries.has_value(), !read.isEmpty());
        if (!entries) {
            QVERIFY(!why.isEmpty());
            return;
        }
        QStringList got;
        for (const DemoCart::Entry &e : *entries)
            got << e.code + QLatin1Char('=') + QString::number(e.quantity);
        QCOMPARE(got.join(QLatin1Char(';')), read);
    }

    // The code is matched whole (the store's search also finds parts of codes), the quantity is
    // the line's, and an unknown code is reported without stopping the others.
    void fillsFromTheStore()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.filePath(QStringLiteral("db")));
        BackOffice office;
        QVERIFY(office.listen());
        QVERIFY(office.loadDemoData());
        const std::optional<QJsonObject> pusat = office.find(QStringLiteral("toko-demo.demo"), QStringLiteral("departments"),
                                                             QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4"));
        QVERIFY(pusat);
        signInTo(office, m_dir.filePath(QStringLiteral("p.ini")), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));

        const QList<DemoCart::Entry> entries{{QStringLiteral("SBK-00"), 1}, {QStringLiteral("sbk-009"), 2}};
        const QStringList missing = waitTask(DemoCart::fill(entries, 2000));
        QCOMPARE(missing, QStringList{QStringLiteral("SBK-00")});
        OrdersController *cart = OrdersController::to();
        QCOMPARE(cart->items.size(), 1);
        QVERIFY(cart->items.first().product);
        QCOMPARE(cart->items.first().product->name, QStringLiteral("Madu Hutan 500 ml"));
        QCOMPARE(cart->items.first().quantity, 2.0);
        QTRY_COMPARE(cart->total, 84000.0); // the figures follow the line a moment later
        Container::instance().reset();
        DBProvider::db().close();
    }
};

QTEST_MAIN(TestDemoCart)
#include "tst_democart.moc"
