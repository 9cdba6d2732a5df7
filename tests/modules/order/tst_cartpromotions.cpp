// The cart and the promotion engine together, as the app wires them: the registered cart and engine,
// the live neighbours between them, catalogue and promotions in the local store, a manual clock and
// the stand-in back office for the quota, the uploads and the promotion download.
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"

#include "../product/promodoubles.h"
#include "cartfixture.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

using cart_fixture::Device;
using cart_fixture::pretend;

// Used twice: init() gives it to the signed-in user and parses the same text into the cart's
// outlet, so both sides agree on the outlet.
const QString kOutlet = QStringLiteral(R"({"id":"d1","name":"Pusat","code":"OUT1 Pusat","setting":{"dine_in":true}})");

// X 10 000, Y 5 000, Z 2 000, each the only item of its entry "e-<item>", and the package "pk"
// (item p9, 8 000) of one component c1; no taxes.
QList<Product> catalogue()
{
    // One package group whose catalog k1 holds the component c1. Its 3 000 is not added to a sale:
    // the package reward case expects 10 000 + 8 000 / 2 = 14 000, which counts just p9's price.
    const QJsonArray packages{QJsonObject{
        {"catalog", QJsonObject{{"id", "k1"}, {"products", QJsonArray{cart_fixture::itemJson("c1", 3000, "k1")}}}}}};
    return {cart_fixture::single(QStringLiteral("x"), 10000), cart_fixture::single(QStringLiteral("y"), 5000),
            cart_fixture::single(QStringLiteral("z"), 2000),
            cart_fixture::entry(QStringLiteral("pk"), QJsonArray{cart_fixture::itemJson("p9", 8000, "pk")}, packages)};
}

// Valid all day, every day, from 2020 to 2030, at every outlet.
ProductDiscount promotion(const QString &id, const QString &type)
{
    // The manual clock starts inside this range, so no promotion built here is turned down for its
    // date, even after a case moves the clock on.
    ProductDiscount p = promo::make(id, type);
    p.validDate = PeriodTime{QStringLiteral("2020-01-01"), QStringLiteral("2030-12-31")};
    return p;
}

// Needs `minimum` units of X and takes 10 percent off. It has no reward items, so the matching can
// be watched without a line being added to the cart.
ProductDiscount byQuantity(const QString &id, qint64 minimum)
{
    ProductDiscount p = promotion(id, QStringLiteral("by_quantity"));
    p.restrictedProducts = {promo::group({{QStringLiteral("x"), minimum}})};
    p.discount.type = QStringLiteral("rate");
    p.discount.rate = 10;
    return p;
}

// Needs `minimum` X; rewards the given items.
ProductDiscount byProduct(const QString &id, qint64 minimum, const QList<DiscountedProducts> &rewards)
{
    ProductDiscount p = promotion(id, QStringLiteral("by_product"));
    p.restrictedProducts = {promo::group({{QStringLiteral("x"), minimum}})};
    p.discountedProducts = rewards;
    return p;
}

// A promotion claimed on the payment screen. This helper sets no product group and no reward, just
// the discount itself.
ProductDiscount special(const QString &id, const QString &type, double value)
{
    ProductDiscount p = promotion(id, QStringLiteral("special"));
    // The value goes into one of two fields: "rate" fills the percentage, and any other type fills
    // the amount. The field not chosen keeps what promo::make() gave it.
    p.discount.type = type;
    (type == QLatin1String("rate") ? p.discount.rate : p.discount.amount) = value;
    return p;
}

using promo::idsOf;

// The cart lines as "number:item x quantity", a reward with "!name", a child with "^parent".
QStringList linesOf(const QList<OrderItems> &lines)
{
    QStringList out;
    for (const OrderItems &l : lines) {
        QString text = QStringLiteral("%1:%2x%3").arg(l.lineNumber.value_or(-1)).arg(l.product ? l.product->id : QString()).arg(l.quantity);
        if (l.parentLineNumber)
            text += QStringLiteral("^%1").arg(*l.parentLineNumber);
        if (l.isReward)
            text += QStringLiteral("!") + l.promoName;
        out << text;
    }
    return out;
}

// Gives the cart line each used promotion hangs on. A missing number becomes 0, which keeps it
// apart from the -1 that a payment-time claim carries and from real lines, which start at 1.
QList<qint64> usedLinesOf(const QList<UsedPromo> &used)
{
    QList<qint64> out;
    for (const UsedPromo &u : used)
        out << u.parentLineNumber.value_or(0);
    return out;
}

} // namespace

// Qt Test calls init() before and cleanup() after every data row, so each row gets its own
// controllers, store content and back office. The "_data" functions run outside that pair, when
// m_cart and m_engine are null, and must fill their tables from constants.
class TestCartPromotions : public QObject
{
    Q_OBJECT
private:
    // Holds the database files and is deleted with this object, which is after cleanupTestCase()
    // has closed the database.
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // The back office reads its time from here through the lambda passed in init(), so a case can
    // date a server change later by moving this value.
    QDateTime m_serverNow;
    // Time stands still between calls to advance(), so work the cart schedules waits until a case
    // lets it run.
    ManualClock m_clock{QDateTime(QDate(2026, 3, 5), QTime(14, 30))};
    RepositoryUploadCalls m_uploads;
    // Borrowed, not owned: both are fetched in init() after the container was reset and set to
    // null in cleanup() before the next reset, so no case keeps a controller of an earlier one.
    OrdersController *m_cart = nullptr;
    ProductDiscountController *m_engine = nullptr;

    // Looks an entry up by the id of its first item, not by its own id: "x" finds the entry "e-x".
    // An unknown item gives a default Product, and minus() takes the first item of the result, so
    // callers must name an item of the catalogue.
    Product entryOf(const QString &itemId) const
    {
        for (const Product &p : m_cart->product) {
            if (p.products.value(0).id == itemId)
                return p;
        }
        return {};
    }
    // A tile's plus and minus buttons: the cart's line, then the engine's matching list.
    void tap(const QString &itemId)
    {
        // The entry is copied once and handed to both controllers. Both calls are needed: the
        // first changes the cart line, while the second adds the unit to the list that phone and
        // tablet match promotions against.
        const Product entry = entryOf(itemId);
        waitTask(m_cart->plusItems(entry));
        waitTask(m_engine->addChooseProduct(entry));
    }
    void minus(const QString &itemId)
    {
        // The cart takes the item and the engine takes the whole entry. Leaving out the second
        // call would keep the unit in the matching list after the cart line has gone down.
        const Product entry = entryOf(itemId);
        waitTask(m_cart->minusItems(entry.products.first()));
        m_engine->removeChooseProduct(entry);
    }
    // Promotions into the local store, read by the engine as the panels do.
    void storePromotions(const QList<ProductDiscount> &promos)
    {
        // The rows must be stored before the engine reads them. Reading promotions also ends
        // running claims, so a case calls this before it claims anything.
        for (const ProductDiscount &p : promos)
            DBProvider::db().productDiscountAdd(p);
        waitTask(m_engine->getActiveDiscounts());
    }
    // Gives the engine's own reference, or an empty one when the promotion is not active. Cases
    // ask again for each claim, since a new read of the promotions can replace what an earlier
    // reference pointed to.
    PromoRef active(const QString &id) const
    {
        for (const PromoRef &p : m_engine->activePromos()) {
            if (p->id == id)
                return p;
        }
        return {};
    }
    // The pointer leads into the cart's list and is good until that list changes. Copy the line
    // first when the next step removes lines, as removingARewardLineUnclaimsItsOwnPromotion()
    // does. With several rewards under one promotion name, the first is returned.
    const OrderItems *rewardLine(const QString &promoName) const
    {
        for (const OrderItems &l : m_cart->items) {
            if (l.isReward && l.promoName == promoName)
                return &l;
        }
        return nullptr;
    }
    // Lets the cart's scheduled totals and any detached claim run.
    void settle()
    {
        // Moving the clock makes the scheduled work due, and the event loop then delivers what was
        // posted. Cases check line lists right after a task but call this before they check
        // m_cart->total following a change.
        m_clock.advance(500);
        QCoreApplication::processEvents();
    }

    // What the order list does to open a held order: a new order in the engine, the order's lines
    // into the cart, the matching list from its normal lines, then the claim of its "by_product"
    // promotions with the reward items its reward lines hold.
    void openHeldOrder(const Order &order)
    {
        // Claims and matched units of the previous sale must be gone before the order's own are
        // added, or they would count towards its promotions.
        m_engine->clear();
        waitTask(m_cart->setParamsIntoValueTransaction(order));
        QStringList rewardItems;
        for (const LineItems &line : order.lineItems) {
            // A component or add-on belongs to its parent line, whose entry already stands for it
            // in the matching list.
            if (line.parentLineNumber)
                continue;
            // A reward is no ordered unit. Its item is noted for the claim below and kept out of
            // the matching list, where it could help to meet a promotion's own condition.
            if (line.isReward) {
                rewardItems << line.product.id;
                continue;
            }
            Product entry = entryOf(line.product.id);
            // The matching list counts whole units, so a part counts as one: a quantity of 2.5
            // adds the entry three times.
            for (int i = 0; i < std::ceil(line.quantity); ++i)
                waitTask(m_engine->addChooseProduct(entry));
        }
        for (const UsedPromo &used : order.usedPromos) {
            if (used.promo.type != QLatin1String("by_product"))
                continue;
            // A promotion may offer several rewards. Those whose item is found among the order's
            // reward lines are handed to the engine as the chosen ones, so the claim repeats the
            // choice the order was saved with.
            for (const DiscountedProducts &reward : used.promo.discountedProducts) {
                if (!rewardItems.contains(reward.product.id.value_or(QString())))
                    continue;
                m_engine->setRewardPromoId(used.promo.id);
                m_engine->chosenRewards().append(reward);
            }
            // The claim uses a copy of the promotion as saved in the order, not the engine's
            // active one. The call isn't awaited, so its effect shows after the settling below.
            m_engine->claimPromoDebounce(std::make_shared<ProductDiscount>(used.promo));
        }
        // The first pass lets the delayed claim run, and the second lets the totals run which that
        // claim schedules in turn.
        settle();
        settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before anything here asks for DBProvider::db(), so the store is opened in the
        // temporary folder.
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
        // init() navigates to the home and order routes, so they must be known by then. The
        // payment route is registered with them for the cart.
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/order"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(OrdersController::paymentRoute, QUrl(QStringLiteral("qrc:/none.qml")));
        // Must come before the first OrdersController::to() in init(), so that the cart starts
        // with the live neighbours that tie it to the engine.
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
        // The "download" row of aReloadEndsTheClaimsAndTheirLines() relies on this: there the sync
        // alone, with no getActiveDiscounts() after it, has to end the claims.
        ProductDiscountController::attachDownloads();
        // The lambda is a coroutine and captures nothing, so it leaves no captured value behind
        // that could be gone when the task resumes.
        m_uploads.setReachability([]() -> QCoro::Task<bool> { co_return true; });
    }
    void cleanupTestCase()
    {
        // The controllers go first, while the clock, the upload calls and the neighbours they may
        // use are still installed. The globals are cleared next because m_clock and m_uploads are
        // members of this object and would otherwise be left dangling.
        Container::instance().reset();
        Upload::setCalls(nullptr);
        OrdersController::setStartNeighbours(nullptr);
        Clock::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    void init()
    {
        // Put back for every row, because the download case moves it forward.
        m_serverNow = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        SignedInOffice::User user;
        user.outlet = kOutlet;
        // The office starts with empty collections; a case that needs a promotion on the server
        // inserts it itself. The lambda reads m_serverNow at each call, so later changes to it
        // take effect.
        QVERIFY(m_office.start(QJsonObject{{"promos", QJsonArray{}}, {"orders", QJsonArray{}}}, user,
                               [this] { return m_serverNow; }));
        Preferences::instance()->setString(QStringLiteral("store_profiles"), QStringLiteral(R"({"id":"sp-9"})"));
        Container::instance().reset();
        // The store is emptied before the catalogue goes in. The orders are deleted by a statement
        // of their own, and aHeldOrderKeepsItsRewardOnce() depends on that when it expects exactly
        // one stored order.
        DBProvider::db().deleteAll(true);
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM orders"));
        DBProvider::db().productAddAll(catalogue());
        Upload::setCalls(&m_uploads);
        m_clock.advance(60000); // nothing left over from the previous case
        // Tablet is the default for cases without a device column. The others call pretend() again
        // before their first tap.
        pretend(Device::tablet);
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        m_cart = OrdersController::to();
        m_engine = ProductDiscountController::to();
        // Both controllers must share one cart, or claims would land in a cart the case doesn't
        // look at. The cast brings the two pointers to the same base type for the comparison.
        QCOMPARE(m_engine->cart(), static_cast<PromoCart *>(m_cart));
        m_cart->outlet = Outlet::fromJson(QJsonDocument::fromJson(kOutlet.toUtf8()).object());
        // Loads the catalogue stored above into m_cart->product, which entryOf() searches. The
        // size check stops a case here if the four entries did not arrive.
        waitTask(m_cart->get());
        QCOMPARE(m_cart->product.size(), 4);
        m_engine->clear();
    }
    void cleanup()
    {
        // An upload walk outliving its case would find the next case's container.
        QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000);
        m_engine = nullptr;
        m_cart = nullptr;
        Container::instance().reset();
    }

    // ---------------------------------------------------------------- matching from the cart

    void tapsMakeAQuantityPromotionEligible_data()
    {
        // The device travels through the table as an int and is cast back in the case.
        QTest::addColumn<int>("device");
        QTest::newRow("phone: the tiles' matching list") << int(Device::phone);
        QTest::newRow("tablet: the tiles' matching list") << int(Device::tablet);
        QTest::newRow("desktop: the cart lines") << int(Device::desktop);
    }
    void tapsMakeAQuantityPromotionEligible()
    {
        QFETCH(int, device);
        pretend(Device(device));
        if (Device(device) == Device::desktop)
            m_cart->grid(); // the grid's blank row: a second tap raises the line
        // With a minimum of 2, the first tap shows the difference between the two lists: X is part
        // of the promotion, so it is matched, but one unit is too few to be eligible. The second
        // tap makes it eligible, and taking one away ends that again.
        storePromotions({byQuantity(QStringLiteral("q"), 2)});
        tap(QStringLiteral("x"));
        QCOMPARE(idsOf(m_engine->matchedPromos()), QStringList{"q"});
        QCOMPARE(idsOf(m_engine->eligiblePromos()), QStringList{});
        tap(QStringLiteral("x"));
        QCOMPARE(linesOf(m_cart->items), QStringList{"1:xx2"});
        QCOMPARE(idsOf(m_engine->eligiblePromos()), QStringList{"q"});
        minus(QStringLiteral("x"));
        QCOMPARE(linesOf(m_cart->items), QStringList{"1:xx1"});
        QCOMPARE(idsOf(m_engine->eligiblePromos()), QStringList{});
    }

    // ---------------------------------------------------------------- reward lines

    void aClaimedRewardIsALineOfTheCart_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("required");   // units of X the promotion needs (all tapped)
        QTest::addColumn<QString>("rewardItem");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("value");
        // What the reward line must carry after the claim. Rate and amount are both filled in,
        // whichever of the two the promotion was defined by.
        QTest::addColumn<double>("lineRate");
        QTest::addColumn<double>("lineAmount");
        QTest::addColumn<double>("totalWithReward");
        // X costs 10 000 and Y 5 000. Half off Y is 2 500, so the total is 10 000 + 5 000 - 2 500
        // = 12 500.
        QTest::newRow("tablet: half off one Y") << int(Device::tablet) << 1 << "y" << "rate" << 50 << 50.0 << 2500.0 << 12500.0;
        QTest::newRow("desktop: half off one Y") << int(Device::desktop) << 1 << "y" << "rate" << 50 << 50.0 << 2500.0 << 12500.0;
        // The reward line is no ordered unit: it does not replace the count of the X bought.
        QTest::newRow("desktop: two X bring a free X") << int(Device::desktop) << 2 << "x" << "rate" << 100 << 100.0 << 10000.0 << 20000.0;
        // Two X cost 20 000. The third adds 10 000 and takes the same off, so the total stays at
        // 20 000.
        QTest::newRow("tablet: two X bring a free X") << int(Device::tablet) << 2 << "x" << "rate" << 100 << 100.0 << 10000.0 << 20000.0;
        // The line cap: no more off than the line is worth.
        QTest::newRow("tablet: an amount above Y's price") << int(Device::tablet) << 1 << "y" << "amount" << 8000 << 100.0 << 5000.0 << 10000.0;
    }
    void aClaimedRewardIsALineOfTheCart()
    {
        QFETCH(int, device);
        QFETCH(int, required);
        QFETCH(QString, rewardItem);
        QFETCH(QString, type);
        QFETCH(int, value);
        QFETCH(double, lineRate);
        QFETCH(double, lineAmount);
        QFETCH(double, totalWithReward);
        pretend(Device(device));
        if (Device(device) == Device::desktop)
            m_cart->grid();
        storePromotions({byProduct(QStringLiteral("bp"), required, {promo::reward(rewardItem, 1, type, value)})});
        // Taps exactly as many X as the promotion needs, so its condition is just met and the
        // reward doesn't come from spare units.
        for (int i = 0; i < required; ++i)
            tap(QStringLiteral("x"));
        settle();
        const double before = m_cart->total;
        QCOMPARE(before, 10000.0 * required);

        waitTask(m_engine->claimPromo(active(QStringLiteral("bp"))));
        QCoreApplication::processEvents();
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"bp"});
        QCOMPARE(usedLinesOf(m_cart->usedPromos), QList<qint64>{1});
        const OrderItems *reward = rewardLine(QStringLiteral("Promo bp"));
        QVERIFY(reward);
        QCOMPARE(reward->product->id, rewardItem);
        QVERIFY(!reward->parentLineNumber);
        QCOMPARE(reward->quantity, 1.0);
        QCOMPARE(reward->lineNumber, std::optional<qint64>(2));
        // The type stays as defined even when the value is capped. For 8 000 off a 5 000 item the
        // line keeps "amount", with 5 000 as the amount and 100 as the rate.
        QCOMPARE(reward->discount.type, type);
        QCOMPARE(reward->discount.rate, lineRate);
        QCOMPARE(reward->discount.amount, lineAmount);
        // The normal line stays the one a tap raises.
        QCOMPARE(m_cart->items.first().quantity, double(required));
        QVERIFY(!m_cart->items.first().isReward);
        // The claim has to survive the recompute its own reward line causes, which is why the
        // claimed list is checked a second time afterwards.
        settle();
        QCOMPARE(m_cart->total, totalWithReward);
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"bp"});

        // Claimed again: unclaimed, the reward line gone, the totals without it.
        waitTask(m_engine->claimPromo(active(QStringLiteral("bp"))));
        QVERIFY(m_engine->claimedPromos().isEmpty());
        QVERIFY(m_cart->usedPromos.isEmpty());
        QCOMPARE(linesOf(m_cart->items), QStringList{QStringLiteral("1:xx%1").arg(required)});
        settle();
        QCOMPARE(m_cart->total, before);
    }

    void aRewardBehindAQuotaNeedsTheServersYes_data()
    {
        QTest::addColumn<double>("remaining");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("two left") << 2.0 << true << true;
        QTest::newRow("used up") << 0.0 << true << false;
        QTest::newRow("the connection cut") << 2.0 << false << false;
    }
    void aRewardBehindAQuotaNeedsTheServersYes()
    {
        QFETCH(double, remaining);
        QFETCH(bool, online);
        QFETCH(bool, claimed);
        ProductDiscount bp = byProduct(QStringLiteral("bp"), 1, {promo::reward(QStringLiteral("y"), 1, "rate", 50)});
        // An allocation puts the promotion behind a quota. The remaining number is set just on the
        // server's copy, so the outcome depends on the answer to the claim's question and not on
        // the local store.
        bp.quota.allocation = 5;
        ProductDiscount onServer = bp;
        onServer.quota.remaining = remaining;
        m_office->insert(SignedInOffice::kSlug, QStringLiteral("promos"), onServer.toJson());
        storePromotions({bp});
        tap(QStringLiteral("x"));
        if (!online) {
            Fault cut;
            cut.times = -1;
            cut.drop = Fault::DropBeforeHandling;
            // Added after the promotion was stored and read, and limited to requests below
            // "/promos/", so it hits the quota question and nothing the setup needed.
            m_office->addFault(QStringLiteral("GET"), QStringLiteral("/promos/.*"), cut);
        }
        waitTask(m_engine->claimPromo(active(QStringLiteral("bp"))));
        // A quota that is used up and a request that gets no answer end alike: no claim, no reward
        // line, no used promotion and a total of 10 000. Granted, the half-price Y brings it to 12
        // 500.
        QCOMPARE(idsOf(m_engine->claimedPromos()), claimed ? QStringList{"bp"} : QStringList{});
        QCOMPARE(linesOf(m_cart->items), (claimed ? QStringList{"1:xx1", "2:yx1!Promo bp"} : QStringList{"1:xx1"}));
        QCOMPARE(usedLinesOf(m_cart->usedPromos), claimed ? QList<qint64>{1} : QList<qint64>{});
        settle();
        QCOMPARE(m_cart->total, claimed ? 12500.0 : 10000.0);
        // Must be off again in all three rows, including the one where the request failed.
        QVERIFY(!m_engine->isCheckingQuota());
    }

    void removingARewardLineUnclaimsItsOwnPromotion_data()
    {
        QTest::addColumn<QString>("bRewards"); // the item B rewards (A rewards Y)
        QTest::addColumn<QString>("removed");  // the promotion whose reward line is removed
        QTest::newRow("B rewards Z, A's line removed") << "z" << "a";
        QTest::newRow("B rewards Z, B's line removed") << "z" << "b";
        // With the same item on both reward lines, the item can't tell whose line was removed; the
        // promotion on the line has to.
        QTest::newRow("both reward Y, B's line removed") << "y" << "b";
    }
    void removingARewardLineUnclaimsItsOwnPromotion()
    {
        QFETCH(QString, bRewards);
        QFETCH(QString, removed);
        storePromotions({byProduct(QStringLiteral("a"), 1, {promo::reward(QStringLiteral("y"), 1, "rate", 50)}),
                         byProduct(QStringLiteral("b"), 1, {promo::reward(bRewards, 1, "rate", 50)})});
        tap(QStringLiteral("x"));
        waitTask(m_engine->claimPromo(active(QStringLiteral("a"))));
        waitTask(m_engine->claimPromo(active(QStringLiteral("b"))));
        QCOMPARE(linesOf(m_cart->items),
                 (QStringList{"1:xx1", "2:yx1!Promo a", QStringLiteral("3:%1x1!Promo b").arg(bRewards)}));

        const QString kept = removed == QLatin1String("a") ? QStringLiteral("b") : QStringLiteral("a");
        // A copy, because removePerItems() changes the list that the pointer leads into.
        const OrderItems line = *rewardLine(QStringLiteral("Promo ") + removed);
        waitTask(m_cart->removePerItems(line));
        QCoreApplication::processEvents();
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{kept});
        QCOMPARE(m_cart->usedPromos.size(), 1);
        QCOMPARE(m_cart->usedPromos.first().promo.id, kept);
        QVERIFY(!rewardLine(QStringLiteral("Promo ") + removed));
        QVERIFY(rewardLine(QStringLiteral("Promo ") + kept));
        QCOMPARE(m_cart->items.size(), 2);
        QCOMPARE(m_cart->items.first().product->id, QString("x"));
        // The X unit stays in the matching list. Reward items were not counted there, so removing
        // one must not take a unit out.
        QCOMPARE(m_engine->chosenProducts().size(), 1);
    }

    void aPackageRewardLeavesWithItsComponents()
    {
        storePromotions({byProduct(QStringLiteral("bp"), 1, {promo::reward(QStringLiteral("p9"), 1, "rate", 50)})});
        tap(QStringLiteral("x"));
        waitTask(m_engine->claimPromo(active(QStringLiteral("bp"))));
        QCOMPARE(linesOf(m_cart->items), (QStringList{"1:xx1", "2:p9x1!Promo bp", "3:c1x1^2"}));
        settle();
        // X at 10 000 plus half of the package's 8 000.
        QCOMPARE(m_cart->total, 14000.0);
        waitTask(m_engine->claimPromo(active(QStringLiteral("bp"))));
        QCOMPARE(linesOf(m_cart->items), QStringList{"1:xx1"});
        settle();
        QCOMPARE(m_cart->total, 10000.0);
    }

    void removingANormalLineDropsItsUnitsAndChildren()
    {
        storePromotions({byProduct(QStringLiteral("bp"), 1, {promo::reward(QStringLiteral("y"), 1, "rate", 50)})});
        tap(QStringLiteral("x"));
        tap(QStringLiteral("z"));
        // The menu typed 2.5 on the X line: three units in the matching list.
        const Product x = entryOf(QStringLiteral("x"));
        // The quantity is set on the line directly, so the engine has to be told separately; the
        // cart line alone would leave its matching list at one unit.
        m_cart->items[0].quantity = 2.5;
        m_engine->updateManyChoosedProduct(2.5, x);
        // An add-on of the X line.
        OrderItems addon = cart_fixture::line(3, 1, QStringLiteral("z"), 2.5, 2000);
        m_cart->items.append(addon);
        waitTask(m_engine->claimPromo(active(QStringLiteral("bp"))));
        QCOMPARE(linesOf(m_cart->items), (QStringList{"1:xx2.5", "2:zx1", "3:zx2.5^1", "4:yx1!Promo bp"}));
        // Three units for the 2.5 X and one for the tapped Z. Neither the add-on nor the reward is
        // counted.
        QCOMPARE(m_engine->chosenProducts().size(), 4);

        waitTask(m_cart->removePerItems(m_cart->items.first()));
        QCoreApplication::processEvents();
        // All three X units have to go with their line. If one stayed, the promotion's minimum of
        // 1 would still be met and the reward would wrongly remain.
        QCOMPARE(m_engine->chosenProducts().size(), 1);
        QCOMPARE(m_engine->chosenProducts().first().id, std::optional<QString>(QStringLiteral("e-z")));
        // Without X the reward's group is no longer met: the engine takes its line out too.
        QVERIFY(m_engine->claimedPromos().isEmpty());
        // The remaining line keeps its number 2; lines are not renumbered after a removal. The
        // add-on has gone too, although it holds the same item as the line that stays.
        QCOMPARE(linesOf(m_cart->items), QStringList{"2:zx1"});
        settle();
        QCOMPARE(m_cart->total, 2000.0);
    }

    // A desktop row removed from the grid takes its units out of the matching: a reward whose
    // group is no longer met goes with its line.
    void removingADesktopRowEndsARewardItsUnitsMet()
    {
        pretend(Device::desktop);
        // The grid is fetched before the taps, so its rows are there to follow the cart from the
        // first line on.
        CartGridModel *rows = m_cart->grid();
        storePromotions({byProduct(QStringLiteral("bp"), 1, {promo::reward(QStringLiteral("y"), 1, "rate", 50)})});
        tap(QStringLiteral("x"));
        tap(QStringLiteral("z"));
        waitTask(m_engine->claimPromo(active(QStringLiteral("bp"))));
        QCOMPARE(linesOf(m_cart->items), (QStringList{"1:xx1", "2:zx1", "3:yx1!Promo bp"}));
        // removeListItemDesktop() takes no argument and works on the grid's current row, so the
        // row must be chosen first. The check after it makes sure that row 0 really is the X line.
        rows->setCurrent(0, QStringLiteral("qty"));
        QCOMPARE(rows->lineNumberAt(0), std::optional<qint64>(1));

        m_cart->removeListItemDesktop();
        QCoreApplication::processEvents();
        QVERIFY(m_engine->claimedPromos().isEmpty());
        QCOMPARE(linesOf(m_cart->items), QStringList{"2:zx1"});
        settle();
        QCOMPARE(m_cart->total, 2000.0);
    }

    // ---------------------------------------------------------------- the payment-time promotion

    void aPaymentClaimAndTheNextRecompute_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("claimedTotal");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("repricedTotal");
        // Two X make 20 000, less 10 percent is 18 000. One Z raises the full total to 22 000, and
        // 10 percent off that gives 19 800.
        QTest::newRow("rate 10") << "rate" << 10.0 << 18000.0 << "10.0" << 19800.0;
        // 25 000 is more than both 20 000 and 22 000, so the total stops at 0 each time instead of
        // going negative.
        QTest::newRow("an amount above the total") << "amount" << 25000.0 << 0.0 << "25000" << 0.0;
    }
    void aPaymentClaimAndTheNextRecompute()
    {
        QFETCH(QString, type);
        QFETCH(double, value);
        QFETCH(double, claimedTotal);
        QFETCH(QString, text);
        QFETCH(double, repricedTotal);
        // Lives on this function's stack while the engine holds a pointer to it, hence the
        // setCheckout(nullptr) at the end.
        FakePromoCheckout checkout;
        m_engine->setCheckout(&checkout);
        storePromotions({special(QStringLiteral("s"), type, value)});
        tap(QStringLiteral("x"));
        tap(QStringLiteral("x"));
        settle();
        QCOMPARE(m_cart->total, 20000.0);
        // The payment screen opens.
        m_engine->setSavedTotal(m_cart->total);
        waitTask(m_engine->claimPromoPayment(active(QStringLiteral("s"))));
        QCOMPARE(m_cart->total, claimedTotal);
        QCOMPARE(checkout.total, claimedTotal);
        QCOMPARE(checkout.totalBeforeDiscount, 20000.0);
        QCOMPARE(checkout.discount, text);
        QCOMPARE(checkout.recalculations, 1);
        // A payment claim applies to the whole sale, so it carries -1 instead of the number of a
        // cart line.
        QCOMPARE(usedLinesOf(m_cart->usedPromos), QList<qint64>{-1});

        // The cart's next recompute prices the claim again over the new lines, for the checkout too.
        tap(QStringLiteral("z"));
        settle();
        QCOMPARE(m_cart->total, repricedTotal);
        // The saved total is the one before the discount. Had it been taken from the discounted
        // total, each recompute would take the 10 percent off again.
        QCOMPARE(m_engine->savedTotal(), 22000.0);
        QCOMPARE(usedLinesOf(m_cart->usedPromos), QList<qint64>{-1});
        QCOMPARE(checkout.total, repricedTotal);
        QCOMPARE(m_engine->claimedPaymentPromo(), active(QStringLiteral("s")));
        m_engine->setCheckout(nullptr);
    }

    // ---------------------------------------------------------------- held orders

    void aHeldOrderKeepsItsRewardOnce_data()
    {
        QTest::addColumn<int>("device");
        QTest::newRow("tablet") << int(Device::tablet);
        QTest::newRow("desktop") << int(Device::desktop);
    }
    void aHeldOrderKeepsItsRewardOnce()
    {
        QFETCH(int, device);
        pretend(Device(device));
        storePromotions({byProduct(QStringLiteral("bp"), 1, {promo::reward(QStringLiteral("y"), 1, "rate", 50)})});
        tap(QStringLiteral("x"));
        waitTask(m_engine->claimPromo(active(QStringLiteral("bp"))));
        settle();
        // 10 000 for X and 2 500 for the half-price Y. The same sum is expected after reopening; a
        // second reward line would make it 15 000.
        QCOMPARE(m_cart->total, 12500.0);
        Contact budi;
        budi.id = QStringLiteral("c1");
        budi.name = QStringLiteral("Budi");
        // Chosen before saving, so that the stored order carries the customer and reopening it can
        // choose the same one again.
        ContactsController::to()->chooseCustomer(budi);
        QVERIFY(waitTask(m_cart->saveTransaction()));
        QVERIFY(m_cart->items.isEmpty());
        // The sale is over: its customer is no longer chosen.
        const std::optional<Contact> after = ContactsController::to()->choosedCustomer();
        QVERIFY(!after || after->id != budi.id);
        // Starts the engine afresh between the two sales, so the claim seen later can come just
        // from the reopened order.
        m_engine->clear();
        QVERIFY(m_cart->usedPromos.isEmpty());

        const QList<Order> stored = DBProvider::db().getLocalOrderInvoice(QueryParam{});
        QCOMPARE(stored.size(), 1);
        const Order order = stored.first();
        // The reward is stored as an ordinary line with its flag, so reopening brings it back into
        // the cart before the promotion is claimed again.
        QCOMPARE(order.lineItems.size(), 2);
        QVERIFY(order.lineItems.at(1).isReward);
        QCOMPARE(usedLinesOf(order.usedPromos), QList<qint64>{1});

        openHeldOrder(order);
        // The claim must take over the reward line that came with the order. Adding its own would
        // show up here as a third line.
        QCOMPARE(linesOf(m_cart->items), (QStringList{"1:xx1", "2:yx1!Promo bp"}));
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"bp"});
        QCOMPARE(usedLinesOf(m_cart->usedPromos), QList<qint64>{1});
        settle();
        QCOMPARE(m_cart->total, 12500.0);
        // The order's customer is the sale's again.
        QCOMPARE(order.customer.id, budi.id);
        QVERIFY(ContactsController::to()->choosedCustomer());
        QCOMPARE(ContactsController::to()->choosedCustomer()->id, budi.id);
    }

    // ---------------------------------------------------------------- new promotions read

    void aReloadEndsTheClaimsAndTheirLines_data()
    {
        QTest::addColumn<QString>("through");
        QTest::newRow("the panels read the local store again") << "reload";
        QTest::newRow("the download brings a change of the promotion") << "download";
    }
    void aReloadEndsTheClaimsAndTheirLines()
    {
        QFETCH(QString, through);
        const ProductDiscount bp = byProduct(QStringLiteral("bp"), 1, {promo::reward(QStringLiteral("y"), 1, "rate", 50)});
        QJsonObject onServer = bp.toJson();
        // The time fields of the local object are taken out, so they are not part of the record
        // given to the office.
        onServer.remove(QStringLiteral("created"));
        onServer.remove(QStringLiteral("updated"));
        onServer.remove(QStringLiteral("deleted"));
        m_office->insert(SignedInOffice::kSlug, QStringLiteral("promos"), onServer);
        // The promotion arrives by download here, not through storePromotions(), so that the later
        // change is a second download of a record already known.
        waitTask(Sync::runSet(QStringLiteral("promos")));
        waitTask(m_engine->getActiveDiscounts());
        tap(QStringLiteral("x"));
        waitTask(m_engine->claimPromo(active(QStringLiteral("bp"))));
        QVERIFY(rewardLine(QStringLiteral("Promo bp")));

        if (through == QLatin1String("reload")) {
            waitTask(m_engine->getActiveDiscounts());
        } else {
            // Dates the change a minute after the first download, so the next sync can tell it
            // from what it already has.
            m_serverNow = m_serverNow.addSecs(60);
            m_office->update(SignedInOffice::kSlug, QStringLiteral("promos"), QStringLiteral("bp"),
                             QJsonObject{{"name", "Promo bp renamed"}});
            waitTask(Sync::runSet(QStringLiteral("promos")));
        }
        QCoreApplication::processEvents();
        // Both ways must end the same: claim, used promotion and reward line go together, and the
        // bought X stays.
        QVERIFY(m_engine->claimedPromos().isEmpty());
        QVERIFY(m_cart->usedPromos.isEmpty());
        QCOMPARE(linesOf(m_cart->items), QStringList{"1:xx1"});

        // The promotion as now read is claimed afresh, its line named as it is now.
        const PromoRef now = active(QStringLiteral("bp"));
        waitTask(m_engine->claimPromo(now));
        QCOMPARE(linesOf(m_cart->items), (QStringList{"1:xx1", QStringLiteral("2:yx1!") + now->name}));
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"bp"});
        settle();
        QCOMPARE(m_cart->total, 12500.0);
    }
};

// Supplies main() with the application object that the event processing and waiting above need. As
// the class with Q_OBJECT is defined in a .cpp file, its generated moc code is included below it;
// without that the program would not link.
QTEST_MAIN(TestCartPromotions)
#include "tst_cartpromotions.moc"
