/*
 * Checks what the stock report's controller asks of the office and what it holds afterwards. Tests
 * that need the office seed it first, then mostly take a controller from shown(), which has loaded
 * today's page under the fixed clock, and drive it by stepping, paging or failing requests.
 * Results are read from the controller's rows and flags, from the office's request log through
 * reportReads(), and from m_snacks, where the Notifier's messages are gathered. The clock and the
 * share object are set once for the whole run, while the snacks, navigator and container are
 * cleared before each test.
 */
#include "modules/report/stock-info/stockinfocontroller.h"
#include "records/report/bestproduct.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "platform/share.h"
#include "signedinoffice.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {
const QString kOutlet = QStringLiteral(R"({"id":"out-1","name":"Toko Pusat"})");

// The category follows from the unit: "cup" gives the id "c-cup" and the name "Kategori cup", so
// an expected row can be worked out from the call.
QJsonObject line(const QString &id, const QJsonValue &name, double quantity, const QString &unit = "cup")
{
    QJsonObject product{{"id", id}, {"product_category", QJsonObject{{"id", "c-" + unit}, {"name", "Kategori " + unit}}}};
    // An undefined value leaves the name key out. A default QJsonValue() is null, not undefined,
    // so the nameless product further down is sent with "name": null.
    if (!name.isUndefined())
        product.insert("name", name);
    return QJsonObject{{"product", product}, {"unit", QJsonObject{{"id", "u-" + unit}, {"name", unit}}},
                       {"quantity", quantity}, {"unit_price", 1000}};
}

QJsonObject sale(const QString &id, const QString &date, const QString &outlet, const QJsonArray &lines)
{
    return QJsonObject{{"id", id}, {"status", "approved"}, {"date", date}, {"department", QJsonObject{{"id", outlet}}},
                       {"line_items", lines}};
}

// Two padded digits make the order by name the order of creation for up to 100 products: "Item 02"
// comes before "Item 10", where "Item 2" would come after it.
QJsonArray manyProducts(int n)
{
    QJsonArray lines;
    for (int i = 0; i < n; ++i)
        lines.append(line(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')), 1));
    return lines;
}

QList<LoggedRequest> reportReads(const BackOffice &office)
{
    QList<LoggedRequest> out;
    for (const LoggedRequest &r : office.requests()) {
        if (r.path == u"/reports/product_best_seller")
            out << r;
    }
    return out;
}

QString target(const LoggedRequest &r)
{
    return r.path + "?" + QUrl::fromPercentEncoding(r.query.toUtf8());
}
} // namespace

class TestStockInfo : public QObject
{
    Q_OBJECT
private:
    // The day before 1 January 2025 lies in the previous year, so stepping back also has to change
    // the year.
    ManualClock m_clock{QDateTime(QDate(2025, 1, 1), QTime(10, 0))};
    SignedInOffice m_office;
    // Shared by the whole run, so its count goes on from test to test; share() compares with the
    // value it had before.
    FakeShare m_share;
    QList<Notifier::Snack> m_snacks;

    // Called by the tests and not by init(), because the sales and the outlet differ from test to
    // test. It has to come before a controller loads.
    void start(const QJsonArray &sales, const QString &outlet = kOutlet)
    {
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", sales}}, SignedInUser{.outlet = outlet}));
    }

    // The controller after its first showing, the daily page loaded.
    std::unique_ptr<StockInfoController> shown()
    {
        auto c = std::make_unique<StockInfoController>();
        c->showToday();
        // On failure QTRY_VERIFY leaves its function with a plain return, which a function
        // returning a pointer does not allow; the lambda gives it a void function to leave. Both
        // conditions matter: after a failed first load the flag is down too, but no page is held.
        [&] { QTRY_VERIFY(!c->isLoading() && c->bestProducts().has_value()); }();
        return c;
    }

private slots:
    void initTestCase()
    {
        Clock::setInstance(&m_clock);
        PlatformShare::setInstance(&m_share);
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s; });
    }
    void cleanupTestCase()
    {
        // Both point to members of this object, and the globals would outlive them.
        Clock::setInstance(nullptr);
        PlatformShare::setInstance(nullptr);
    }
    void init()
    {
        m_snacks.clear();
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The first showing asks for today's products of the outlet by name; a nameless one shows "-".
    void firstShowingListsTodayByName_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QVariantMap>("row");
        // The order by name takes no regard of case: "kopi susu" comes before "Teh Manis",
        // although a capital T has the lower character code. The nameless product comes first.
        QTest::newRow("no name") << 0 << QVariantMap{{"number", 1}, {"name", "-"}, {"category", "Kategori pcs"}, {"quantity", "1 pcs"}};
        QTest::newRow("fraction") << 1 << QVariantMap{{"number", 2}, {"name", "kopi susu"}, {"category", "Kategori cup"}, {"quantity", "2.5 cup"}};
        // 3 in the first sale and 1200 in the second make 1203, written with a comma between
        // thousands.
        QTest::newRow("two sales add up")
            << 2 << QVariantMap{{"number", 3}, {"name", "Teh Manis"}, {"category", "Kategori cup"}, {"quantity", "1,203 cup"}};
    }
    void firstShowingListsTodayByName()
    {
        QFETCH(int, index);
        QFETCH(QVariantMap, row);
        start(QJsonArray{sale("s1", "2025-01-01", "out-1", {line("p-teh", "Teh Manis", 3), line("p-kopi", "kopi susu", 2.5)}),
                         sale("s2", "2025-01-01", "out-1", {line("p-teh", "Teh Manis", 1200), line("p-x", QJsonValue(), 1, "pcs")}),
                         sale("s3", "2025-01-01", "out-2", {line("p-lain", "Lain Outlet", 1)}),
                         sale("s4", "2024-12-31", "out-1", {line("p-kemarin", "Kemarin", 1)})});
        const auto c = shown();
        QCOMPARE(target(reportReads(*m_office).last()),
                 QString("/reports/product_best_seller?sort[product.name]=1&department[id]=out-1"
                         "&date[$gte]=2025-01-01&date[$lte]=2025-01-01"));
        QCOMPARE(c->outletName(), QString("Toko Pusat"));
        QCOMPARE(c->rowCount(), 3);
        QVERIFY(c->hasRows());
        QCOMPARE(c->row(index), row);
        QVERIFY(m_snacks.isEmpty());
    }

    // The till sends a line's item by id with its unit inside it: the day's list names the item,
    // its category and its unit from the catalogue, as any other period does.
    void aTillLineIsNamedFromTheCatalogue_data()
    {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QVariantMap>("row");
        QTest::newRow("a product of one item")
            << "i-cokelat" << QVariantMap{{"number", 1}, {"name", "Cokelat Panas"}, {"category", "Kopi & Teh"}, {"quantity", "2 cup"}};
        // The catalogue entry "Kopi Susu" holds two items. The row must take the name of the item,
        // "Kopi Susu Large", while the category comes from the entry around it.
        QTest::newRow("a variant's item")
            << "i-kopi-l" << QVariantMap{{"number", 1}, {"name", "Kopi Susu Large"}, {"category", "Kopi & Teh"}, {"quantity", "2 cup"}};
    }
    void aTillLineIsNamedFromTheCatalogue()
    {
        QFETCH(QString, itemId);
        QFETCH(QVariantMap, row);
        const QJsonObject drinks{{"id", "c-drinks"}, {"name", "Kopi & Teh"}};
        const QJsonArray catalogue{
            QJsonObject{{"id", "e-cokelat"}, {"name", "Cokelat Panas"}, {"product_category", drinks},
                        {"products", QJsonArray{QJsonObject{{"id", "i-cokelat"}, {"name", "Cokelat Panas"}, {"code", "KPI-004"}}}}},
            QJsonObject{{"id", "e-kopi"}, {"name", "Kopi Susu"}, {"product_category", drinks},
                        {"products", QJsonArray{QJsonObject{{"id", "i-kopi-r"}, {"name", "Kopi Susu Regular"}},
                                                QJsonObject{{"id", "i-kopi-l"}, {"name", "Kopi Susu Large"}}}}}};
        // Carries no name, no category and no unit on the line itself: the first two have to be
        // found in the catalogue by the item's id, and "cup" through the id u-cup in the stored
        // units.
        const QJsonObject tillLine{{"line_number", 1},
                                   {"product", QJsonObject{{"id", itemId}, {"unit", QJsonObject{{"id", "u-cup"}}}}},
                                   {"quantity", 2},
                                   {"unit_price", 22000}};
        // start() seeds sales alone, so this test fills the office itself with the catalogue and
        // the units as well.
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray{sale("s1", "2025-01-01", "out-1", {tillLine})}},
                                           {"vemo/product_catalogs", catalogue},
                                           {"units", QJsonArray{QJsonObject{{"id", "u-cup"}, {"name", "cup"}}}}},
                               SignedInUser{.outlet = kOutlet}));
        const auto c = shown();
        QCOMPARE(c->rowCount(), 1);
        QCOMPARE(c->row(0), row);
    }

    // A step drops the held page and reads the day before; "try_again" goes back to today.
    void stepThenBackToToday()
    {
        start(QJsonArray{sale("s1", "2025-01-01", "out-1", {line("p-teh", "Teh", 1)}),
                         sale("s2", "2024-12-31", "out-1", {line("p-a", "A", 1), line("p-b", "B", 1)})});
        const auto c = shown();
        c->stepBefore();
        // Checked before the event loop turns: the page of the old day must be gone at once, not
        // when the new one arrives.
        QVERIFY(!c->bestProducts().has_value());
        QTRY_VERIFY(!c->isLoading() && c->bestProducts().has_value());
        QCOMPARE(c->startDate(), QString("2024-12-31"));
        QCOMPARE(c->rowCount(), 2);
        QVERIFY(target(reportReads(*m_office).last()).endsWith("&date[$gte]=2024-12-31&date[$lte]=2024-12-31"));

        c->showToday();
        QTRY_VERIFY(!c->isLoading() && c->bestProducts().has_value());
        QCOMPARE(c->startDate(), QString("2025-01-01"));
        QVERIFY(!c->isBefore());
        QCOMPARE(c->rowCount(), 1);
    }

    // An answer for a period given up never shows under the new one.
    void lateAnswerOfAnEarlierPeriodIsDropped()
    {
        // The days differ in size, one product today and two the day before, so the row count
        // tells which answer is shown.
        start(QJsonArray{sale("s1", "2025-01-01", "out-1", {line("p-teh", "Teh", 1)}),
                         sale("s2", "2024-12-31", "out-1", {line("p-a", "A", 1), line("p-b", "B", 1)})});
        const auto c = shown();
        m_office->clearRequests();
        QSignalSpy answered(m_office.get(), &BackOffice::requestAnswered);
        // The delay applies to queries that contain 2025-01-01, so today's answer, though asked
        // for first, arrives after that of the day before.
        m_office->addFault("GET", "/reports/product_best_seller",
                           Fault{.delayMs = 200, .queryPattern = QStringLiteral("2025-01-01")});
        c->refreshPeriod();
        c->stepBefore();
        // Both answers must be in before the rows are checked; without this wait the test could
        // end before the late one arrived and prove nothing.
        QTRY_COMPARE(answered.count(), 2);
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(c->startDate(), QString("2024-12-31"));
        QCOMPARE(c->rowCount(), 2);
    }

    // Pages load until the rows reach "count", or until a page has no "next" link.
    void pagingStops_data()
    {
        QTest::addColumn<int>("products");
        QTest::addColumn<bool>("withNext");
        QTest::addColumn<QList<int>>("heldAfterEachAsk");
        // From the 10 rows of the first page: 20, then 25, and the third ask sends nothing because
        // the rows have reached the count.
        QTest::newRow("25 rows") << 25 << true << QList<int>{20, 25, 25};
        // The count of 25 would allow more, but the missing link stops the paging at 10.
        QTest::newRow("no next link") << 25 << false << QList<int>{10, 10};
        QTest::newRow("one page") << 4 << true << QList<int>{4};
    }
    void pagingStops()
    {
        QFETCH(int, products);
        QFETCH(bool, withNext);
        QFETCH(QList<int>, heldAfterEachAsk);
        start(QJsonArray{sale("s1", "2025-01-01", "out-1", manyProducts(products))});
        if (!withNext) {
            // A server that says there are more rows but gives no next page.
            m_office->route("GET", "/reports/product_best_seller", [](const Request &) {
                QJsonArray rows;
                for (int i = 0; i < 10; ++i)
                    rows.append(QJsonObject{{"product", QJsonObject{{"name", QString::number(i)}}}});
                return Reply::json(QJsonObject{{"count", 25}, {"links", QJsonObject{{"next", QJsonValue()}}}, {"results", rows}});
            });
        }
        const auto c = shown();
        QCOMPARE(c->rowCount(), qMin(products, 10));
        for (int held : heldAfterEachAsk) {
            const int reads = int(reportReads(*m_office).size());
            // Taken before askMore(), since it decides what must follow: if true, the flag goes up
            // and one more read is logged; if false, askMore() has to do nothing.
            const bool asks = c->canLoadMore();
            c->askMore();
            QCOMPARE(c->isLoadMore(), asks);
            QTRY_VERIFY(!c->isLoadMore());
            QCOMPARE(c->rowCount(), held);
            QCOMPARE(int(reportReads(*m_office).size()), reads + (asks ? 1 : 0));
        }
        // The rows follow the page order, numbered from 1.
        QCOMPARE(c->row(c->rowCount() - 1).value("number").toInt(), c->rowCount());
    }

    // A failed first page warns only when no page is held; a failed next page keeps the rows and
    // says so plainly.
    void failures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("snackKinds");
        QTest::newRow("first page, none held") << "first" << 0 << QList<int>{int(Notifier::Kind::Warning)};
        QTest::newRow("first page, one held") << "again" << 10 << QList<int>{};
        QTest::newRow("next page") << "next" << 10 << QList<int>{int(Notifier::Kind::Info)};
    }
    void failures()
    {
        QFETCH(QString, what);
        QFETCH(int, rows);
        QFETCH(QList<int>, snackKinds);
        start(QJsonArray{sale("s1", "2025-01-01", "out-1", manyProducts(15))});
        // The "first" row needs a controller that has loaded nothing. The others load a page
        // before the fault is added below, which would otherwise hit that load.
        auto c = what == u"first" ? std::make_unique<StockInfoController>() : shown();
        m_office->addFault("GET", "/reports/product_best_seller",
                           Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Report is down"}})"});
        if (what == u"next")
            waitTask(c->loadmore());
        else
            waitTask(c->getBestProductsData("2025-01-01", "2025-01-01"));
        QVERIFY(!c->isLoading());
        QVERIFY(!c->isLoadMore());
        QCOMPARE(c->rowCount(), rows);
        QList<int> kinds;
        for (const Notifier::Snack &s : m_snacks) {
            kinds << int(s.kind);
            QCOMPARE(s.text, QString("Report is down"));
        }
        QCOMPARE(kinds, snackKinds);
        // The next scroll past nine tenths tries again.
        QCOMPARE(c->canLoadMore(), what != u"first");
    }

    // Without a readable outlet the load fails like any other failure.
    void missingOutletFails_data()
    {
        QTest::addColumn<QString>("outlet");
        // The first row has no outlet text at all, and the bare id out-1 in the second is not
        // JSON, so neither yields an id to ask with.
        QTest::newRow("none") << QString();
        QTest::newRow("not JSON") << QString("out-1");
    }
    void missingOutletFails()
    {
        QFETCH(QString, outlet);
        start(QJsonArray{}, outlet);
        StockInfoController c;
        waitTask(c.getBestProductsData("2025-01-01", "2025-01-01"));
        QVERIFY(!c.bestProducts().has_value());
        QCOMPARE(m_snacks.size(), 1);
        QVERIFY(reportReads(*m_office).isEmpty());
    }

    // The captured picture is kept and shared with the report's subject and text.
    void share_data()
    {
        QTest::addColumn<bool>("captured");
        QTest::newRow("captured") << true;
        QTest::newRow("capture failed") << false;
    }
    void share()
    {
        QFETCH(bool, captured);
        StockInfoController c;
        // A default QImage is null, which is how a failed capture is handed over. In that case
        // shareImage() returns false, shares nothing and leaves no PNG bytes.
        QImage picture;
        if (captured) {
            picture = QImage(8, 8, QImage::Format_ARGB32);
            picture.fill(Qt::white);
        }
        const int before = m_share.count;
        QCOMPARE(c.shareImage(picture), captured);
        QCOMPARE(m_share.count, before + (captured ? 1 : 0));
        QCOMPARE(c.imageBytes().startsWith("\x89PNG"), captured);
        if (captured) {
            QCOMPARE(m_share.lastPicture, c.imageBytes());
            QCOMPARE(m_share.lastSubject, QString("Stock Info Share"));
            QCOMPARE(m_share.lastText, QString("Stock Info"));
        }
    }

    // The report's own records read and write exactly their keys.
    void recordKeys_data()
    {
        QTest::addColumn<QJsonObject>("written");
        QTest::addColumn<QStringList>("keys");
        // Built from two product fields alone: the row still has to write all seven of its keys,
        // and the objects inside it theirs.
        const BestProduct row = BestProduct::fromJson(QJsonObject{{"product", QJsonObject{{"name", "Teh"}, {"is_salable", true}}}});
        QTest::newRow("row") << row.toJson()
                             << QStringList{"category", "cost_amount", "gross_profit", "product", "quantity", "sales_amount", "unit"};
        QTest::newRow("category") << row.category.toJson() << QStringList{"id", "name"};
        QTest::newRow("product") << row.product.toJson()
                                 << QStringList{"code", "id", "is_active", "is_purchasable", "is_salable", "is_tracked_as_inventory", "name"};
        QTest::newRow("unit") << row.unit.toJson() << QStringList{"code", "id", "name"};
        const BestProducts page = BestProducts::fromJson(QJsonObject{{"count", 1}, {"results", QJsonArray{row.toJson()}}});
        // Neither links nor page_context was in the input; both are written all the same, with
        // their full sets of keys.
        QTest::newRow("page") << page.toJson() << QStringList{"count", "links", "page_context", "results"};
        QTest::newRow("links") << page.toJson().value("links").toObject() << QStringList{"first", "last", "next", "previous"};
        QTest::newRow("page context") << page.toJson().value("page_context").toObject()
                                      << QStringList{"page", "per_page", "total_page"};
    }
    void recordKeys()
    {
        QFETCH(QJsonObject, written);
        QFETCH(QStringList, keys);
        QStringList got = written.keys();
        got.sort();
        QCOMPARE(got, keys);
    }
};

// This main creates no GUI application; QImage works without one.
QTEST_GUILESS_MAIN(TestStockInfo)
#include "tst_stockinfo.moc"
