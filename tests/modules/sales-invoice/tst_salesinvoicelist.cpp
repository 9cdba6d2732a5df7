// The completed-sales list's rows over the local sales: the row model of each mode against the
// day groups the list drew before, and a local read over more sales than one batch, to its end,
// given way to a later list, or cut by the controller's end.
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/screens/invoicerows.h"
#include "store/dbprovider.h"
#include "store/salesread.h"

#include "wait.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

SalesInvoice sale(const QString &number, const QString &date, const QString &time, bool synced)
{
    SalesInvoice s;
    s.id = QStringLiteral("id-") + number;
    s.number = number;
    s.date = date;
    s.time = time;
    s.status = QStringLiteral("approved");
    s.synced = synced;
    s.isEdit = synced;
    s.customer.name = QStringLiteral("Budi");
    return s;
}

// n sales, 30 a day from 2026-03-05 back, every fourth not yet uploaded.
void storeMany(int n)
{
    DBProvider::db().inBulkTransaction([n] {
        for (int i = 0; i < n; ++i)
            DBProvider::db().salesInvoiceAdd(sale(QStringLiteral("M-%1").arg(i, 5, 10, QLatin1Char('0')),
                                                  QDate(2026, 3, 5).addDays(-(i / 30)).toString(Qt::ISODate),
                                                  QTime(8, 0).addSecs((i % 30) * 60).toString("HH:mm:ss"), i % 4 != 0));
    });
}

QStringList numbersOf(const QList<SalesInvoice> &sales)
{
    QStringList out;
    for (const SalesInvoice &s : sales)
        out << s.number;
    return out;
}

QStringList modelNumbers(const InvoiceListModel &m)
{
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i)
        out << m.data(m.index(i), InvoiceListModel::SaleRole).toMap().value("number").toString();
    return out;
}

// What the list drew from the day groups: the numbers, each group's first row and its day.
struct Drawn
{
    QStringList numbers;
    QVariantList offsets;
    QStringList days;
};

Drawn drawnFromGroups(const SalesInvoiceController &c)
{
    Drawn d;
    const QVariantList shown = InvoiceRowRules::shownGroups(c.groupedInvoices(), c.isUnpostedOnly());
    for (const QVariant &g : shown) {
        d.offsets << int(d.numbers.size());
        d.days << g.toMap().value("group").toString();
        for (const QVariant &item : g.toMap().value("items").toList())
            d.numbers << item.toMap().value("number").toString();
    }
    return d;
}

// The model's rows agree with the groups, row by row, in every role.
void compareWithGroups(const SalesInvoiceController &c)
{
    const InvoiceListModel &m = *c.invoiceRows();
    const Drawn d = drawnFromGroups(c);
    QCOMPARE(modelNumbers(m), d.numbers);
    QCOMPARE(m.groupOffsets(), d.offsets);
    QCOMPARE(m.groupDays(), d.days);
    for (int i = 0; i < m.rowCount(); ++i) {
        const int group = m.data(m.index(i), InvoiceListModel::GroupIndexRole).toInt();
        QCOMPARE(m.data(m.index(i), InvoiceListModel::GroupKeyRole).toString(), QString::number(group));
        QCOMPARE(m.data(m.index(i), InvoiceListModel::DayRole).toString(), d.days.at(group));
        QCOMPARE(m.data(m.index(i), InvoiceListModel::RowIndexRole).toInt(), i - d.offsets.at(group).toInt());
        QCOMPARE(m.saleAt(i).toMap().value("number").toString(), d.numbers.at(i));
    }
    QVERIFY(!m.saleAt(m.rowCount()).isValid());
    QVERIFY(!m.saleAt(-1).isValid());
}

} // namespace

class TestSalesInvoiceList : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    void init() { DBProvider::db().deleteAll(true); }
    void cleanupTestCase() { DBProvider::db().close(); }

    // Each mode shows its sales by day, days without one left out, as the groups did.
    void rowsAndSectionsPerMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("posted") << "posted" << QStringList{"A1", "C1", "C2"} << QStringList{"2026-03-05", "2026-03-03"};
        QTest::newRow("the banner's unposted") << "tapped" << QStringList{"A2", "B1"}
                                               << QStringList{"2026-03-05", "2026-03-04"};
        QTest::newRow("tapped back") << "tapped twice" << QStringList{"A1", "C1", "C2"}
                                     << QStringList{"2026-03-05", "2026-03-03"};
        QTest::newRow("the shift's unposted") << "shift" << QStringList{"A2"} << QStringList{"2026-03-05"};
    }
    void rowsAndSectionsPerMode()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, days);
        for (const SalesInvoice &s :
             {sale("A1", "2026-03-05", "10:00:00", true), sale("A2", "2026-03-05", "09:00:00", false),
              sale("B1", "2026-03-04", "11:00:00", false), sale("C1", "2026-03-03", "08:00:00", true),
              sale("C2", "2026-03-03", "07:00:00", true)})
            DBProvider::db().salesInvoiceAdd(s);
        SalesInvoiceController c;
        if (mode == u"shift") {
            c.getUnsyncedOnActiveShift("2026-03-05T08:00:00");
        } else {
            waitTask(c.readLocal(SalesInvoiceController::firstPage()));
            if (mode.startsWith(u"tapped"))
                c.onTapUnpostedTrx();
            if (mode == u"tapped twice")
                c.onTapUnpostedTrx();
        }
        QCOMPARE(modelNumbers(*c.invoiceRows()), numbers);
        QCOMPARE(c.invoiceRows()->groupDays(), days);
        compareWithGroups(c);
    }

    // A row shows its sale from its own roles, as the rules over the sale's map show it: the
    // customer (completed from the stored contact when the sale names it by id), the number, the
    // description and time, the refusal, the unsent mark and the amount with the digital fee.
    void rowRolesShowTheSale_data()
    {
        QTest::addColumn<QByteArray>("sale");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<double>("total");
        const QByteArray line = R"("line_items":[{"line_number":1,"quantity":1,"unit_price":100000,"product":{"name":"Kopi"}}])";
        QTest::newRow("named customer") << QByteArray(R"({"customer":{"name":"Budi"},"time":"10:00:00",)" + line + "}")
                                        << "Budi" << "10:00:00" << 100000.0;
        QTest::newRow("customer by id") << QByteArray(R"({"customer":{"id":"c1"},"time":"10:00:00",)" + line + "}")
                                        << "Budi Santoso" << "10:00:00" << 100000.0;
        QTest::newRow("description") << QByteArray(R"({"description":"Meja 4","time":"09:30:00",)" + line + "}") << ""
                                     << "Meja 4 - 09:30:00" << 100000.0;
        QTest::newRow("unsent, refused") << QByteArray(R"({"synced":false,"error_message":"stok habis","time":"08:00:00",)" + line + "}")
                                         << "" << "08:00:00" << 100000.0;
        QTest::newRow("QRIS fee")
            << QByteArray(R"({"time":"10:00:00","total_amount":100000,"payments":[{"amount_origin":100000,"payment_method":
               {"type":"qris","name":"QRIS","digital_payment":{"provider":{"transaction_term":{"qris":{"charge_rate":0.7}}}}}}],)" +
                          line + "}")
            << "" << "10:00:00" << 100700.0;
    }
    void rowRolesShowTheSale()
    {
        QFETCH(QByteArray, sale);
        QFETCH(QString, customer);
        QFETCH(QString, subtitle);
        QFETCH(double, total);
        Contact contact;
        contact.id = QStringLiteral("c1");
        contact.name = QStringLiteral("Budi Santoso");
        contact.isCustomer = true;
        DBProvider::db().contactAdd(contact);
        QJsonObject json = QJsonDocument::fromJson(sale).object();
        json.insert("id", "s1");
        json.insert("number", "S1");
        json.insert("date", "2026-03-05");
        json.insert("status", "approved");
        const bool synced = json.value("synced").toBool(true);
        json.insert("synced", synced);
        DBProvider::db().salesInvoiceAdd(SalesInvoice::fromJson(json));
        SalesInvoiceController c;
        waitTask(c.readLocal(SalesInvoiceController::firstPage()));
        if (!synced)
            c.onTapUnpostedTrx();
        const InvoiceListModel &m = *c.invoiceRows();
        QCOMPARE(m.rowCount(), 1);
        const auto role = [&m](const char *name) { return m.data(m.index(0), m.roleNames().key(name, -1)); };
        QCOMPARE(role("customerName").toString(), customer);
        QCOMPARE(role("number").toString(), QStringLiteral("S1"));
        QCOMPARE(role("subtitle").toString(), subtitle);
        QCOMPARE(role("errorText").toString(), json.value("error_message").toString());
        QCOMPARE(role("synced").toBool(), synced);
        QCOMPARE(role("total").toDouble(), total);
        // The same as the rules read from the sale's map.
        const InvoiceRows rules;
        const QVariantMap map = m.saleAt(0).toMap();
        QCOMPARE(role("customerName").toString(), rules.completed(map).value("customer").toMap().value("name").toString());
        QCOMPARE(role("subtitle").toString(), rules.subtitle(map));
        QCOMPARE(role("total").toDouble(), rules.rowTotal(map));
    }

    // More sales than a batch: the first ones show, the rest follow as rows added at the end, one
    // change each, until the list, the unposted count and the keys have all of them.
    void aLargeReadCompletesToAllRows()
    {
        const int n = LocalSalesRead::kFirstBatch + 2 * LocalSalesRead::kBatch + 13;
        storeMany(n);
        SalesInvoiceController c;
        QSignalSpy resets(c.invoiceRows(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(&c, &SalesInvoiceController::salesInvoiceListChanged);
        waitTask(c.readLocal(SalesInvoiceController::firstPage()));
        QVERIFY(!c.isLoading());
        QVERIFY(c.invoiceRows()->rowCount() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!c.isReadingLocal(), 30000);

        QueryParam approved;
        approved.filter = "status = ?";
        approved.filterArgs = {"approved"};
        QCOMPARE(numbersOf(c.invoices()), numbersOf(DBProvider::db().getLocalSalesInvoice(approved)));
        QCOMPARE(c.invoiceCount(), n);
        QCOMPARE(c.unpostedCount(), (n + 3) / 4);
        QCOMPARE(c.invoiceRows()->rowCount(), n - (n + 3) / 4);
        compareWithGroups(c);
        QCOMPARE(resets.size(), 1); // the first rows; the others were added
        QCOMPARE(changes.size(), 4); // the first batch and the three that followed
        for (int i = 0; i < n + 5; ++i)
            c.highlightNextItem();
        QCOMPARE(c.highlightIndex(), n - 1);
    }

    // A search while the read runs: the list is the search's answer, nothing of the first read.
    void aReadGivesWayToTheNextList()
    {
        storeMany(LocalSalesRead::kFirstBatch + 3 * LocalSalesRead::kBatch);
        SalesInvoiceController c;
        c.getLocal(SalesInvoiceController::firstPage());
        QTRY_VERIFY_WITH_TIMEOUT(c.invoiceCount() > 0, 30000);
        waitTask(c.readLocal(SalesInvoiceController::firstPage("M-0001")));
        QTRY_VERIFY_WITH_TIMEOUT(!c.isReadingLocal(), 30000);
        QStringList expected; // the same day, the latest first
        for (int i = 19; i >= 10; --i)
            expected << QStringLiteral("M-000%1").arg(i);
        QCOMPARE(numbersOf(c.invoices()), expected);
        compareWithGroups(c);
    }

    // The controller goes while its read runs (the sales screens closed, the session ended): its
    // read stops with it and the next one reads whole.
    void theControllerGoesMidRead()
    {
        const int n = LocalSalesRead::kFirstBatch + 4 * LocalSalesRead::kBatch;
        storeMany(n);
        auto c = std::make_unique<SalesInvoiceController>();
        c->getLocal(SalesInvoiceController::firstPage());
        QTRY_VERIFY_WITH_TIMEOUT(c->invoiceCount() > 0, 30000);
        c.reset();
        SalesInvoiceController next;
        waitTask(next.readLocal(SalesInvoiceController::firstPage()));
        QTRY_VERIFY_WITH_TIMEOUT(!next.isReadingLocal(), 30000);
        QCOMPARE(next.invoiceCount(), n);
    }
};

QTEST_MAIN(TestSalesInvoiceList)
#include "tst_salesinvoicelist.moc"
