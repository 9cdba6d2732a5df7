// The tablet and phone dashboards and the get-started checklist: the comparison against the
// previous period, the cards' titles and greeting, the period choices, the header band and the
// information bar, and the checklist's steps and actions.
#include "modules/dashboard/dashboardcompare.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/home/homecontroller.h"

#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "grantedrights.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <cmath>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ReportPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DashboardPlugin)

namespace {
// The figures are set by the test; nothing is loaded from the server.
class ShownDashboards : public DashboardsController
{
public:
    QStringList calls;

    void get(int, int, const QString &, const QString &) override { calls << QStringLiteral("get"); }
    void setEmptyData() override { calls << QStringLiteral("check"); }
    void getDailySales() override {}
    QCoro::Task<QJsonObject> getSummaryCashier() override { co_return QJsonObject(); }

    void show(double sales, double previousSales, int count, int previousCount, const QString &user)
    {
        m_totalSales = sales;
        m_previousTotalSales = previousSales;
        m_salesGrowth = DashboardFigures::growth(sales, previousSales);
        m_transactionCount = count;
        m_previousTransactionCount = previousCount;
        m_transactionGrowth = DashboardFigures::growth(count, previousCount);
        m_userName = user;
        emit dashboardSection();
    }
    void setHideInfoBar(bool on)
    {
        m_hideInfoBar = on;
        emit dashboardSection();
    }

protected:
    QCoro::Task<> loadPeriod() override { co_return; }
};

const QString kModule = QStringLiteral("qrc:/qt/qml/NeltoPos/Dashboard/");
} // namespace

class TestTabletDashboard : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;
    QTemporaryDir m_dir;
    GrantedRights m_rights;
    ShownDashboards *m_dashboards = nullptr;
    std::unique_ptr<QQuickView> m_view;

    QQuickItem *show(const QString &page, QSize size, const QVariantMap &properties = {})
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setInitialProperties(properties);
        m_view->setSource(QUrl(kModule + page + QStringLiteral(".qml")));
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return nullptr;
        }
        m_view->resize(size);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        return m_view->rootObject();
    }
    QQuickItem *item(const QString &name) const { return findItem(m_view->rootObject(), name); }
    void click(QQuickItem *target)
    {
        QVERIFY(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_office.start(QJsonObject{}));
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        ConnectivityController::to()->setConnected(false);
        Sync::setDownloadSteps({});
        AccessRights::install(&m_rights);
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        m_dashboards = new ShownDashboards;
        Container::instance().put<DashboardsController>(m_dashboards);
        m_rights.set({{QStringLiteral("sales.invoices.list"), true}});
    }
    void cleanup()
    {
        m_view.reset();
        Navigator::instance().reset();
        Container::instance().reset();
    }
    void cleanupTestCase() { AccessRights::install(nullptr); }

    // The growth pill: colour, arrow and number; a whole number first, printed with one decimal.
    void pill_data()
    {
        QTest::addColumn<double>("growth");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing against nothing") << qQNaN() << "#9E9E9E" << "" << "0%";
        QTest::newRow("down by half") << -50.0 << "#EB3B5A" << "down" << "-50.0%";
        QTest::newRow("to nothing") << -100.0 << "#EB3B5A" << "down" << "-100.0%";
        QTest::newRow("unchanged") << 0.0 << "#A5AEBD" << "" << "0.0%";
        QTest::newRow("from nothing") << 100.0 << "#20BF6B" << "up" << "100.0%";
        QTest::newRow("up, unrounded") << 12.34 << "#20BF6B" << "up" << "12.0%";
        QTest::newRow("half rounds away from zero") << 2.5 << "#20BF6B" << "up" << "3.0%";
        QTest::newRow("half down rounds away from zero") << -2.5 << "#EB3B5A" << "down" << "-3.0%";
        // Below zero by less than a half: still red, but the whole number has no sign.
        QTest::newRow("slightly down") << -0.3 << "#EB3B5A" << "down" << "0.0%";
    }
    void pill()
    {
        QFETCH(double, growth);
        const QVariantMap pill = DashboardsController::comparisonPill(growth);
        QTEST(pill.value("color").toString(), "color");
        QTEST(pill.value("arrow").toString(), "arrow");
        QTEST(pill.value("text").toString(), "text");
    }

    // "vs " and the previous period's name and figure; a custom range has no previous period.
    void versus_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("comparable");
        QTest::addColumn<QString>("sales");
        QTest::addColumn<QString>("count");
        QTest::newRow("day") << "day" << true << "vs Previous Day (Rp 20,000)" << "vs Previous Day (7)";
        QTest::newRow("week") << "week" << true << "vs Previous Week (Rp 20,000)" << "vs Previous Week (7)";
        QTest::newRow("month") << "this_month" << true << "vs Previous Month (Rp 20,000)" << "vs Previous Month (7)";
        QTest::newRow("year") << "this_year" << true << "vs Previous Year (Rp 20,000)" << "vs Previous Year (7)";
        QTest::newRow("custom") << "custom" << false << "vs  (Rp 20,000)" << "vs  (7)";
        QTest::newRow("previous month has no step") << "previous_month" << false << "vs  (Rp 20,000)" << "vs  (7)";
    }
    void versus()
    {
        QFETCH(QString, type);
        Preferences::instance()->setString("currency", R"({"code":"IDR","symbol":"Rp"})");
        GFunction::getCurrencySymbol();
        QTRY_COMPARE(GFunction::getCurrencySymbol(), QStringLiteral("Rp"));
        QTEST(DashboardsController::isComparable(type), "comparable");
        QTEST(DashboardsController::salesVersus(type, 20000), "sales");
        QTEST(DashboardsController::transactionVersus(type, 7), "count");
    }

    void salesTitle_data()
    {
        QTest::addColumn<QString>("periodName");
        QTest::addColumn<QString>("title");
        QTest::newRow("the Indonesian daily name") << "Harian" << "Today's Sales";
        QTest::newRow("the English daily name") << "Daily" << "Daily";
        QTest::newRow("another case") << "harian" << "harian";
        QTest::newRow("a week") << "This Week" << "This Week";
    }
    void salesTitle()
    {
        QFETCH(QString, periodName);
        QTEST(DashboardsController::salesTitle(periodName), "title");
    }

    void greeting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("first and last name") << "Budi Santoso Putra" << "Hai, Budi 👋";
        QTest::newRow("one word") << "Budi" << "Hai, Budi 👋";
        QTest::newRow("no name yet") << "" << "Hai,  👋";
    }
    void greeting()
    {
        QFETCH(QString, name);
        QTEST(DashboardsController::greeting(name), "greeting");
    }

    // The tablet's dropdown names a period as its label, and a choice takes that name.
    void dropdownPeriod_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("day") << "day" << "Daily";
        QTest::newRow("week") << "week" << "This Week";
        QTest::newRow("month") << "this_month" << "This Month";
        QTest::newRow("year") << "this_year" << "This Year";
        QTest::newRow("custom chosen elsewhere") << "custom" << "Custom";
    }
    void dropdownPeriod()
    {
        QFETCH(QString, type);
        QTEST(DashboardsController::periodDropdownLabel(type), "label");
        if (type == u"custom")
            return;
        m_dashboards->choosePeriodItem(type);
        QTRY_COMPARE(m_dashboards->selectedPeriodType(), type);
        QTEST(m_dashboards->periodName(), "label");
    }

    // The tablet's arrows step the chosen period and keep its name.
    void arrowsStepThePeriod()
    {
        QVERIFY(show("DashboardLandscape", QSize(1280, 800)));
        m_dashboards->choosePeriodItem("day");
        QTRY_COMPARE(m_dashboards->selectedPeriodType(), QStringLiteral("day"));
        const QDate today = QDate::fromString(m_dashboards->startDate(), Qt::ISODate);
        QVERIFY(today.isValid());
        click(item("periodBefore"));
        QTRY_COMPARE(m_dashboards->startDate(), today.addDays(-1).toString(Qt::ISODate));
        QCOMPARE(m_dashboards->periodName(), Lang::t("daily"));
        click(item("periodNext"));
        QTRY_COMPARE(m_dashboards->startDate(), today.toString(Qt::ISODate));
    }

    // The phone's custom chip asks for a range; two empty dates go back to the daily period.
    void customChip_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("range");
        QTest::newRow("a range") << "2024-03-01" << "2024-03-05" << "custom" << "2024-03-01..2024-03-05";
        QTest::newRow("no dates") << "" << "" << "day" << QDate::currentDate().toString("yyyy-MM-dd") + ".."
                                                              + QDate::currentDate().toString("yyyy-MM-dd");
    }
    void customChip()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Navigator &nav = Navigator::instance();
        nav.addRoute(QStringLiteral("/custom_time_picker"), QUrl(QStringLiteral("qrc:/range.qml")));
        m_dashboards->choosePeriodChip("week", Lang::t("this_week"));
        QTRY_COMPARE(m_dashboards->selectedPeriodType(), QStringLiteral("week"));
        m_dashboards->choosePeriodChip("custom", Lang::t("custom"));
        QTRY_COMPARE(nav.currentName(), QStringLiteral("/custom_time_picker"));
        nav.close(QVariantMap{{"fromDate", from}, {"toDate", to}});
        QFETCH(QString, type);
        QTRY_COMPARE(m_dashboards->selectedPeriodType(), type);
        QTEST(m_dashboards->startDate() + ".." + m_dashboards->endDate(), "range");
        QCOMPARE(m_dashboards->periodName(), Lang::t(type == u"day" ? "daily" : "custom"));
        QCOMPARE(DashboardsController::isComparable(m_dashboards->selectedPeriodType()), type == u"day");
    }

    // Closing the information bar lifts the header band and the body.
    void headerBand_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("bandWithoutBar");
        QTest::addColumn<int>("bodyTop");
        QTest::newRow("tablet") << "DashboardLandscape" << QSize(1280, 800) << 210 << 166 << 40;
        QTest::newRow("phone") << "PortraitDashboard" << QSize(390, 844) << 320 << 250 << 60;
    }
    void headerBand()
    {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        QVERIFY(show(page, size));
        QQuickItem *band = item("headerBand");
        QQuickItem *body = item("dashboardBody");
        QVERIFY(band && body);
        QTEST(int(band->height()), "band");
        QTEST(int(body->y()), "bodyTop");
        QVERIFY(item("infoBar")->isVisible());
        m_dashboards->setHideInfoBar(true);
        QTEST(int(band->height()), "bandWithoutBar");
        QCOMPARE(body->y(), 0.0);
        QVERIFY(!item("infoBar")->isVisible());
    }

    // The cards: the amount only with the right, the comparison rows only for steppable periods,
    // and the sales row also only with the right.
    void cards_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("salesRow");
        QTest::addColumn<bool>("countRow");
        for (const QString page : {"DashboardLandscape", "PortraitDashboard"}) {
            const QByteArray p = page.toUtf8();
            QTest::newRow(p + ", with the right") << page << true << false << true << true;
            QTest::newRow(p + ", without the right") << page << false << false << false << true;
            QTest::newRow(p + ", custom") << page << true << true << false << false;
        }
    }
    void cards()
    {
        QFETCH(QString, page);
        QFETCH(bool, right);
        QFETCH(bool, custom);
        m_rights.set({{QStringLiteral("sales.invoices.list"), right}});
        if (custom) {
            m_dashboards->setFromDate("2024-03-01");
            m_dashboards->setToDate("2024-03-05");
            m_dashboards->getSelectedTime(Lang::t("custom"), "custom");
            QTRY_COMPARE(m_dashboards->selectedPeriodType(), QStringLiteral("custom"));
        }
        QVERIFY(show(page, page == u"DashboardLandscape" ? QSize(1280, 800) : QSize(390, 844)));
        // Figures that arrive while the layout shows.
        m_dashboards->show(0, 0, 3, 6, "Budi Santoso");
        QTRY_COMPARE(item("salesAmount")->isVisible(), right);
        QCOMPARE(item("salesLock")->isVisible(), !right);
        QTEST(item("salesComparison")->isVisible(), "salesRow");
        QTEST(item("transactionComparison")->isVisible(), "countRow");
        QCOMPARE(findItem(item("salesComparison"), "growthPill")->property("text").toString(), QStringLiteral("0%"));
        QCOMPARE(findItem(item("transactionComparison"), "growthPill")->property("text").toString(), QStringLiteral("-50.0%"));
        QCOMPARE(item("greeting")->property("text").toString(), QStringLiteral("Hai, Budi 👋"));
        QTRY_COMPARE(item("transactionCount")->property("text").toString(), QStringLiteral("3"));
    }

    // A period chosen while another language was in force (the start-up's first choice) is named,
    // titled and offered in the language that came after.
    void periodNamesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("tablet, daily") << "DashboardLandscape" << "day" << "daily" << "Harian" << "Penjualan Hari Ini";
        QTest::newRow("tablet, this week") << "DashboardLandscape" << "week" << "this_week" << "Minggu Ini" << "Minggu Ini";
        QTest::newRow("phone, daily") << "PortraitDashboard" << "day" << "daily" << "Harian" << "Penjualan Hari Ini";
        QTest::newRow("phone, this year") << "PortraitDashboard" << "this_year" << "yearly" << "Tahunan" << "Tahunan";
    }
    void periodNamesFollowTheLanguage()
    {
        QFETCH(QString, page);
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, title);
        struct English
        {
            ~English() { Lang::instance()->setLanguage(QStringLiteral("en")); }
        } english;
        m_dashboards->getSelectedTime(Lang::t(key), type);
        QTRY_COMPARE(m_dashboards->selectedPeriodType(), type);
        QVERIFY(show(page, page == u"DashboardLandscape" ? QSize(1280, 800) : QSize(390, 844)));
        Lang::instance()->setLanguage(QStringLiteral("id"));
        QCOMPARE(m_dashboards->periodName(), name);
        QTRY_COMPARE(item("salesTitle")->property("text").toString(), title);
        QCOMPARE(m_dashboards->periodItems().first().toMap().value("label").toString(), QStringLiteral("Harian"));
        QCOMPARE(m_dashboards->periodOptions().first().toMap().value("name").toString(), QStringLiteral("Harian"));
    }

    // The phone's chips mark the chosen period and choose theirs.
    void periodChips()
    {
        QVERIFY(show("PortraitDashboard", QSize(390, 844)));
        QQuickItem *day = item("periodChip_day");
        QQuickItem *week = item("periodChip_week");
        QVERIFY(day && week);
        QCOMPARE(day->property("chosen").toBool(), true);
        click(week);
        QTRY_COMPARE(m_dashboards->selectedPeriodType(), QStringLiteral("week"));
        QCOMPARE(m_dashboards->periodName(), Lang::t("this_week"));
        QCOMPARE(week->property("chosen").toBool(), true);
        QCOMPARE(day->property("chosen").toBool(), false);
    }

    // The checklist's steps by the product flag: the product step to do or done, the sale step
    // greyed (its button doing nothing) or ready.
    void checklist_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("productEmpty");
        QTest::addColumn<QString>("productTitle");
        QTest::addColumn<bool>("productButton");
        QTest::addColumn<bool>("saleReady");
        for (const QString page : {"DashboardLandscapeGetStarted", "DashboardPortraitGetStarted"}) {
            const QByteArray p = page.toUtf8();
            QTest::newRow(p + ", no product") << page << true << "Buat Data Produk" << true << false;
            QTest::newRow(p + ", products but no sale") << page << false << "Kamu Telah menambah Data Produk!" << false << true;
        }
    }
    void checklist()
    {
        QFETCH(QString, page);
        QFETCH(bool, productEmpty);
        m_dashboards->setEmpty(true, productEmpty);
        QVariantMap properties;
        if (page == u"DashboardLandscapeGetStarted")
            properties.insert("isProductEmpty", productEmpty);
        QQuickItem *root = show(page, page == u"DashboardLandscapeGetStarted" ? QSize(1280, 1400) : QSize(390, 1000), properties);
        QVERIFY(root);
        QQuickItem *product = item("productStep");
        QQuickItem *sale = item("saleStep");
        QVERIFY(product && sale);
        QTEST(findItem(product, "stepTitle")->property("text").toString(), "productTitle");
        QTEST(findItem(product, "stepButton")->isVisible(), "productButton");
        QTEST(findItem(sale, "stepButton")->isEnabled(), "saleReady");

        QSignalSpy order(root, SIGNAL(orderFromGetStarted()));
        QSignalSpy addProduct(root, SIGNAL(addProduct()));
        click(findItem(sale, "stepButton"));
        QFETCH(bool, saleReady);
        QCOMPARE(order.count(), saleReady ? 1 : 0);
        if (productEmpty) {
            click(findItem(product, "stepButton"));
            QCOMPARE(addProduct.count(), 1);
        }
    }

    // The phone's checklist follows the controller's product flag as it changes.
    void portraitChecklistFollowsTheCheck()
    {
        m_dashboards->setEmpty(true, true);
        QVERIFY(show("DashboardPortraitGetStarted", QSize(390, 844)));
        QQuickItem *sale = item("saleStep");
        QVERIFY(!findItem(sale, "stepButton")->isEnabled());
        m_dashboards->setEmpty(true, false);
        QVERIFY(findItem(sale, "stepButton")->isEnabled());
    }

    // The product step: the form, then the product list from the checklist, then a new check.
    void productStep()
    {
        Navigator &nav = Navigator::instance();
        for (const char *route : {"/home", "/product/products_form_view", "/products"})
            nav.addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
        nav.go("/home");
        HomeController *home = Container::instance().findOrPut<HomeController>();
        home->goToAddProduct();
        QTRY_COMPARE(nav.currentName(), QStringLiteral("/product/products_form_view"));
        QVERIFY(!nav.currentArgument().isValid());
        nav.close();
        QTRY_COMPARE(nav.currentName(), QStringLiteral("/products"));
        QCOMPARE(nav.currentArgument().toMap(), (QVariantMap{{"isFromGetStarted", true}}));
        QVERIFY(!m_dashboards->calls.contains("check"));
        nav.close();
        QTRY_VERIFY(m_dashboards->calls.contains("check"));
        QCOMPARE(nav.currentName(), QStringLiteral("/home"));
    }

    // The sale step: "/order" from the checklist; its return ends the checklist and reloads the
    // figures, and home stays.
    void saleStep()
    {
        Navigator &nav = Navigator::instance();
        for (const char *route : {"/home", "/order"})
            nav.addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
        nav.go("/home");
        m_dashboards->setEmpty(true, false);
        HomeController *home = Container::instance().findOrPut<HomeController>();
        home->goToOrderFromGetStarted();
        QTRY_COMPARE(nav.currentName(), QStringLiteral("/order"));
        QCOMPARE(nav.currentArgument().toMap(), (QVariantMap{{"isFromGetStarted", true}}));
        QVERIFY(m_dashboards->isEmpty());
        QCoreApplication::processEvents(); // the drawer's own switch to "/order" comes a turn later
        QCOMPARE(nav.currentName(), QStringLiteral("/order"));
        nav.close();
        QTRY_VERIFY(!m_dashboards->isEmpty());
        QVERIFY(m_dashboards->calls.contains("get"));
        QCOMPARE(nav.currentName(), QStringLiteral("/home"));
        QCOMPARE(nav.depth(), 1);
    }
};

QTEST_MAIN(TestTabletDashboard)
#include "tst_tabletdashboard.moc"
