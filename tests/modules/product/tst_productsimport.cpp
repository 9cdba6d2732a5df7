// The CSV import: objects built from the header's key paths and the cells as texts, files that
// cannot be turned into objects, and the posting with its end message against the stand-in
// back office.
#include "modules/product/controllers/productscontroller.h"

#include "core/lang.h"
#include "core/notifier.h"
#include "jsontext.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Kept outside the test class because the downloader hook is a free function with no test object
// to write to. The list lives for the whole run, so init() has to empty it.
QStringList &downloads()
{
    static QStringList d;
    return d;
}

// Takes the key by value, so the coroutine frame owns its copy. The co_return is what makes this a
// coroutine; without it the function would have to return a Task itself.
QCoro::Task<> recordDownload(QString key)
{
    downloads() << key;
    co_return;
}

// Gathers the objects into one array so that a single comparison covers the number of rows, their
// order and their content. The order of keys within an object does not count.
QJsonArray objectsOf(const ProductsController &c)
{
    QJsonArray out;
    for (const QJsonObject &o : c.csvObjects())
        out << o;
    return out;
}

} // namespace

class TestProductsImport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    QStringList m_snacks;

    // Writes the bytes without the Text flag, so \r\n and invalid UTF-8 reach the reader unchanged
    // on every platform. The counter gives each call a fresh name, starting at file1.csv, and the
    // QFile flushes and closes as it goes out of scope, before the caller uses the path.
    QString writeFile(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("file%1.csv").arg(++m_files));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    int m_files = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        ProductsController::setDownloader(recordDownload);
        // Connected once for the whole run; every shown text is appended in order, which lets the
        // tests check for exactly one message or none.
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s.text; });
    }
    // Closes the database while its folder still exists; m_dir deletes the folder only when the
    // test object is destroyed.
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        // Qt Test calls init() before every data row as well as every test function, so no row
        // sees the messages or downloads of the one before.
        downloads().clear();
        m_snacks.clear();
    }

    // Header paths, cell values and merging: one object per data row.
    void objects_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QByteArray>("objects");
        QTest::newRow("one word") << QByteArray("name\r\nTea\r\n") << QByteArray(R"([{"name": "Tea"}])");
        QTest::newRow("unit.id with unit.name") << QByteArray("unit.id,unit.name\r\nu-1,cup\r\n")
                                                << QByteArray(R"([{"unit": {"id": "u-1", "name": "cup"}}])");
        QTest::newRow("an index is a key") << QByteArray("products[0].code,products[0].name\r\nA1,Tea\r\n")
                                           << QByteArray(R"([{"products": {"0": {"code": "A1", "name": "Tea"}}}])");
        QTest::newRow("the right-hand duplicate wins") << QByteArray("name,name\r\nLeft,Right\r\n")
                                                       << QByteArray(R"([{"name": "Right"}])");
        QTest::newRow("cells beyond the last header") << QByteArray("name\r\nTea,extra,more\r\n")
                                                      << QByteArray(R"([{"name": "Tea"}])");
        QTest::newRow("truth words in any case") << QByteArray("a,b,c,d\r\ntrue,False,TRUE,yes\r\n")
                                                 << QByteArray(R"([{"a": true, "b": false, "c": true, "d": "yes"}])");
        // Cells stay strings: converting 007 to a number would lose its zeros, and +7 or 1e3 would
        // come back spelled differently.
        QTest::newRow("numbers stay as typed") << QByteArray("code,price,stock,barcode\r\n007,12.5,+7,1e3\r\n")
                                               << QByteArray(R"([{"code": "007", "price": "12.5", "stock": "+7", "barcode": "1e3"}])");
        QTest::newRow("an empty cell") << QByteArray("code,name\r\n,Tea\r\n") << QByteArray(R"([{"code": "", "name": "Tea"}])");
        QTest::newRow("quoted cells, bare line ends") << QByteArray("name,note\n\"Tea, hot\",\"say \"\"hi\"\"\"\n")
                                                      << QByteArray("[{\"name\": \"Tea, hot\", \"note\": \"say \\\"hi\\\"\"}]");
        // The last row has no line end and must still be counted.
        QTest::newRow("two rows") << QByteArray("name\r\nTea\r\nCoffee") << QByteArray(R"([{"name": "Tea"}, {"name": "Coffee"}])");
        QTest::newRow("header only") << QByteArray("name\r\n") << QByteArray("[]");
    }

    void objects()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QByteArray, objects);
        ProductsController c;
        QVERIFY(c.readCsvFile(QUrl::fromLocalFile(writeFile(csv))));
        QCOMPARE(objectsOf(c), QJsonDocument::fromJson(objects).array());
        // The raw rows include the header: "two rows" gives 3 rows and 2 objects, "header only"
        // gives 1 and 0.
        QCOMPARE(c.csvRows().size(), c.csvObjects().size() + 1);
        QVERIFY(m_snacks.isEmpty());
    }

    // Files that cannot become one object per row are refused with a message; nothing is kept.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        // The number is the line in the file counted from 1 with the header included, so the row
        // holding only A2 is 3. The header cases below give the column instead, also counted from
        // 1.
        QTest::newRow("a short row") << QByteArray("code,name\r\nA1,Tea\r\nA2\r\n") << Lang::t("csv_short_row", "3");
        QTest::newRow("an empty header cell") << QByteArray("code,,name\r\nA1,x,Tea\r\n") << Lang::t("csv_empty_header", "2");
        QTest::newRow("a header of brackets and dots") << QByteArray("code,[].\r\nA1,x\r\n") << Lang::t("csv_empty_header", "2");
        // The byte e9 opens a three-byte UTF-8 sequence, but a carriage return follows it.
        QTest::newRow("not UTF-8") << QByteArray("name\r\nCaf\xe9\r\n") << Lang::t("csv_not_utf8");
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        ProductsController c;
        // A good file is loaded first, so the empty results below prove that a refusal drops
        // earlier rows too. This read must stay silent, as the final check allows one message
        // only.
        QVERIFY(c.readCsvFile(QUrl::fromLocalFile(writeFile("name\r\nKept\r\n"))));
        QVERIFY(!c.readCsvFile(QUrl::fromLocalFile(writeFile(csv))));
        QVERIFY(c.csvRows().isEmpty());
        QVERIFY(c.csvObjects().isEmpty());
        QCOMPARE(m_snacks, QStringList{message});
    }

    // Without rows nothing is posted.
    void noRows()
    {
        QVERIFY(m_office.start(QJsonObject{{"products", QJsonArray()}}));
        ProductsController c;
        waitTask(c.import());
        QCOMPARE(m_snacks, QStringList{Lang::t("required_csv_file")});
        QVERIFY(m_office->requests().isEmpty());
    }

    // The end message: success only when every row was accepted, else the count and each refusal.
    void endMessage_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("stored");
        QTest::newRow("all accepted") << QByteArray("code,name\r\n001,Tea\r\n002,Coffee\r\n") << Lang::t("import_success") << 2;
        QTest::newRow("one refused") << QByteArray("code,name\r\n001,Tea\r\n002,\r\n003,Milk\r\n")
                                     << Lang::t("import_partial", {"2", "3"}) + "\n"
                                            + Lang::t("import_row_refused", {"3", "The name field is required."})
                                     << 2;
    }

    void endMessage()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        QFETCH(int, stored);
        QVERIFY(m_office.start(QJsonObject{{"products", QJsonArray()}}));
        Navigator::instance().reset();
        ProductsController c;
        // The path is passed bare here and as a file URL in objects(), so both forms have to work.
        QVERIFY(c.readCsvFile(writeFile(csv)));
        waitTask(c.import());
        QCOMPARE(m_snacks, QStringList{message});
        QCOMPARE(m_office->count(SignedInOffice::kSlug, "products"), stored);
        QCOMPARE(m_office->records(SignedInOffice::kSlug, "products").first().value("code").toString(), QStringLiteral("001"));
        // Both downloads are expected in this order even when a row was refused. The extra
        // parentheses keep the macro from splitting its arguments at the comma inside the braces.
        QCOMPARE(downloads(), (QStringList{"product_categories", "product_catalogs"}));
        QVERIFY(!c.isImporting());
    }

    // A failure that stops the import is shown once, with how many went before; nothing is downloaded.
    void stoppingFailure()
    {
        QVERIFY(m_office.start(QJsonObject{{"products", QJsonArray()}}));
        Navigator::instance().reset();
        ProductsController c;
        QVERIFY(c.readCsvFile(writeFile("name\r\nTea\r\nCoffee\r\nMilk\r\n")));
        // The first row is answered; from then on the connection is cut before any answer.
        connect(m_office.get(), &BackOffice::requestAnswered, this, [this](const LoggedRequest &r, qint64) {
            if (r.method == u"POST" && r.status == 200)
                m_office->addFault("POST", "/products", Fault{.times = -1, .drop = Fault::DropBeforeHandling});
        });
        waitTask(c.import());
        QCOMPARE(m_snacks.size(), 1);
        // Only the start is compared, because the reason that follows depends on the network
        // error. Filling the second placeholder with an empty text works as long as the message
        // ends with it.
        QVERIFY2(m_snacks.first().startsWith(Lang::t("import_stopped", {"1", ""})), qPrintable(m_snacks.first()));
        QCOMPARE(m_office->count(SignedInOffice::kSlug, "products"), 1);
        QVERIFY(downloads().isEmpty());
        QVERIFY(!c.isImporting());
        // Unlike a refused file, a stopped import keeps all the rows, including the one already
        // posted.
        QCOMPARE(c.csvObjects().size(), 3);
    }
};

QTEST_MAIN(TestProductsImport)
#include "tst_productsimport.moc"
