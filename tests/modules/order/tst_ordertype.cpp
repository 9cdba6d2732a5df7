// The order header around the cart: the default order type, the order-type sheet, the product
// area's views, floors and tables from the stand-in back office, the cashier shift, and the
// back guard of the order screen.
#include "modules/order/controllers/orderscontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"
#include "unreachable.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));

QList<TypeOrder> types(const QStringList &names)
{
    QList<TypeOrder> out;
    for (const QString &n : names)
        out.append(TypeOrder{n, true});
    return out;
}

QJsonObject floorDoc(const QString &id, int code, const QString &name, bool active = true)
{
    return QJsonObject{{"id", id}, {"code", code}, {"name", name}, {"is_active", active}};
}

QJsonObject tableDoc(const QString &id, const QString &name, int floorCode, bool active = true)
{
    return QJsonObject{{"id", id}, {"name", name}, {"code", id.toUpper()}, {"is_active", active},
                       {"floor", QJsonObject{{"id", QStringLiteral("f-%1").arg(floorCode)}, {"code", floorCode}}}};
}

QStringList tableNames(const OrdersController &cart)
{
    QStringList out;
    for (const QJsonObject &t : cart.tables)
        out << t.value("name").toString();
    return out;
}

void setReachable(const BackOffice &office, bool online)
{
    QString address = QStringLiteral("127.0.0.1:%1").arg(office.port());
    if (!online) {
        address = unreachableAddress();
    }
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), address);
    InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("TIMEOUT_MS"), QStringLiteral("30000"));
}

OrderItems line(qint64 number)
{
    OrderItems l;
    l.lineNumber = number;
    l.quantity = 1;
    l.unitPrice = 10000;
    return l;
}

} // namespace

class TestOrderType : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    // The questions asked, by title, and the answer the next one gets (none: left open).
    QStringList m_titles;
    QVariant m_answer;
    bool m_answerQuestions = true;

    QStringList requestTargets(const QString &path) const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path == path)
                out << r.target;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/home", "/order", "/sales_order_list"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
        connect(&nav, &Navigator::pagePushed, this, [this](const QUrl &, const QVariantMap &props, const QString &, bool dialog, int id) {
            if (!dialog)
                return;
            m_titles << props.value("title").toString();
            if (!m_answerQuestions)
                return;
            const QVariant answer = m_answer;
            QTimer::singleShot(0, [id, answer] { Navigator::instance().answer(id, answer); });
        });
    }
    void cleanupTestCase()
    {
        PlatformType::setOsOverride(std::nullopt);
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }

    void init()
    {
        const QJsonObject collections{
            {"floors", QJsonArray{floorDoc("f-2", 2, "Atas"), floorDoc("f-1", 1, "Bawah"), floorDoc("f-1b", 1, "Bawah lagi"),
                                  floorDoc("f-3", 3, "Tutup", false)}},
            {"dine_in_tables", QJsonArray{tableDoc("t2", "Meja 2", 1), tableDoc("t1", "Meja 1", 1), tableDoc("t3", "Meja 3", 1, false),
                                          tableDoc("a1", "Atas 1", 2)}},
            {"shift_managements", QJsonArray{}}};
        SignedInOffice::User me;
        me.outlet = QStringLiteral("{\"id\": \"o-1\", \"name\": \"Central\", \"code\": \"OUT1\"}");
        QVERIFY(m_office.start(collections, me));
        setReachable(*m_office, true);
        Navigator::instance().reset();
        m_titles.clear();
        m_answer = QVariant();
        m_answerQuestions = true;
        PlatformType::setOsOverride(Os::android);
    }

    // The first enabled of dine_in, take_away, free_table, reservation; never delivery.
    void defaultOrderType_data()
    {
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("take away and free table") << QStringList{"take_away", "free_table"} << "take_away" << "Take Away";
        QTest::newRow("free table") << QStringList{"free_table", "delivery"} << "free_table" << "Free Table";
        QTest::newRow("dine in wins") << QStringList{"take_away", "dine_in"} << "dine_in" << "Meja 9";
        QTest::newRow("reservation and delivery") << QStringList{"reservation", "delivery"} << "reservation" << "Meja 9";
        QTest::newRow("delivery alone") << QStringList{"delivery"} << "custom" << "Meja 9";
        QTest::newRow("none") << QStringList{} << "custom" << "Meja 9";
    }
    void defaultOrderType()
    {
        QFETCH(QStringList, enabled);
        QFETCH(QString, type);
        QFETCH(QString, name);
        OrdersController cart;
        cart.orderTypes = types(enabled);
        cart.orderType = "custom";
        cart.orderName = "Meja 9";
        cart.initDefaultOrderType();
        QCOMPARE(cart.orderType, type);
        QCOMPARE(cart.orderName, name);
    }

    // An order opened from the order list keeps its type once; the next call applies the default.
    void keepOrderTypeOnce()
    {
        OrdersController cart;
        cart.orderTypes = types({"take_away"});
        cart.orderType = "reservation";
        cart.keepOrderType = true;
        cart.initDefaultOrderType();
        QCOMPARE(cart.orderType, QStringLiteral("reservation"));
        QVERIFY(!cart.keepOrderType);
        cart.initDefaultOrderType();
        QCOMPARE(cart.orderType, QStringLiteral("take_away"));
    }

    // The sheet's name is taken only when it is not blank; every call redraws.
    void sendOrderType_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a name") << "Bu Ani" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
    }
    void sendOrderType()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        OrdersController cart;
        cart.orderName = "before";
        cart.orderNameController = typed;
        QSignalSpy all(&cart, &OrdersController::updated);
        QCOMPARE(cart.sendOrderType(), taken);
        QCOMPARE(cart.orderName, taken ? typed : QStringLiteral("before"));
        QCOMPARE(cart.orderNameController, taken ? QString() : typed);
        QCOMPARE(all.size(), 1);
    }

    // The restaurant edition offers the floor plan as a third view.
    void viewChoices_data()
    {
        QTest::addColumn<QString>("appKey");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("restaurant") << Config::restaurantAppKey << QStringList{"Grid", "List", "Table"};
        QTest::newRow("retail") << "nelto-vemo" << QStringList{"Grid", "List"};
    }
    void viewChoices()
    {
        QFETCH(QString, appKey);
        QFETCH(QStringList, choices);
        InstallSettings::instance().set(QStringLiteral("app"), QStringLiteral("APP_KEY"), appKey);
        Config::reload();
        OrdersController cart;
        QCOMPARE(cart.provideDropdownItems(), choices);
        QCOMPARE(cart.viewChoices, (QStringList{"Grid", "List"}));
    }

    // Active floors in code order, the first of each code; the label of the first floor while
    // none is shown; the tables of the chosen floor, active ones, by name.
    void floorsAndTables()
    {
        OrdersController cart;
        QSignalSpy section(&cart, &OrdersController::orderSectionChanged);
        waitTask(cart.getFloorList());
        QStringList values;
        for (const QVariant &e : cart.floorItems)
            values << e.toMap().value("value").toString();
        QCOMPARE(values, (QStringList{"1. Bawah - 2 Table", "2. Atas - 1 Table"}));
        QCOMPARE(cart.floorItems.first().toMap().value("name").toString(), QStringLiteral("Bawah - "));
        QCOMPARE(cart.floorItems.first().toMap().value("count").toString(), QStringLiteral("2 Table"));
        QCOMPARE(cart.selectedFloorLabel, QStringLiteral("Bawah - 2 Table"));
        QCOMPARE(tableNames(cart), (QStringList{"Meja 1", "Meja 2"}));
        QCOMPARE(cart.tableSlots, (QList<int>{0, 1}));
        QVERIFY(!cart.isLoadingFloor);
        QVERIFY(section.size() >= 2);
        QCOMPARE(requestTargets("/floors"), QStringList{"/api/v2/floors?per_page=100&sort[code]=1&is_active=true"});
        QCOMPARE(requestTargets("/dine_in_tables"), QStringList{"/api/v2/dine_in_tables?&floor[code]=1&per_page=100"});

        // A label already shown stays; choosing a floor loads its tables and shows its label.
        waitTask(cart.getFloorList());
        QCOMPARE(cart.selectedFloorLabel, QStringLiteral("Bawah - 2 Table"));
        waitTask(cart.onChangeFloorDropdown("selectedFloorNumber", "2. Atas - 1 Table"));
        QCOMPARE(cart.selectedFloorNumber, 2);
        QCOMPARE(cart.selectedFloorLabel, QStringLiteral("Atas - 1 Table"));
        QCOMPARE(tableNames(cart), QStringList{"Atas 1"});
        waitTask(cart.onChangeFloorDropdown("selectedFloorNumber", 1));
        QCOMPARE(cart.selectedFloorLabel, QStringLiteral("Bawah - 2 Table"));
        QCOMPARE(tableNames(cart), (QStringList{"Meja 1", "Meja 2"}));
        // The tablet's label key sets the label only.
        waitTask(cart.onChangeFloorDropdown("selectedFloor", "Atas - 1 Table"));
        QCOMPARE(cart.selectedFloorLabel, QStringLiteral("Atas - 1 Table"));
        QCOMPARE(cart.selectedFloorNumber, 1);
    }

    // Whatever the server sends, only the floor's active tables are shown.
    void strayTablesDropped()
    {
        m_office->route("GET", "/dine_in_tables", [](const Request &) {
            return Reply::json(QJsonObject{{"count", 4}, {"results", QJsonArray{tableDoc("x", "Lain", 2), tableDoc("b", "B", 1),
                                                                                  tableDoc("c", "C", 1, false), tableDoc("a", "A", 1)}}});
        });
        OrdersController cart;
        waitTask(cart.getTableList(1));
        QCOMPARE(tableNames(cart), (QStringList{"A", "B"}));
        QCOMPARE(cart.tableSlots, (QList<int>{0, 1}));
    }

    // A failed read clears the busy flag and redraws before the failure passes on; the floors
    // keep what they held, the tables were emptied first.
    void floorFailures()
    {
        OrdersController cart;
        waitTask(cart.getFloorList());
        m_office->addFault("GET", "/floors", Fault{.times = 1, .status = 500});
        QSignalSpy section(&cart, &OrdersController::orderSectionChanged);
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(cart.getFloorList()));
        QVERIFY(!cart.isLoadingFloor);
        QCOMPARE(cart.floorItems.size(), 2);
        QVERIFY(section.size() >= 1);
        m_office->addFault("GET", "/dine_in_tables", Fault{.times = 1, .status = 500});
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(cart.getTableList(1)));
        QVERIFY(cart.tables.isEmpty());
        QVERIFY(cart.tableSlots.isEmpty());
    }

    // The floor view loads the floors when it is chosen.
    void tableViewLoadsFloors()
    {
        OrdersController cart;
        cart.onChangedDropDownItem("Table");
        QCOMPARE(cart.productView, QStringLiteral("Table"));
        QTRY_COMPARE(cart.floorItems.size(), 2);
        cart.onChangedDropDownItem("List");
        QCOMPARE(cart.productView, QStringLiteral("List"));
    }

    // The shift's status sets the open flag; it is kept in "cashierManagement". Offline the last
    // shift known stands.
    void cashierState()
    {
        OrdersController cart;
        waitTask(cart.refreshCashierState());
        QVERIFY(!cart.isCashierOpen);
        m_office->insert(SignedInOffice::kSlug, "shift_managements", QJsonObject{{"id", "s-1"}, {"status", "on_process"}});
        QSignalSpy dashboard(&cart, &OrdersController::modalCashierDashboardChanged);
        waitTask(cart.refreshCashierState());
        QVERIFY(cart.isCashierOpen);
        QVERIFY(!cart.isLoadingCashier);
        QVERIFY(dashboard.size() >= 2);
        QVERIFY(Preferences::instance()->getString("cashierManagement").contains("on_process"));

        setReachable(*m_office, false);
        m_office->clearRequests();
        OrdersController offline;
        QCOMPARE(waitTask(offline.getSummaryCashier()).status, QStringLiteral("on_process"));
        waitTask(offline.refreshCashierState());
        QVERIFY(offline.isCashierOpen);
        QVERIFY(requestTargets("/shift_managements/current").isEmpty());
    }

    // A shift read that fails although the probe found the office (an answer cut off, a server
    // error) leaves the flag to the shift last stored on this device, and is passed on.
    void cashierStateWhenTheReadFails_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("open");
        QTest::newRow("a shift opened just before") << R"({"id":"s-1","status":"on_process"})" << true;
        QTest::newRow("the shift closed before") << R"({"id":"s-1","status":"finished"})" << false;
        QTest::newRow("no shift known") << QString() << false;
    }
    void cashierStateWhenTheReadFails()
    {
        QFETCH(QString, stored);
        QFETCH(bool, open);
        Preferences::instance()->remove("cashierManagement");
        if (!stored.isEmpty())
            Preferences::instance()->setString("cashierManagement", stored);
        OrdersController cart;
        cart.isCashierOpen = !open;
        m_office->addFault("GET", "/shift_managements/current", Fault{.times = 1, .drop = Fault::DropBeforeHandling});
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(cart.refreshCashierState()));
        QCOMPARE(cart.isCashierOpen, open);
        QVERIFY(!cart.isLoadingCashier);
    }

    // While the server holds its answer the flag follows the shift stored on this device (one
    // opened just now); the answer then decides.
    void cashierStateBeforeTheServerAnswers()
    {
        Preferences::instance()->setString("cashierManagement", R"({"id":"s-1","status":"on_process"})");
        OrdersController cart;
        QVERIFY(!cart.isCashierOpen);
        m_office->addFault("GET", "/shift_managements/current", Fault{.times = 1, .held = true});
        auto read = cart.refreshCashierState();
        QTRY_VERIFY(cart.isCashierOpen);
        int released = 0;
        QTRY_VERIFY((released += m_office->releaseHeld()) > 0);
        waitTask(std::move(read));
        QVERIFY(!cart.isCashierOpen); // the server has no shift open
    }

    // A failed shift read clears the busy flags and passes on; the overlay follows its preference.
    void cashManagement()
    {
        OrdersController cart;
        Preferences::instance()->setBool("setOpeningAndClosingBalance", true);
        waitTask(cart.getCashManagement());
        QVERIFY(cart.showCashierOverlay);
        QVERIFY(!cart.isLoading);
        cart.clearOverlay();
        QVERIFY(!cart.showCashierOverlay);

        m_office->addFault("GET", "/shift_managements/current", Fault{.times = 1, .status = 500});
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(cart.getCashManagement()));
        QVERIFY(!cart.isLoading);
        QVERIFY(!cart.isLoadingCashier);
    }

    // The cashier sheet opens as a dialog, told whether it closes the shift.
    void cashierSheet()
    {
        QList<QPair<QUrl, QVariantMap>> opened;
        const auto c = connect(&Navigator::instance(), &Navigator::pagePushed, this,
                               [&opened](const QUrl &page, const QVariantMap &props, const QString &, bool dialog, int) {
                                   if (dialog)
                                       opened.append({page, props});
                               });
        OrdersController cart;
        cart.handleModalCashier(true);
        cart.handleModalCashier();
        QTRY_COMPARE(opened.size(), 2);
        disconnect(c);
        QCOMPARE(opened.at(0).first, QUrl(OrdersController::cashierSheetPage));
        QCOMPARE(opened.at(0).second.value("isClose"), QVariant(true));
        QCOMPARE(opened.at(1).second.value("isClose"), QVariant(false));
    }

    // Back on a phone with lines asks "confirm_unsaved"; "leave_page" empties the cart and
    // leaves, "stay_on_page" or closing it keeps both; an empty cart asks to exit.
    void backGuard_data()
    {
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("left");
        QTest::newRow("leave page") << true << QVariant(false) << "You have unsaved changes." << true;
        QTest::newRow("stay on page") << true << QVariant(true) << "You have unsaved changes." << false;
        QTest::newRow("dismissed") << true << QVariant() << "You have unsaved changes." << false;
        QTest::newRow("empty cart") << false << QVariant(false) << "Are you sure you want to exit the application?" << false;
    }
    void backGuard()
    {
        QFETCH(bool, withLines);
        QFETCH(QVariant, answer);
        QFETCH(QString, title);
        QFETCH(bool, left);
        Navigator &nav = Navigator::instance();
        nav.go("/home");
        nav.go("/order");
        OrdersController cart;
        if (withLines) {
            cart.items = {line(1)};
            cart.summaryItems = {line(1)};
        }
        m_answer = answer;
        QVERIFY(cart.onBack());
        QTRY_COMPARE(m_titles, QStringList{title});
        QTRY_COMPARE(nav.currentName(), left ? QStringLiteral("/home") : QStringLiteral("/order"));
        QCOMPARE(cart.summaryItems.isEmpty(), left || !withLines);
        QCOMPARE(cart.items.isEmpty(), left || !withLines);
    }

    // Opened from the order list, back just leaves; on a desktop system back does nothing.
    void backWithoutQuestion()
    {
        Navigator &nav = Navigator::instance();
        nav.go("/home");
        nav.go("/order", QVariantMap{{"from_sales_order_list", true}});
        OrdersController cart;
        cart.summaryItems = {line(1)};
        QVERIFY(cart.onBack());
        QCOMPARE(nav.currentName(), QStringLiteral("/home"));

        PlatformType::setOsOverride(Os::linux);
        nav.go("/order");
        QVERIFY(!cart.onBack());
        QTest::qWait(20);
        QVERIFY(m_titles.isEmpty());
        QCOMPARE(nav.currentName(), QStringLiteral("/order"));
        QCOMPARE(cart.summaryItems.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestOrderType)
#include "tst_ordertype.moc"
