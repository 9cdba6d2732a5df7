// The sales list over a server that answers 200 with a body that is no list page: the synced
// local sales stay in the table and on the list, and the user is warned as for a dropped connection.
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"

#include "signedinoffice.h"
#include "wait.h"

#include "core/container.h"
#include "core/notifier.h"
#include "store/dbprovider.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Fault)

namespace {

const QString kOutlet = QStringLiteral(R"({"id":"o1","name":"Pusat"})");

// One of the five sales the device uploaded earlier.
SalesInvoice syncedSale(int n)
{
    return SalesInvoice::fromJson(QJsonObject{{"id", QString("s%1").arg(n)},
                                              {"number", QString("INV-%1").arg(n)},
                                              {"date", "2026-03-05"},
                                              {"time", QString("0%1:00:00").arg(n)},
                                              {"status", "approved"},
                                              {"total_amount", 1000 * n},
                                              {"department", QJsonObject{{"id", "o1"}}},
                                              {"synced", true},
                                              {"isEdit", true}});
}

QStringList storedSyncedIds()
{
    QStringList ids;
    for (const SalesInvoice &s : DBProvider::db().getLocalSalesInvoice(QueryParam{})) {
        if (s.isSynced())
            ids << s.id;
    }
    ids.sort();
    return ids;
}

} // namespace

class TestSalesInvoiceRefusedPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SignedInOffice m_office;
    QStringList m_warnings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                m_warnings << s.text;
        });
    }
    void cleanupTestCase()
    {
        DBProvider::db().close();
        SnackbarQueue::instance()->reset();
        Container::instance().reset();
        Navigator::instance().reset();
    }
    void init() { Navigator::instance().reset(); }

    void syncedSalesOutliveAnAnswerThatIsNoPage_data()
    {
        QTest::addColumn<Fault>("fault");
        const auto answer = [](const QByteArray &body) { return Fault{.times = -1, .status = 200, .body = body}; };
        QTest::newRow("{}") << answer("{}");
        QTest::newRow("[1,2,3]") << answer("[1,2,3]");
        QTest::newRow("10 MB of text") << answer(QByteArray(10 * 1024 * 1024, 'x'));
        QTest::newRow("an HTML page") << answer("<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head>"
                                                "<body><h1>502 Bad Gateway</h1></body></html>");
        QTest::newRow("dropped connection, for comparison") << Fault{.times = -1, .drop = Fault::DropAfterHandling};
    }
    void syncedSalesOutliveAnAnswerThatIsNoPage()
    {
        QFETCH(Fault, fault);
        SignedInOffice::User user;
        user.outlet = kOutlet;
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{}}}, user));
        DBProvider::db().deleteAll(true);
        for (int n = 1; n <= 5; ++n)
            DBProvider::db().salesInvoiceAdd(syncedSale(n));
        const QStringList before = storedSyncedIds();
        QCOMPARE(before.size(), 5);
        m_office->addFault("GET", "/sales_invoices", fault);
        m_warnings.clear();

        SalesInvoiceController c;
        waitTask(c.getAPI(SalesInvoiceController::firstPage()));
        QCOMPARE(storedSyncedIds(), before);
        QCOMPARE(c.invoices().size(), 5);
        QVERIFY(!c.isLoading());
        QCOMPARE(m_warnings.size(), 1);
    }
};

QTEST_MAIN(TestSalesInvoiceRefusedPages)
#include "tst_salesinvoicerefusedpages.moc"
