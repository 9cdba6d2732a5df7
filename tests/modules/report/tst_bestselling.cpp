// The best-selling report against the stand-in back office: its call, its rows and how a load
// ends, well or not.
#include "modules/report/bestselling/bestsellingcontroller.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "platform/share.h"
#include "reportfixture.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QImage>
#include <QTest>
#include <QUrl>

using namespace ReportFixture;

// Fault is used as a data column, and QTest stores and fetches column values by their meta type.
Q_DECLARE_METATYPE(Fault)

class TestBestSelling : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;

    // The text a view would get for this row and role, read through the model's data().
    QString rowText(BestSellingController &c, int row, ProductSoldsModel::Roles role)
    {
        return c.rows()->data(c.rows()->index(row), role).toString();
    }

private slots:
    // Runs before each data row too. The language is set again each time because amounts()
    // switches it, and the user carries the outlet out-1 that the report's call is expected to
    // name.
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Lang::instance()->setLanguage(QStringLiteral("en"));
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{}}}, user()));
    }

    // Ranked by quantity, not by amount.
    void byQuantity()
    {
        // Quantity and amount rank these lines differently: mid sells 3 for 6,000, cheap 2.5 for
        // 2,500 and dear 1 for 90,000. By amount, dear would come first; by quantity it comes
        // last.
        m_office->insert(SignedInOffice::kSlug, "sales_invoices",
                         sale("a", 0, QJsonArray{line("dear", 1, 90000), line("cheap", 2.5, 1000), line("mid", 3, 2000)}));
        BestSellingController c;
        waitTask(c.nextTimePicker(kDay, kDay));
        QStringList asked;
        // Targets are decoded and stripped of their prefix before the comparison, so the order of
        // the query's parameters counts, and a second call to the report would fail the case.
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path == u"/dashboards/product_solds")
                asked << QUrl::fromPercentEncoding(r.target.toUtf8()).remove(QStringLiteral("/api/v2"));
        }
        QCOMPARE(asked, QStringList{"/dashboards/product_solds?page=1&date[$gte]=2026-03-10&date[$lte]=2026-03-10"
                                    "&per_page=10&sort[quantity]=-1&department[id]=out-1"});
        QCOMPARE(c.rows()->count(), 3);
        QCOMPARE(rowText(c, 0, ProductSoldsModel::NameRole), QString("Item mid"));
        QCOMPARE(rowText(c, 0, ProductSoldsModel::SoldTextRole), QString("3"));
        QCOMPARE(rowText(c, 1, ProductSoldsModel::SoldTextRole), QString("2.5"));
        QCOMPARE(rowText(c, 2, ProductSoldsModel::NameRole), QString("Item dear"));
        QCOMPARE(c.pendingLoads(), 0);
    }

    // Amounts in the company's money format, grouped for the shown language.
    void amounts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("amount");
        QTest::newRow("id") << "id" << "1.500.000";
        // One piece at 1,500,000: Indonesian groups with dots, English with commas.
        QTest::newRow("en") << "en" << "1,500,000";
    }
    void amounts()
    {
        QFETCH(QString, language);
        QFETCH(QString, amount);
        m_office->insert(SignedInOffice::kSlug, "sales_invoices", sale("a", 0, QJsonArray{line("x", 1, 1500000)}));
        // Set before the controller loads, so the rows are written in this language from the
        // start. The currency symbol is asked for and not fixed; only the grouping is.
        Lang::instance()->setLanguage(language);
        BestSellingController c;
        waitTask(c.nextTimePicker(kDay, kDay));
        QCOMPARE(rowText(c, 0, ProductSoldsModel::AmountTextRole), GFunction::getCurrencySymbol() + " " + amount);
    }

    // The quantities as the two reports write them: the sales report "#,##0.#" in US English,
    // best selling the number as it came; a row without a name shows "-".
    void quantities_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("plain");
        QTest::newRow("whole") << 3.0 << "3" << "3";
        QTest::newRow("half") << 2.5 << "2.5" << "2.5";
        // One decimal at most turns 1234.56 into 1,234.6, and in the next row 0.04 into 0; the
        // plain text keeps both as they came.
        QTest::newRow("thousands") << 1234.56 << "1,234.6" << "1234.56";
        QTest::newRow("tiny") << 0.04 << "0" << "0.04";
    }
    void quantities()
    {
        QFETCH(double, quantity);
        QFETCH(QString, grouped);
        QFETCH(QString, plain);
        QCOMPARE(ProductSoldsModel::quantityText(quantity), grouped);
        QCOMPARE(ProductSoldsModel::plainNumber(quantity), plain);
        // A default item has no name, whatever the row's quantity.
        QCOMPARE(ProductSoldsModel::nameText(ProductSoldsItem{}), QString("-"));
    }

    // A failed first load (offline, a server fault) ends with nothing held and no mark left, so
    // the page leaves its spinner for the empty state.
    void failedFirstLoad_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("server error") << Fault{.times = -1, .status = 500};
        QTest::newRow("dropped") << Fault{.times = -1, .drop = Fault::DropBeforeHandling};
        QTest::newRow("no list page") << Fault{.times = -1, .badList = Fault::ResultsText};
    }
    void failedFirstLoad()
    {
        QFETCH(Fault, fault);
        // Planted before the controller exists, so its very first load meets the fault.
        m_office->addFault("GET", "/dashboards/product_solds", fault);
        BestSellingController c;
        // The load is started and not waited for: the count is already 1 on return and falls to 0
        // only once the event loop has run. The flags are read after that, when the failure has
        // been dealt with.
        c.getSelectedTime("Daily", "day");
        QCOMPARE(c.pendingLoads(), 1);
        QTRY_COMPARE(c.pendingLoads(), 0);
        QVERIFY(!c.isLoading());
        QVERIFY(!c.hasProductSolds());
    }

    void pagesAndShare()
    {
        // Pages hold 10 rows, so 15 products need two: the first load brings 10 and the scroll
        // near the end the other 5.
        products(m_office, 15);
        BestSellingController c;
        waitTask(c.nextTimePicker(kDay, kDay));
        c.scrolled(95, 100);
        QTRY_COMPARE(c.rows()->count(), 15);
        // Waited for on its own, since the rows may be in place before the mark is lowered. With
        // 15 of 15 held there is no further page to ask for.
        QTRY_VERIFY(!c.isLoadingMore());
        QVERIFY(!c.canLoadMore());

        FakeShare fake;
        PlatformShare::setInstance(&fake);
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(c.sharePicture(picture));
        PlatformShare::setInstance(nullptr);
        // The subject is the report's English title; the text adds the first and last day of the
        // period, here the same day.
        QCOMPARE(fake.lastSubject, QString("Best Selling"));
        QCOMPARE(fake.lastText, QString("Best Selling, 2026-03-10 - 2026-03-10"));
    }
};

QTEST_MAIN(TestBestSelling)
#include "tst_bestselling.moc"
