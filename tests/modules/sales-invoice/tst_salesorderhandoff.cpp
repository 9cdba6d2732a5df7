// The hand-off of an open order to the cart: the question before a cart with lines is replaced,
// the units the promotion engine is fed, the reward promotions claimed again, the summary opened
// and the cart filled, against a recording cart and engine.
#include "modules/sales-invoice/screens/salesorderhandoff.h"

#include "core/container.h"
#include "core/preferences.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/sales-invoice/screens/ordercartcalls.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "recordingengine.h"
#include "wait.h"

#include <QTemporaryDir>
#include <QTest>

// Each test builds an Order, passes it through SalesOrderHandOff::redirect by way of the handOff
// helper, and then reads three places: the m_cart log written by the installed cart callbacks, the
// calls recorded by the engine, and the Navigator's current route. init rebuilds this shared state
// before every data row and cleanup takes it down again, so a row may change m_hasLines, m_answer
// or the desktop flag freely, as long as it does so before calling handOff. The logs are ordered
// lists compared as a whole, so a missing, extra or reordered step fails the test.
Q_DECLARE_METATYPE(QList<LineItems>)

namespace {
// The routes need a page URL, but the tests read only the current route's name and argument, so
// one URL serves both.
const QUrl kPage(QStringLiteral("qrc:/none.qml"));


// A parent of std::nullopt makes a top-level line. The catalog id is derived from the item id, so
// item "a" gets catalog "c-a" and shows up in the engine's log as "add c-a/a".
LineItems line(double number, std::optional<double> parent, const QString &itemId, double quantity, bool reward)
{
    LineItems l;
    l.lineNumber = number;
    l.parentLineNumber = parent;
    l.product.id = itemId;
    l.product.catalog.id = QStringLiteral("c-") + itemId;
    l.quantity = quantity;
    l.isReward = reward;
    return l;
}

// Rewards carry just a product id, which is what rewards() matches against the order's reward
// lines. The type can be overridden to build a promotion that must not be claimed.
UsedPromo byProduct(const QString &id, const QStringList &rewardItems, const QString &type = QStringLiteral("by_product"))
{
    UsedPromo used;
    used.promo.id = id;
    used.promo.type = type;
    for (const QString &item : rewardItems) {
        DiscountedProducts reward;
        reward.product.id = item;
        used.promo.discountedProducts.append(reward);
    }
    return used;
}
} // namespace

class TestSalesOrderHandOff : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Replaced by init before each row, so its calls list starts empty. The same object is
    // registered in the Container and handed to SalesOrderHandOff in handOff.
    RecordingEngine *m_engine = nullptr;
    QStringList m_cart;
    bool m_hasLines = false;
    // The reply given by confirmChange; false stands for both cancelling and closing the question.
    bool m_answer = true;

    void installCart()
    {
        // The callbacks capture this, so cleanup has to reset them. hasLines and isAdmin write no
        // entry, so m_cart cannot show whether they were asked. Designated initializers must
        // follow the order in which the struct declares its members.
        OrderCartCalls::install({
            .hasLines = [this] { return m_hasLines; },
            .confirmChange = [this]() -> QCoro::Task<bool> {
                // Logged whatever the answer is, so a declined hand-off leaves exactly one entry,
                // "confirm".
                m_cart << QStringLiteral("confirm");
                co_return m_answer;
            },
            .setLoadingSummary = [this](bool on) { m_cart << QStringLiteral("loading %1").arg(on); },
            .isAdmin = [] { return false; },
            .fillGrid = [this](const Order &order) { m_cart << QStringLiteral("grid %1").arg(order.lineItems.size()); },
            .setParamsIntoValueTransaction = [this](Order order) -> QCoro::Task<> {
                m_cart << QStringLiteral("fill %1").arg(order.id);
                co_return;
            },
            .reloadPrefs = [this] { m_cart << QStringLiteral("prefs"); },
        });
    }

    // Returns what redirect yields: true when the summary was opened, false when the question was
    // declined.
    bool handOff(const Order &order)
    {
        SalesOrderHandOff handOff;
        handOff.setEngine(m_engine);
        const bool opened = waitTask(handOff.redirect(order));
        // This runs while the local handOff object still exists, and before the caller compares
        // m_cart; without it the "fill" entry could be missing.
        QCoreApplication::processEvents(); // the detached cart fill
        return opened;
    }

private slots:
    void initTestCase()
    {
        // The database and the preferences file both live in the temporary directory, so a run
        // does not touch stored user data. The routes are added once here, while init resets the
        // Navigator for every row, so the tests depend on that reset keeping them.
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Navigator::instance().addRoute(Routes::orderSummary, kPage);
        Navigator::instance().addRoute(Routes::salesInvoices, kPage);
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        // Must come after the Container reset above, which would otherwise drop the new
        // registration.
        m_engine = new RecordingEngine;
        Container::instance().put<ProductDiscountController>(m_engine, true);
        m_cart.clear();
        m_hasLines = false;
        m_answer = true;
        installCart();
        // Non-desktop is the starting point, so question() expects no "grid" entry; summary()
        // overrides the flag per row.
        Device::instance()->setDesktopSystem(false);
        // Starting from the list page lets question() recognise a declined hand-off by the route
        // name being unchanged.
        Navigator::instance().go(Routes::salesInvoices);
    }
    void cleanup()
    {
        OrderCartCalls::reset();
        Device::instance()->setDesktopSystem(true);
        Navigator::instance().reset();
        Container::instance().reset();
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    // Only the confirming answer replaces a cart with lines; cancel and closing leave all as it was.
    void question_data()
    {
        QTest::addColumn<bool>("hasLines");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QStringList>("cart");
        // The answer is false, yet the summary must open: the row fails if an empty cart leads to
        // the question or if the answer is used.
        QTest::newRow("empty cart: no question") << false << false << true
                                                 << QStringList{"loading 1", "fill o1"};
        QTest::newRow("lines, confirmed") << true << true << true
                                          << QStringList{"confirm", "loading 1", "fill o1"};
        QTest::newRow("lines, cancel or closed") << true << false << false << QStringList{"confirm"};
    }
    void question()
    {
        QFETCH(bool, hasLines);
        QFETCH(bool, answer);
        QFETCH(bool, opened);
        QFETCH(QStringList, cart);
        m_hasLines = hasLines;
        m_answer = answer;
        Order order;
        order.id = QStringLiteral("o1");
        order.lineItems = {line(1, std::nullopt, QStringLiteral("a"), 1, false)};
        QCOMPARE(handOff(order), opened);
        QCOMPARE(m_cart, cart);
        QCOMPARE(Navigator::instance().currentName(), opened ? Routes::orderSummary : Routes::salesInvoices);
        // A declined hand-off must not even clear the engine, while an accepted one leaves at
        // least the "clear" entry.
        QCOMPARE(m_engine->calls.isEmpty(), !opened);
    }

    // Whole steps below the quantity, top-level ordinary lines and child reward lines only.
    void feed_data()
    {
        QTest::addColumn<QList<LineItems>>("lines");
        QTest::addColumn<QStringList>("calls");
        // Steps 0, 1 and 2 are below 2.5, so the item is added three times: a fraction counts as
        // one more unit.
        QTest::newRow("2.5 counts three")
            << QList<LineItems>{line(1, std::nullopt, QStringLiteral("a"), 2.5, false)}
            << QStringList{"clear", "add c-a/a", "add c-a/a", "add c-a/a"};
        // Steps 0, 1 and 2 are below 3 but 3 itself is not, so a whole quantity gains no extra
        // unit.
        QTest::newRow("whole quantity")
            << QList<LineItems>{line(1, std::nullopt, QStringLiteral("a"), 3, false)}
            << QStringList{"clear", "add c-a/a", "add c-a/a", "add c-a/a"};
        QTest::newRow("top-level reward and child line left out")
            << QList<LineItems>{line(1, std::nullopt, QStringLiteral("a"), 1, false),
                                line(2, 1, QStringLiteral("addon"), 1, false),
                                line(3, std::nullopt, QStringLiteral("gift"), 1, true),
                                line(4, 1, QStringLiteral("rchild"), 2, true)}
            << QStringList{"clear", "add c-a/a", "add c-rchild/rchild", "add c-rchild/rchild"};
    }
    void feed()
    {
        QFETCH(QList<LineItems>, lines);
        QFETCH(QStringList, calls);
        Order order;
        order.id = QStringLiteral("o1");
        order.lineItems = lines;
        QVERIFY(handOff(order));
        QCOMPARE(m_engine->calls, calls);
    }

    // Each by_product promotion whose rewards the order holds is claimed with its own rewards.
    void rewards()
    {
        Order order;
        order.lineItems = {line(1, std::nullopt, QStringLiteral("a"), 1, false),
                           line(2, std::nullopt, QStringLiteral("g1"), 1, true),
                           line(3, std::nullopt, QStringLiteral("g2"), 1, true)};
        // The order holds g1 and g2 but not x, so p1 is claimed with [g1] alone. Promotion q also
        // lists g1, but its type is by_quantity and it is passed over.
        order.usedPromos = {byProduct(QStringLiteral("p1"), {QStringLiteral("g1"), QStringLiteral("x")}),
                            byProduct(QStringLiteral("q"), {QStringLiteral("g1")}, QStringLiteral("by_quantity")),
                            byProduct(QStringLiteral("p2"), {QStringLiteral("g2")})};
        QVERIFY(handOff(order));
        // The gift lines g1 and g2 are top-level rewards, so they appear in claims and not as
        // "add" entries. The extra parentheses keep the commas inside the braces from splitting
        // the macro's arguments.
        QCOMPARE(m_engine->calls, (QStringList{"clear", "add c-a/a", "claim p1 [g1]", "claim p2 [g2]"}));
        // Claims follow the order of usedPromos, so the last one, p2, is the promotion the engine
        // is left with.
        QCOMPARE(m_engine->rewardPromoId(), QStringLiteral("p2"));
    }

    // The summary opens marked as from the list, with the order; the desktop grid shows its lines.
    void summary_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QStringList>("cart");
        // The number after "grid" is the count of order lines. The grid is filled after loading is
        // switched on and before the transaction values are set.
        QTest::newRow("desktop: grid") << true << QStringList{"loading 1", "grid 1", "fill o7"};
        QTest::newRow("tablet or phone: no grid") << false << QStringList{"loading 1", "fill o7"};
    }
    void summary()
    {
        QFETCH(bool, desktop);
        QFETCH(QStringList, cart);
        Device::instance()->setDesktopSystem(desktop);
        Order order;
        order.id = QStringLiteral("o7");
        order.lineItems = {line(1, std::nullopt, QStringLiteral("a"), 1, false)};
        QVERIFY(handOff(order));
        QCOMPARE(m_cart, cart);
        // The order travels inside the route argument as a nested map, so its id is read through
        // two levels.
        const QVariantMap argument = Navigator::instance().currentArgument().toMap();
        QCOMPARE(Navigator::instance().currentName(), Routes::orderSummary);
        QCOMPARE(argument.value("from_sales_order_list"), QVariant(true));
        QCOMPARE(argument.value("isFromDashboard"), QVariant(false));
        QCOMPARE(argument.value("order").toMap().value("id").toString(), QStringLiteral("o7"));
    }
};

QTEST_MAIN(TestSalesOrderHandOff)
#include "tst_salesorderhandoff.moc"
