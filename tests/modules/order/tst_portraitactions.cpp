// The portrait order screen's operations: the held-orders badge, the Pay check and hand-off, the
// back button and reopening a held order (both asking before a cart with lines is dropped), and the
// product list's row controls and custom-order lines.
#include "modules/order/screens/portraitorderactions.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/order/screens/portraitproductlist.h"

#include "cartfixture.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/controllers/panelglobalcontroller.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "recordingengine.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using cart_fixture::RecordingNeighbours;

namespace {
// Every route added in initTestCase shares this URL, so the tests tell pages apart by route name;
// dialogs are told apart by the file name of their own URL.
const QUrl kPage(QStringLiteral("qrc:/none.qml"));


// Builds one stored line whose catalog entry id is derived from the item id: item "gift" gets
// entry "e-gift", which the recording engine later reports as "e-gift/gift". The unit price stays
// 1000 whatever the quantity. A parent number makes the line a child, and nullopt makes it
// top-level.
LineItems heldLine(double number, std::optional<double> parent, const QString &itemId, double quantity, bool reward)
{
    LineItems l;
    l.lineNumber = number;
    l.parentLineNumber = parent;
    l.product.id = itemId;
    l.product.code = itemId.toUpper();
    l.product.name = QStringLiteral("Item ") + itemId;
    l.product.unitPrice = 1000;
    l.product.catalog.id = QStringLiteral("e-") + itemId;
    l.product.catalog.code = QStringLiteral("E-") + itemId.toUpper();
    l.product.catalog.name = QStringLiteral("Entry ") + itemId;
    l.quantity = quantity;
    l.unitPrice = 1000;
    l.isReward = reward;
    return l;
}

// The id goes on both the used record and its promotion. The discounted products are the rewards
// the promotion offers; they are matched against the reward lines of the order, so an id listed
// here counts only when such a line exists.
UsedPromo byProduct(const QString &id, const QStringList &rewardItems)
{
    UsedPromo used;
    used.id = id;
    used.promo.id = id;
    used.promo.type = QStringLiteral("by_product");
    for (const QString &item : rewardItems) {
        DiscountedProducts d;
        d.product.id = item;
        used.promo.discountedProducts.append(d);
    }
    return used;
}

// The order handed back as the pick in reopen(), which expects number "SO-9" and item "h1" in the
// cart afterwards. Change these values together with the expectations there.
Order heldOrder()
{
    Order o;
    o.id = QStringLiteral("o-9");
    o.number = QStringLiteral("SO-9");
    o.orderType = QStringLiteral("take_away");
    o.customer.id = QStringLiteral("c1");
    o.customer.name = QStringLiteral("Budi");
    o.lineItems = {heldLine(1, std::nullopt, QStringLiteral("h1"), 2, false)};
    return o;
}

// Writes the two preferences that the pay check depends on. nullopt removes the shift record
// altogether, while an empty string stores a record with an empty status; payShiftCheck covers
// them as separate cases. The values stay in the shared Preferences until the next call, which
// init() makes before every row.
void storeShift(bool cashManagement, const std::optional<QString> &status)
{
    Preferences *prefs = Preferences::instance();
    prefs->setBool(QStringLiteral("setOpeningAndClosingBalance"), cashManagement);
    if (status)
        prefs->setString(QStringLiteral("cashierManagement"), Json::compact(QJsonObject{{"id", "s1"}, {"status", *status}}));
    else
        prefs->remove(QStringLiteral("cashierManagement"));
}
} // namespace

// Drives PortraitOrderActions and PortraitProductList against process-wide singletons: the
// navigator, the container, the preferences and the notifier. Qt Test runs init() and cleanup()
// around every data row, so a row starts with an empty page stack and container. Results are read
// from the navigator's signals and stack, the cart, and the calls recorded by the two test
// doubles.
class TestPortraitActions : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Clock holds a plain pointer to this member, so cleanupTestCase has to unset it before the
    // test object is destroyed.
    ManualClock m_clock;
    RecordingNeighbours m_neighbours;
    // Created afresh by init() after the container is reset, and not deleted here. Read it only
    // inside a test, since cleanup() resets the container it was handed to.
    RecordingEngine *m_engine = nullptr;

    // Looked up on each call because the container is reset between rows; a reference kept from an
    // earlier row would not belong to the current one.
    OrdersController *cart() { return OrdersController::to(); }

    // Opens "/order" with the argument and gives the cart one line.
    void openOrder(const QVariant &argument, bool withLine)
    {
        // Makes the order page the sole entry of the stack, so later stack comparisons start from
        // a known list, and makes the argument the page's current argument, from which the
        // hand-off flags are expected to come.
        Navigator::instance().clearAndPush(Routes::order, argument);
        if (withLine)
            cart()->items = {cart_fixture::line(1, std::nullopt, QStringLiteral("a"))};
    }

    // The pages pushed since the spy started: names, and "dialog" for dialogs and sheets.
    static QStringList pushed(const QSignalSpy &spy)
    {
        // Argument positions of pagePushed as used in these tests: 0 is the URL, 1 the argument, 2
        // the route name and 3 whether it is a dialog. A cashier sheet thus reads "dialog
        // ModalCashierManagement.qml", while the payment page reads as its bare route name.
        QStringList out;
        for (const QList<QVariant> &args : spy)
            out << (args.at(3).toBool() ? QStringLiteral("dialog ") + args.at(0).toUrl().fileName() : args.at(2).toString());
        return out;
    }

private slots:
    void initTestCase()
    {
        // The app's drawer, as the app installs it.
        FancyDrawerController::installAsHost();
        // A failure here returns at once, and Qt Test then skips the test functions, so nothing
        // runs against a folder that could not be created. The database and preferences paths are
        // set next, before other code gets to use them.
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Clock::setInstance(&m_clock);
        Navigator &nav = Navigator::instance();
        // A test that navigates to a further named route needs it added to this list first.
        for (const QString &route : {Routes::order, Routes::home, Routes::payment, Routes::orderSummary,
                                     Routes::menuProductPortrait, Routes::cartInvoiceView})
            nav.addRoute(route, kPage);
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        m_engine = new RecordingEngine;
        // Registered straight after the reset and before cart() is used, so that code asking the
        // container for a ProductDiscountController gets the recorder.
        Container::instance().put<ProductDiscountController>(m_engine, true);
        // Drops recorded calls, the customer and the confirm answer of the previous row. Without
        // this, counts such as that of "askConfirmChange" would add up across rows.
        m_neighbours = RecordingNeighbours{};
        cart()->setNeighbours(&m_neighbours);
        cart_fixture::pretend(cart_fixture::Device::phone);
        // Cash management off and no shift stored: the default under which paying is allowed, so a
        // row of payShiftCheck leaves no trace for later tests.
        storeShift(false, std::nullopt);
    }
    void cleanup()
    {
        // find() is used rather than cart() so that cleanup copes with a container that holds no
        // controller; in that case there is nothing to detach.
        if (OrdersController *c = Container::instance().find<OrdersController>())
            c->setNeighbours(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
        // The device override set through pretend() is global, so it is lifted here instead of
        // leaking into whatever runs next.
        PlatformType::setOsOverride(std::nullopt);
    }
    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        // Closed before the test object goes, because its QTemporaryDir member then deletes the
        // folder in which the database lives.
        DBProvider::db().close();
    }

    void badge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Zero gives an empty text rather than "0"; the rows for 99 and 100 pin the boundary,
        // where the text changes to "99+".
        QTest::newRow("none: hidden") << 0 << "";
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99+";
        QTest::newRow("many") << 2500 << "99+";
    }
    void badge()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(PortraitOrderActions::badgeText(count), text);
    }

    // Pay goes on with cash management off, or with a shift neither missing nor finished;
    // otherwise the cashier sheet opens and the hand-off does not start.
    void payShiftCheck_data()
    {
        QTest::addColumn<bool>("cashManagement");
        QTest::addColumn<QString>("status"); // "none": no shift stored
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("off, finished") << false << "finished" << true;
        QTest::newRow("off, none stored") << false << "none" << true;
        QTest::newRow("on, open") << true << "on_process" << true;
        QTest::newRow("on, finished") << true << "finished" << false;
        // A stored shift with an empty status is treated like a missing one, so the presence of a
        // record alone does not allow payment.
        QTest::newRow("on, empty status") << true << "" << false;
        QTest::newRow("on, none stored") << true << "none" << false;
    }
    void payShiftCheck()
    {
        QFETCH(bool, cashManagement);
        QFETCH(QString, status);
        QFETCH(bool, goesOn);
        // The word "none" in the table stands for no record at all and becomes nullopt here; an
        // empty string passes through as a real, stored status.
        storeShift(cashManagement, status == u"none" ? std::nullopt : std::optional<QString>(status));
        QCOMPARE(PortraitOrderActions::shiftAllowsPay(), goesOn);

        // The cart gets a line and a customer, so the hand-off has no reason of its own to stop.
        // Whatever differs between rows then comes from the shift check.
        openOrder({}, true);
        m_neighbours.customer = Contact{};
        // A marker value: a started hand-off replaces the order number, so finding "before"
        // afterwards proves that it did not begin.
        cart()->orderNumber = QStringLiteral("before");
        PortraitOrderActions actions;
        QSignalSpy busy(&actions, &PortraitOrderActions::payBusyChanged);
        QSignalSpy pages(&Navigator::instance(), &Navigator::pagePushed);
        // pay() may return before its work is done, hence the polling QTRY comparison for the page
        // that follows. The spies are attached beforehand so that the first busy change is not
        // missed.
        actions.pay();
        if (goesOn) {
            QTRY_COMPARE(pushed(pages), QStringList{Routes::payment});
            QVERIFY(cart()->orderNumber != u"before");
        } else {
            QTRY_COMPARE(pushed(pages), QStringList{QStringLiteral("dialog ModalCashierManagement.qml")});
            QCOMPARE(cart()->orderNumber, QStringLiteral("before"));
        }
        // Set during the check and always cleared.
        QCOMPARE(busy.count(), 2);
        // Two changes mean once on and once off, and this confirms the order: the flag ends up
        // false on both the allowed and the refused path.
        QVERIFY(!actions.payBusy());
    }

    // The hand-off: an empty cart warns, no customer asks for one with "pay" pending, otherwise
    // "/payment" with the order screen's own flags.
    void handOff_data()
    {
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<QVariant>("routeArgument");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QVariantMap>("paymentArgument");
        QTest::addColumn<bool>("asksCustomer");
        QTest::addColumn<bool>("warns");
        // The expected payment argument when the order page was opened without one: both flags are
        // still present, as false, rather than left out.
        const QVariantMap no{{"from_sales_order_list", false}, {"isFromGetStarted", false}};
        const QVariantMap both{{"from_sales_order_list", true}, {"isFromGetStarted", true}};
        // The customer is present here, so the warning can only be due to the missing lines.
        QTest::newRow("empty cart") << false << true << QVariant() << QStringList() << QVariantMap() << false << true;
        QTest::newRow("no customer") << true << false << QVariant() << QStringList() << QVariantMap() << true << false;
        QTest::newRow("to payment") << true << true << QVariant() << QStringList{Routes::payment} << no << false << false;
        QTest::newRow("flags passed on")
            << true << true << QVariant(QVariantMap{{"from_sales_order_list", true}, {"isFromGetStarted", true}})
            << QStringList{Routes::payment} << both << false << false;
    }
    void handOff()
    {
        QFETCH(bool, withLine);
        QFETCH(bool, withCustomer);
        QFETCH(QVariant, routeArgument);
        QFETCH(QStringList, pages);
        QFETCH(QVariantMap, paymentArgument);
        QFETCH(bool, asksCustomer);
        QFETCH(bool, warns);
        openOrder(routeArgument, withLine);
        // Without this the neighbours keep the state init() gave them, which the rows treat as no
        // customer chosen. An empty Contact is enough to count as a customer.
        if (withCustomer)
            m_neighbours.customer = Contact{};
        PortraitOrderActions actions;
        QSignalSpy asked(&actions, &PortraitOrderActions::customerActionRequested);
        QSignalSpy snacks(Notifier::instance(), &Notifier::shown);
        QSignalSpy pushes(&Navigator::instance(), &Navigator::pagePushed);
        // Called directly, past the shift check of pay(), and waited for to the end. The checks
        // below can therefore compare at once, without polling, and can also prove that something
        // did not happen.
        waitTask(actions.isItemsExist());
        QCOMPARE(pushed(pushes), pages);
        // Checked only when a page is expected; otherwise the current argument is still the one
        // the order page was opened with.
        if (!pages.isEmpty())
            QCOMPARE(Navigator::instance().currentArgument().toMap(), paymentArgument);
        // Asking for the customer has two halves that must go together: the signal to the screen,
        // and the neighbours' finish-transaction flag set to true as the mark of the pending
        // payment.
        QCOMPARE(asked.count(), asksCustomer ? 1 : 0);
        QCOMPARE(m_neighbours.callsStartingWith(QStringLiteral("setFinishTransaction")),
                 asksCustomer ? QStringList{QStringLiteral("setFinishTransaction true")} : QStringList());
        QCOMPARE(snacks.count(), warns ? 1 : 0);
        if (warns)
            QCOMPARE(snacks.first().first().value<Notifier::Snack>().text, QStringLiteral("Please select a product"));
    }

    // Back: from the open-orders list it only closes; otherwise home with the cart emptied, and a
    // cart with lines is only dropped when the cashier chooses to leave.
    void back_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<QVariant>("answer"); // the question's answer, none when not asked
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<int>("linesAfter");
        QTest::newRow("from the list") << true << true << QVariant() << QStringList{Routes::home} << 1;
        QTest::newRow("empty cart: home, nothing asked") << false << false << QVariant() << QStringList{Routes::home} << 0;
        // Mind the sense of the answer: false means leave and drops the cart, true means stay and
        // keeps both the page and its line.
        QTest::newRow("lines, leave") << false << true << QVariant(false) << QStringList{Routes::home} << 0;
        QTest::newRow("lines, stay") << false << true << QVariant(true) << QStringList{Routes::order} << 1;
    }
    void back()
    {
        QFETCH(bool, fromList);
        QFETCH(bool, withLine);
        QFETCH(QVariant, answer);
        QFETCH(QStringList, stack);
        QFETCH(int, linesAfter);
        // From the list the order screen lies over the list's screen; otherwise it is the first.
        if (fromList)
            Navigator::instance().clearAndPush(Routes::home);
        // From the list the stack is now home, order; otherwise it is just order. Both can end as
        // home alone, so the rows are told apart by the lines left: 1 when the page merely closes,
        // 0 when the cart is emptied.
        Navigator::instance().go(Routes::order, QVariantMap{{"from_sales_order_list", fromList}});
        if (withLine)
            cart()->items = {cart_fixture::line(1, std::nullopt, QStringLiteral("a"))};
        PortraitOrderActions actions;
        // Attached after the setup navigation, so that a count of 1 means the question itself and
        // not the order page.
        QSignalSpy dialogs(&Navigator::instance(), &Navigator::pagePushed);
        actions.back();
        if (answer.isValid()) {
            QTRY_COMPARE(dialogs.count(), 1);
            QVERIFY(dialogs.first().at(3).toBool());
            QCOMPARE(dialogs.first().at(1).toMap().value("title").toString(), QStringLiteral("You have unsaved changes."));
            // Closing the dialog with a value is how the cashier's answer reaches the waiting
            // back().
            Navigator::instance().close(answer);
        }
        QTRY_COMPARE(Navigator::instance().stackNames(), stack);
        QCOMPARE(cart()->items.size(), linesAfter);
        // Checked after the stack has settled, when a question would already have been counted.
        if (!answer.isValid())
            QCOMPARE(dialogs.count(), 0);
    }

    // The held-orders button: a cart with lines is confirmed first (cancel changes nothing); the
    // picked order opens the summary page and becomes the cart; no pick clears the loading state.
    void reopen_data()
    {
        QTest::addColumn<bool>("withLine");
        QTest::addColumn<QVariant>("confirm"); // the change question's answer, none: not asked
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QString>("cartItem");
        const QStringList summary{Routes::order, Routes::orderSummary};
        QTest::newRow("empty cart, picked") << false << QVariant() << true << summary << "h1";
        QTest::newRow("lines, change") << true << QVariant(true) << true << summary << "h1";
        QTest::newRow("lines, cancel") << true << QVariant(false) << false << QStringList{Routes::order} << "a";
        QTest::newRow("left without a pick") << false << QVariant() << false << QStringList{Routes::order} << "";
    }
    void reopen()
    {
        QFETCH(bool, withLine);
        QFETCH(QVariant, confirm);
        QFETCH(bool, pick);
        QFETCH(QStringList, stack);
        QFETCH(QString, cartItem);
        openOrder({}, withLine);
        // The confirmation is answered by the neighbours double, not by a dialog on the stack, so
        // the answer must be set before the button is pressed.
        if (confirm.isValid())
            m_neighbours.confirmAnswer = confirm.toBool();
        PortraitOrderActions actions;
        QSignalSpy pages(&Navigator::instance(), &Navigator::pagePushed);
        actions.redirectIntoCartTransaction();
        // The list opens when nothing had to be asked or when the change was confirmed; only the
        // "lines, cancel" row keeps it shut.
        const bool listOpens = !confirm.isValid() || confirm.toBool();
        if (listOpens) {
            QTRY_COMPARE(Navigator::instance().currentName(), Routes::cartInvoiceView);
            // The list page returns the order as a JSON variant map. An invalid QVariant stands
            // for leaving without a pick.
            Navigator::instance().close(pick ? QVariant(heldOrder().toJson().toVariantMap()) : QVariant());
        }
        QTRY_COMPARE(Navigator::instance().stackNames(), stack);
        QCOMPARE(m_neighbours.callsStartingWith(QStringLiteral("askConfirmChange")).size(), confirm.isValid() ? 1 : 0);
        // After a refusal no page at all may have been pushed, not even one that closed again,
        // which the stack comparison alone would not show.
        if (!listOpens)
            QVERIFY(pages.isEmpty());
        if (pick) {
            // Polled because the summary page can be on the stack before the order has been loaded
            // into the cart.
            QTRY_COMPARE(cart()->orderNumber, QStringLiteral("SO-9"));
            QCOMPARE(Navigator::instance().currentArgument().toMap(), (QVariantMap{{"from_sales_order_list", false}}));
        }
        QStringList items;
        for (const OrderItems &l : cart()->items)
            items << l.product->id;
        // Joined ids make the empty cart comparable too: it gives "", as in the row left without a
        // pick.
        QCOMPARE(items.join(','), cartItem);
    }

    // The engine is rebuilt from the order: top-level lines that are no rewards and child lines
    // that are, once per whole unit started; "by_product" promotions claimed again with the rewards
    // of the order's top-level reward lines, also when none of them matches (the chosen rewards
    // then stay those of the last promotion that matched).
    void reopenRebuildsPromotions()
    {
        Order order = heldOrder();
        // Traced per line: p with quantity 3 is added three times; addon is a child but no reward
        // and is skipped; gift is a child reward, added once; half with 1.5 rounds up to two; r is
        // a top-level reward, so it is not added but feeds the claims; zero adds nothing.
        order.lineItems = {heldLine(1, std::nullopt, QStringLiteral("p"), 3, false),
                           heldLine(2, 1, QStringLiteral("addon"), 3, false),
                           heldLine(3, 1, QStringLiteral("gift"), 1, true),
                           heldLine(4, std::nullopt, QStringLiteral("half"), 1.5, false),
                           heldLine(5, std::nullopt, QStringLiteral("r"), 1, true),
                           heldLine(6, std::nullopt, QStringLiteral("zero"), 0, false)};
        // The order's only top-level reward is r. bp1 offers x and r, so it is claimed with [r];
        // bp2 offers only y, matches nothing and is claimed with the [r] left from bp1. Swapping
        // the two would change the expected calls.
        order.usedPromos = {byProduct(QStringLiteral("bp1"), {QStringLiteral("x"), QStringLiteral("r")}),
                            byProduct(QStringLiteral("bp2"), {QStringLiteral("y")})};
        // A promotion of another type, present to show that it leads to no claim call.
        UsedPromo special;
        special.id = QStringLiteral("sp");
        special.promo.id = QStringLiteral("sp");
        special.promo.type = QStringLiteral("special");
        order.usedPromos.append(special);
        openOrder({}, false);
        PortraitOrderActions actions;
        waitTask(actions.loadPickedOrder(order));
        // The sequence matters as well as the content: the engine is cleared first, then filled in
        // line order, and promotions are claimed once the products are in.
        QCOMPARE(m_engine->calls, (QStringList{"clear", "add e-p/p", "add e-p/p", "add e-p/p", "add e-gift/gift",
                                               "add e-half/half", "add e-half/half", "claim bp1 [r]", "claim bp2 [r]"}));
        QCOMPARE(cart()->orderNumber, QStringLiteral("SO-9"));
    }

    // The end of a product's row and the custom-order sheet's height.
    void rowControl_data()
    {
        QTest::addColumn<int>("items");           // sellable items of the entry
        QTest::addColumn<QList<OrderItems>>("cart");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<int>("lines");
        using cart_fixture::line;
        // A line of a product outside the entry; its quantity of 5 must not show up in any result.
        const OrderItems other = line(9, std::nullopt, QStringLiteral("zz"), 5);
        QTest::newRow("no line") << 1 << QList<OrderItems>{other} << "none" << 0.0 << 0;
        QTest::newRow("one item, one line of 2") << 1 << QList<OrderItems>{line(1, std::nullopt, "i0", 2), other}
                                                 << "stepper" << 2.0 << 1;
        QTest::newRow("two items, one line") << 2 << QList<OrderItems>{line(1, std::nullopt, "i1", 1)} << "count" << 1.0 << 1;
        // With one sellable item and one top-level line the row would be a stepper; the child line
        // alone turns it into a count, and it is not itself counted in lines.
        QTest::newRow("component lines") << 1 << QList<OrderItems>{line(1, std::nullopt, "i0", 1), line(2, 1, "comp", 1)}
                                         << "count" << 1.0 << 1;
        QList<OrderItems> six;
        for (int i = 1; i <= 6; ++i)
            six << line(i, std::nullopt, i % 2 ? "i0" : "i1", 1);
        // The lines alternate between i1 and i0 and all six are counted, yet the quantity is 1, so
        // quantities are not summed.
        QTest::newRow("six lines") << 2 << six << "count" << 1.0 << 6;
        OrderItems reward = line(2, std::nullopt, "i0", 1);
        reward.isReward = true;
        // The reward adds to the line count but not to the quantity: 3 stays 3 rather than
        // becoming 4, and the row remains a stepper.
        QTest::newRow("a reward line counts") << 1 << QList<OrderItems>{line(1, std::nullopt, "i0", 3), reward}
                                              << "stepper" << 3.0 << 2;
    }
    void rowControl()
    {
        QFETCH(int, items);
        QFETCH(QList<OrderItems>, cart);
        QFETCH(QString, kind);
        QFETCH(double, quantity);
        QFETCH(int, lines);
        QJsonArray sellable;
        for (int i = 0; i < items; ++i)
            sellable.append(cart_fixture::itemJson(QStringLiteral("i%1").arg(i), 1000, QStringLiteral("e")));
        const PortraitProductList::RowControl c = PortraitProductList::rowControl(cart_fixture::entry("e", sellable), cart);
        QCOMPARE(c.kind, kind);
        QCOMPARE(c.quantity, quantity);
        QCOMPARE(c.lines, lines);
    }

    void panelHeight_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("height");
        QTest::newRow("1") << 1 << 200.0;
        // Four and six lines give the same height, so growth has stopped at 500 by the fourth
        // line.
        QTest::newRow("4") << 4 << 500.0;
        QTest::newRow("6") << 6 << 500.0;
    }
    void panelHeight()
    {
        QFETCH(int, lines);
        QFETCH(double, height);
        QCOMPARE(PortraitProductList::panelHeight(lines), height);
    }

    // Pressing the count of six lines: the product is the custom-order one, the panel 500 high.
    void countBoxOpensLines()
    {
        const Product tea = cart_fixture::single(QStringLiteral("t"), 1000);
        for (int i = 1; i <= 6; ++i)
            cart()->items << cart_fixture::line(i, std::nullopt, QStringLiteral("t"));
        PortraitProductList list;
        // One call has three effects checked here: it returns the height, stores it as the shared
        // panel's maximum and selects the product. The selected id is that of the catalog entry,
        // "e-t", not of the item "t" in the lines.
        QCOMPARE(list.openLinesOf(tea.toJson().toVariantMap()), 500.0);
        QCOMPARE(Container::instance().get<PanelGlobalController>().maxHeight(), 500.0);
        QCOMPARE(cart()->selectedProduct.id.value_or(QString()), QStringLiteral("e-t"));
    }

    // The sheet's lines: the entry's own top-level lines, named without the entry's name when its
    // first item has variants, with their add-ons and their unit prices together.
    void customLines()
    {
        QJsonObject large = cart_fixture::itemJson(QStringLiteral("tl"), 15000, QStringLiteral("tea"));
        large["name"] = QStringLiteral("Tea Large");
        large["variants"] = QJsonArray{QJsonObject{{"id", "v1"}, {"name", "Large"}}};
        Product tea = cart_fixture::entry(QStringLiteral("tea"), QJsonArray{large});
        tea.name = QStringLiteral("Tea");
        // Lines are matched to the entry through parentProductId, so the helper sets it; the
        // coffee line below carries another entry's id and must drop out.
        auto teaLine = [](qint64 number, const QString &name, double price) {
            OrderItems l = cart_fixture::line(number, std::nullopt, QStringLiteral("tl"), 1, price);
            l.product->name = name;
            l.parentProductId = QStringLiteral("tea");
            return l;
        };
        OrderItems sugar = cart_fixture::line(2, 1, QStringLiteral("s"), 1, 2000);
        sugar.product->name = QStringLiteral("Sugar");
        OrderItems ice = cart_fixture::line(3, 1, QStringLiteral("ice"), 1, 500);
        ice.product->name = QStringLiteral("Ice");
        OrderItems coffee = cart_fixture::line(5, std::nullopt, QStringLiteral("c"), 1, 9000);
        coffee.parentProductId = QStringLiteral("coffee");
        const QList<OrderItems> lines{teaLine(1, "Tea Large", 15000), sugar, ice, teaLine(4, "Tea Large Tea Large", 15000), coffee};

        const QList<PortraitProductList::CustomLine> rows = PortraitProductList::customLines(tea, lines);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QStringLiteral("Large"));
        QCOMPARE(rows[0].addOns, QStringLiteral("Sugar, Ice"));
        // 15000 for the tea plus 2000 for sugar and 500 for ice.
        QCOMPARE(rows[0].price, 17500.0);
        // The entry's name is removed wherever it occurs, not just at the start: "Tea Large Tea
        // Large" becomes "Large Large".
        QCOMPARE(rows[1].name, QStringLiteral("Large Large"));
        QCOMPARE(rows[1].addOns, QString());
        QCOMPARE(rows[1].price, 15000.0);

        // Without variants the name stays whole.
        Product plain = cart_fixture::entry(QStringLiteral("tea"),
                                            QJsonArray{cart_fixture::itemJson(QStringLiteral("tl"), 15000, QStringLiteral("tea"))});
        plain.name = QStringLiteral("Tea");
        QCOMPARE(PortraitProductList::customLines(plain, lines).first().name, QStringLiteral("Tea Large"));
    }

    // Edit: the line and its item go into the product menu, then the phone menu page opens for it.
    void editCustomLine()
    {
        Navigator::instance().clearAndPush(Routes::order);
        const Product tea = cart_fixture::single(QStringLiteral("t"), 1000);
        OrderItems line = cart_fixture::line(3, std::nullopt, QStringLiteral("t"), 2);
        line.parentProductId = tea.id.value_or(QString());
        cart()->items = {line};
        PortraitProductList list;
        // Must come before customLinesVariant(), which takes no product and works from the one
        // selected here.
        list.openLinesOf(tea.toJson().toVariantMap());
        const QVariantMap shown = list.customLinesVariant().first().toMap();
        // The row's own "line" map is passed back, as the sheet would do; line number 3 has to
        // survive that round trip to identify the line being edited.
        list.editCustomLine(shown.value("line").toMap());
        QCOMPARE(Navigator::instance().currentName(), Routes::menuProductPortrait);
        const QVariantMap argument = Navigator::instance().currentArgument().toMap();
        QCOMPARE(argument.value("isEditModal").toBool(), true);
        QCOMPARE(argument.value("product").toMap().value("id").toString(), QStringLiteral("e-t"));
        QCOMPARE(argument.value("orderItem").toMap().value("line_number").toInt(), 3);
        // Polled because the menu is filled after the page has opened; the menu items are checked
        // once this flag is set.
        QTRY_VERIFY(cart()->isEditAddons);
        QCOMPARE(cart()->menuItems.size(), 1);
        QCOMPARE(cart()->menuItems.first().product->id, QStringLiteral("t"));
    }

    // Pull to refresh: the first page is read again only after the master-data download.
    void refreshWaitsForTheDownload()
    {
        Preferences::instance()->setString(QStringLiteral("outlet"), QStringLiteral(R"({"id":"d1","name":"Pusat"})"));
        // Stays at -1 if the step never runs, so a skipped download cannot pass for one that saw
        // the old page.
        qsizetype shownDuringDownload = -1;
        // The single step replaces the real download and records how many products the cart holds
        // at that moment. It captures a local by reference, so the steps are cleared again at the
        // end of the test.
        Sync::setDownloadSteps({Sync::Step{QStringLiteral("units"), QStringLiteral("units"), [&]() -> QCoro::Task<> {
                                               shownDuringDownload = cart()->product.size();
                                               co_return;
                                           }}});
        cart()->product = {cart_fixture::single(QStringLiteral("old"), 1000)};
        PortraitOrderActions actions;
        waitTask(actions.refreshProducts());
        // Still the old page while the download ran.
        QCOMPARE(shownDuringDownload, qsizetype(1));
        // The empty store's first page.
        QCOMPARE(cart()->product.size(), 0);
        Sync::setDownloadSteps({});
        Preferences::instance()->remove(QStringLiteral("outlet"));
    }

    // A product without a name shows "-", and the feed's record keeps it.
    void missingNameBecomesDash()
    {
        Product nameless = cart_fixture::single(QStringLiteral("n"), 1000);
        nameless.name.reset();
        cart()->product = {nameless};
        PortraitProductList list;
        // Reading the entry has a side effect: the dash is written back to the cart's product
        // list, as the next check shows.
        QCOMPARE(list.entryAt(0).value("name").toString(), QStringLiteral("-"));
        QCOMPARE(cart()->product.first().name.value_or(QString()), QStringLiteral("-"));
    }
};

// Runs on a QCoreApplication without a GUI, which is why the tests inspect navigation and
// controller state instead of drawn pages.
QTEST_GUILESS_MAIN(TestPortraitActions)
#include "tst_portraitactions.moc"
