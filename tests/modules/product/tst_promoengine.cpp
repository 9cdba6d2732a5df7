// The promotion engine's matching: validity by period, weekday and outlet, the required groups
// counted from the cart lines (desktop) or the chosen entries (tablets), the kinds, the matching
// list's operations, the quota check against the stand-in back office and the local read.
#include "modules/product/controllers/productdiscountcontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "promodoubles.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace promo;

namespace {
// "1010000": the flags Monday to Sunday.
PeriodDay daysOf(const QString &mask)
{
    // The mask needs seven characters, because at() must not be given an index past the end. Any
    // character other than 1 leaves its day off: "0000010" sets Saturday alone.
    PeriodDay d;
    d.monday = mask.at(0) == u'1';
    d.tuesday = mask.at(1) == u'1';
    d.wednesday = mask.at(2) == u'1';
    d.thursday = mask.at(3) == u'1';
    d.friday = mask.at(4) == u'1';
    d.saturday = mask.at(5) == u'1';
    d.sunday = mask.at(6) == u'1';
    return d;
}

// Turns a data row's text into chosen entries, one for each id: "x,x" gives two entries, not one
// with a quantity of 2. Empty parts are skipped, so "" gives no entry instead of one with an empty
// id.
QList<Product> entriesOf(const QString &itemIds)
{
    QList<Product> out;
    for (const QString &id : itemIds.split(u',', Qt::SkipEmptyParts))
        out << single(id);
    return out;
}
} // namespace

// The tests share one database folder and one clock, which init puts back to the same start. Most
// of them set the active list, make the engine match again and compare the ids on its matched and
// eligible lists.
class TestPromoEngine : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock{QDateTime(QDate(2024, 1, 15), QTime(12, 0))};
    FakePromoCart m_cart;
    ProductDiscountController *m_engine = nullptr;

    // Writes the outlet to the preferences as JSON text. The engine does not notice by itself; the
    // outlets test shows that it takes clear() to read it.
    void useOutlet(const QString &id)
    {
        Preferences::instance()->setString(QStringLiteral("outlet"), QString::fromUtf8(QJsonDocument(outlet(id)).toJson()));
    }
    // Replaces the whole active list. Each promotion is copied into a record of its own, so later
    // changes to the test's variable do not reach the engine. Tests that look at the matches
    // afterwards first clear, feed entries, change units or read the database.
    void setActive(const QList<ProductDiscount> &promos)
    {
        QList<PromoRef> refs;
        for (const ProductDiscount &p : promos)
            refs << std::make_shared<ProductDiscount>(p);
        m_engine->setActivePromos(refs);
    }
    // Adds the entries one at a time and waits for each, as addChooseProduct is a coroutine. An
    // empty list makes no call at all, so it does not start a matching either.
    void feed(const QList<Product> &entries)
    {
        for (const Product &e : entries)
            waitTask(m_engine->addChooseProduct(e));
    }
    // Points the API setting at a local port where no server is expected, so requests fail. The
    // reload is needed for the changed setting to take effect.
    void goOffline()
    {
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), QStringLiteral("http://127.0.0.1:9/api/v2"));
        Config::reload();
    }
    // Counts only paths beginning with /promos, so that other requests to the office do not
    // matter.
    int promoRequests() const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += r.path.startsWith(QLatin1String("/promos")) ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        // Both routes are needed, because one test moves to the payment screen.
        startRun(m_clock, {QStringLiteral("/order"), QStringLiteral("/payment")});
    }
    void cleanupTestCase() { endRun(); }

    void init()
    {
        QVERIFY(m_office.start(QJsonObject{{"promos", QJsonArray{}}}));
        // The folder stays the same for the whole run, so records left by an earlier test have to
        // be deleted here.
        DBProvider::db().deleteAll(true);
        // The validity rows move the clock. Every other test relies on this moment, noon on a
        // Monday.
        m_clock.setNow(QDateTime(QDate(2024, 1, 15), QTime(12, 0)));
        // Tablet counting is the starting point; the desktop test overrides it after init.
        PlatformType::setOsOverride(Os::android);
        Navigator::instance().reset();
        Navigator::instance().go(QStringLiteral("/order"));
        m_cart = FakePromoCart{};
        m_engine = ProductDiscountController::to();
        m_engine->setCart(&m_cart);
    }

    // --- validity

    void validity_data()
    {
        QTest::addColumn<QString>("dates");
        QTest::addColumn<QString>("times");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("days");
        QTest::addColumn<bool>("matches");
        // Dates and times are written as start|end and combine into one period, here from 1
        // January 08:00:00 to 31 January 17:00:00.
        const QString jan = QStringLiteral("2024-01-01|2024-01-31");
        const QString hours = QStringLiteral("08:00:00|17:00:00");
        // One continuous period, not a daily window of hours.
        QTest::newRow("inside the period, after the daily hours") << jan << hours << QDateTime(QDate(2024, 1, 15), QTime(20, 0)) << "1111111" << true;
        // The start itself is outside: 08:00:00 does not match, 08:00:01 in the next row does.
        QTest::newRow("exactly the start") << jan << hours << QDateTime(QDate(2024, 1, 1), QTime(8, 0)) << "1111111" << false;
        QTest::newRow("a second after the start") << jan << hours << QDateTime(QDate(2024, 1, 1), QTime(8, 0, 1)) << "1111111" << true;
        // The end is excluded as well, so 17:00:00 on the last day is already too late.
        QTest::newRow("exactly the end") << jan << hours << QDateTime(QDate(2024, 1, 31), QTime(17, 0)) << "1111111" << false;
        QTest::newRow("after the end") << jan << hours << QDateTime(QDate(2024, 2, 1), QTime(9, 0)) << "1111111" << false;
        // 15 January 2024 is a Monday.
        QTest::newRow("Monday 1 on a Monday") << jan << hours << QDateTime(QDate(2024, 1, 15), QTime(12, 0)) << "1000000" << true;
        QTest::newRow("Monday 1 on a Tuesday") << jan << hours << QDateTime(QDate(2024, 1, 16), QTime(12, 0)) << "1000000" << false;
        QTest::newRow("Wednesday 3") << jan << hours << QDateTime(QDate(2024, 1, 17), QTime(12, 0)) << "0010000" << true;
        QTest::newRow("Friday 5") << jan << hours << QDateTime(QDate(2024, 1, 19), QTime(12, 0)) << "0000100" << true;
        // 21 January is a Sunday, which Qt numbers 7. The Saturday flag must not let it through
        // and the Sunday flag in the next row must, which pins the numbering at the end of the
        // week.
        QTest::newRow("Saturday 6 on a Sunday") << jan << hours << QDateTime(QDate(2024, 1, 21), QTime(12, 0)) << "0000010" << false;
        QTest::newRow("Sunday 7") << jan << hours << QDateTime(QDate(2024, 1, 21), QTime(12, 0)) << "0000001" << true;
        QTest::newRow("every weekday off") << jan << hours << QDateTime(QDate(2024, 1, 15), QTime(12, 0)) << "0000000" << false;
        // Both halves of "|" are empty. A period that cannot be read never matches; it is not
        // taken as unlimited.
        QTest::newRow("empty validity texts") << "|" << "|" << QDateTime(QDate(2024, 1, 15), QTime(12, 0)) << "1111111" << false;
        // Only the start is in another form; one unreadable part is enough to rule the promotion
        // out.
        QTest::newRow("a date in another format") << "01/01/2024|2024-01-31" << hours << QDateTime(QDate(2024, 1, 15), QTime(12, 0)) << "1111111" << false;
        QTest::newRow("an unreadable time") << jan << "8am|17:00:00" << QDateTime(QDate(2024, 1, 15), QTime(12, 0)) << "1111111" << false;
    }

    void validity()
    {
        QFETCH(QString, dates);
        QFETCH(QString, times);
        QFETCH(QDateTime, now);
        QFETCH(QString, days);
        QFETCH(bool, matches);
        // Has to come before clear(), which matches against the clock's current time.
        m_clock.setNow(now);
        ProductDiscount p = make("p", "special");
        // section() takes the text before and after the bar, so "|" gives two empty texts.
        p.validDate = PeriodTime{dates.section(u'|', 0, 0), dates.section(u'|', 1, 1)};
        p.validTime = PeriodTime{times.section(u'|', 0, 0), times.section(u'|', 1, 1)};
        p.validDay = daysOf(days);
        setActive({p});
        m_engine->clear();
        QCOMPARE(idsOf(m_engine->matchedPromos()), matches ? QStringList{"p"} : QStringList{});
        // A special promotion asks for no products, so one that matches is eligible at once, with
        // nothing chosen.
        QCOMPARE(idsOf(m_engine->eligiblePromos()), matches ? QStringList{"p"} : QStringList{});
    }

    void anUnreadablePromotionLeavesTheOthersMatching()
    {
        ProductDiscount broken = make("broken", "special");
        broken.validDate = PeriodTime{};
        // The broken one stands first on purpose: if its unreadable period ended the matching,
        // "good" would be lost with it.
        setActive({broken, make("good", "special")});
        m_engine->clear();
        QCOMPARE(idsOf(m_engine->matchedPromos()), QStringList{"good"});
    }

    void outlets_data()
    {
        QTest::addColumn<QStringList>("restrictedTo");
        QTest::addColumn<QString>("outletStored");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("matches");
        QTest::newRow("restricted to A, at A") << QStringList{"A"} << "A" << true << true;
        QTest::newRow("restricted to A, at B") << QStringList{"A"} << "B" << true << false;
        // The right outlet is stored but not read yet, because this row skips clear(). A
        // restricted promotion stays out as long as the outlet is unknown.
        QTest::newRow("restricted to A, before the outlet is read") << QStringList{"A"} << "A" << false << false;
        QTest::newRow("one of A and B, at B") << QStringList{"A", "B"} << "B" << true << true;
        QTest::newRow("no outlets: every outlet") << QStringList{} << "B" << true << true;
        // Without a restriction there is nothing to compare, so the unknown outlet does no harm.
        QTest::newRow("no outlets, before the outlet is read") << QStringList{} << "B" << false << true;
    }

    void outlets()
    {
        QFETCH(QStringList, restrictedTo);
        QFETCH(QString, outletStored);
        QFETCH(bool, cleared);
        QFETCH(bool, matches);
        ProductDiscount p = make("p", "special");
        for (const QString &id : restrictedTo)
            p.restrictedDepartments.append(outlet(id));
        useOutlet(outletStored);
        setActive({p});
        // Both branches run the matching, but only clear() reads the stored outlet first. That
        // isolates the state before the outlet is known.
        if (cleared)
            m_engine->clear();
        else
            waitTask(m_engine->addChooseProduct(single("x")));
        QCOMPARE(idsOf(m_engine->matchedPromos()), matches ? QStringList{"p"} : QStringList{});
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("listed");
        QTest::newRow("special") << "special" << true << true;
        QTest::newRow("inactive special") << "special" << false << false;
        QTest::newRow("by_quantity with its group met") << "by_quantity" << true << true;
        QTest::newRow("inactive by_quantity") << "by_quantity" << false << false;
        // Active and with its group met, yet not listed: of the four kinds here only special and
        // by_quantity reach the engine's lists.
        QTest::newRow("by_product") << "by_product" << true << false;
        QTest::newRow("by_amount") << "by_amount" << true << false;
    }

    void kinds()
    {
        QFETCH(QString, type);
        QFETCH(bool, active);
        QFETCH(bool, listed);
        ProductDiscount p = make("p", type);
        p.isActive = active;
        // One x is required and one is fed, so the inactive by_quantity row can fail only because
        // of isActive.
        p.restrictedProducts = {group({{"x", 1}})};
        setActive({p});
        feed({single("x")});
        QCOMPARE(idsOf(m_engine->matchedPromos()), listed ? QStringList{"p"} : QStringList{});
        QCOMPARE(idsOf(m_engine->eligiblePromos()), listed ? QStringList{"p"} : QStringList{});
    }

    // --- required groups

    void groupsOnTablets_data()
    {
        QTest::addColumn<QString>("ordered");
        QTest::addColumn<bool>("met");
        QTest::newRow("2 X") << "x,x" << true;
        QTest::newRow("Y and Z") << "y,z" << true;
        // One x is half of the first group and y is half of the second. Partly met groups do not
        // add up to a met one.
        QTest::newRow("X and Y") << "x,y" << false;
        QTest::newRow("one X") << "x" << false;
        QTest::newRow("nothing") << "" << false;
        // The number is a minimum, so a third x does no harm.
        QTest::newRow("three taps of X") << "x,x,x" << true;
    }

    void groupsOnTablets()
    {
        QFETCH(QString, ordered);
        QFETCH(bool, met);
        ProductDiscount p = make("p", "by_quantity");
        // The groups are alternatives, while the lines inside a group must all be met: either two
        // x, or one y together with one z.
        p.restrictedProducts = {group({{"x", 2}}), group({{"y", 1}, {"z", 1}})};
        setActive({p});
        feed(entriesOf(ordered));
        QCOMPARE(idsOf(m_engine->eligiblePromos()), met ? QStringList{"p"} : QStringList{});
    }

    void groupsOnDesktops_data()
    {
        QTest::addColumn<QList<double>>("lineQuantities");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<bool>("met");
        // A later line of the same item replaces the count of an earlier one.
        QTest::newRow("lines of 1 and 2 count 2") << QList<double>{1, 2} << 2 << true;
        // Added up, the lines would reach 3. The later line's 2 replaces the 1, so a minimum of 3
        // is missed.
        QTest::newRow("lines of 1 and 2 are not 3") << QList<double>{1, 2} << 3 << false;
        // The order of the lines matters: the last one sets the count to 1, although the first
        // alone would have met the minimum of 2.
        QTest::newRow("lines of 3 and 1 count 1") << QList<double>{3, 1} << 2 << false;
        QTest::newRow("no line") << QList<double>{} << 1 << false;
    }

    void groupsOnDesktops()
    {
        QFETCH(QList<double>, lineQuantities);
        QFETCH(int, minimum);
        QFETCH(bool, met);
        // Set before anything is matched, since the platform decides whether cart lines or chosen
        // entries are counted.
        PlatformType::setOsOverride(Os::linux);
        for (double q : lineQuantities) {
            OrderItems line;
            // The group is matched on the product id of the line, so it has to be the same x as in
            // the requirement below.
            line.product->id = QStringLiteral("x");
            line.quantity = q;
            m_cart.items.append(line);
        }
        ProductDiscount p = make("p", "by_quantity");
        p.restrictedProducts = {group({{"x", minimum}})};
        setActive({p});
        // The chosen entries do not count on desktops.
        feed(entriesOf("x,x,x"));
        QCOMPARE(idsOf(m_engine->eligiblePromos()), met ? QStringList{"p"} : QStringList{});
    }

    void aPackageCountsEachComponentsFirstItem()
    {
        Product package = entry("pack", {item("pack-item")});
        for (const QString &c : {QStringLiteral("c1"), QStringLiteral("c2")}) {
            PackagesModel line;
            line.catalog.id = c;
            // Each component offers two items, and only the first of them counts towards a group.
            line.catalog.products = {item(c + "-first"), item(c + "-second")};
            package.packages.append(line);
        }
        // Met by a single package, as its two components bring one c1-first and one c2-first.
        ProductDiscount both = make("both", "by_quantity");
        both.restrictedProducts = {group({{"c1-first", 1}, {"c2-first", 1}})};
        // Not met, because c1-second is the second item of its component and is not counted.
        ProductDiscount second = make("second", "by_quantity");
        second.restrictedProducts = {group({{"c1-second", 1}})};
        // Not met either: one package adds c1-first once, and the group asks for 2.
        ProductDiscount twice = make("twice", "by_quantity");
        twice.restrictedProducts = {group({{"c1-first", 2}})};
        setActive({both, second, twice});
        feed({package});
        QCOMPARE(idsOf(m_engine->eligiblePromos()), QStringList{"both"});
    }

    void aGroupWithoutLinesIsNotMet()
    {
        ProductDiscount p = make("p", "by_quantity");
        // A group with no lines would pass a plain "all lines are met" test, as nothing in it
        // fails. It must count as not met, just like a promotion without groups.
        p.restrictedProducts = {RestrictedProducts{}};
        ProductDiscount none = make("none", "by_quantity");
        setActive({p, none});
        feed({single("x")});
        QCOMPARE(idsOf(m_engine->eligiblePromos()), QStringList{});
        // On the order screen both are still listed as matched. The extra parentheses keep the
        // comma inside the list from being read as a separator of macro arguments.
        QCOMPARE(idsOf(m_engine->matchedPromos()), (QStringList{"p", "none"}));
    }

    void byQuantityIsShownOnTheOrderScreenOnly_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<bool>("eligible");
        // One of two x: the order screen lists the promotion although its group is not met yet.
        QTest::newRow("order screen, one X") << "/order" << 1 << true << false;
        QTest::newRow("order screen, two X") << "/order" << 2 << true << true;
        // The screen affects only the matched list; with two x the promotion is eligible on the
        // payment screen too.
        QTest::newRow("payment screen, two X") << "/payment" << 2 << false << true;
        QTest::newRow("payment screen, one X") << "/payment" << 1 << false << false;
    }

    void byQuantityIsShownOnTheOrderScreenOnly()
    {
        QFETCH(QString, route);
        QFETCH(int, units);
        QFETCH(bool, matched);
        QFETCH(bool, eligible);
        // The route is changed before the matching runs, because the current screen decides
        // whether by_quantity is listed.
        Navigator::instance().go(route);
        ProductDiscount p = make("p", "by_quantity");
        p.restrictedProducts = {group({{"x", 2}})};
        setActive({p});
        // Nothing was chosen before, so this call adds the given number of entries itself and
        // matches again.
        m_engine->updateManyChoosedProduct(units, single("x"));
        QCOMPARE(idsOf(m_engine->matchedPromos()), matched ? QStringList{"p"} : QStringList{});
        QCOMPARE(idsOf(m_engine->eligiblePromos()), eligible ? QStringList{"p"} : QStringList{});
    }

    // --- the matching list

    void updateManyReplacesTheEntrysUnits_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("units");
        // Entries are whole units, so a fractional count of 2.5 becomes three of them.
        QTest::newRow("2.5 gives 3") << 2.5 << 3;
        QTest::newRow("2 gives 2") << 2.0 << 2;
        QTest::newRow("0 gives none") << 0.0 << 0;
    }

    void updateManyReplacesTheEntrysUnits()
    {
        QFETCH(double, count);
        QFETCH(int, units);
        feed({single("x"), single("y"), single("x")});
        // The count replaces the two x already chosen instead of adding to them: 2.5 leaves three
        // x and not five.
        m_engine->updateManyChoosedProduct(count, single("x"));
        int xs = 0;
        for (const Product &p : m_engine->chosenProducts())
            xs += p.id == QStringLiteral("e-x") ? 1 : 0;
        QCOMPARE(xs, units);
        // The extra one is y, which has to survive even when the count of 0 takes away every x.
        QCOMPARE(m_engine->chosenProducts().size(), units + 1);
    }

    void removingEntries()
    {
        feed({single("x"), single("y"), single("x"), single("x")});
        // Takes out one entry, the first x: x, y, x, x becomes y, x, x, which is why y is first
        // afterwards.
        m_engine->removeChooseProduct(single("x"));
        QCOMPARE(m_engine->chosenProducts().size(), 3);
        QCOMPARE(m_engine->chosenProducts().first().id, QString("e-y"));
        // An entry that was never chosen is ignored and the list keeps its three entries.
        m_engine->removeChooseProduct(single("absent"));
        QCOMPARE(m_engine->chosenProducts().size(), 3);
        // Works by entry id and removes all entries that have it: both remaining x go at once and
        // only y is left.
        m_engine->removeSpecificChoosedProduct(QStringLiteral("e-x"));
        QCOMPARE(m_engine->chosenProducts().size(), 1);
        m_engine->clear();
        QVERIFY(m_engine->chosenProducts().isEmpty());
    }

    void aNewPriceReachesTheChosenEntriesAndTheFeed()
    {
        // The cart's feed and the chosen entries hold separate copies of the same entry, so the
        // new price has to be written to both.
        m_cart.feed = {entry("e", {item("a", 100), item("b", 200)})};
        feed({entry("e", {item("a", 100), item("b", 200)}), single("c", 50)});
        // Goes by item id and not by entry: b drops from 200 to 75, while a in the same entry
        // keeps 100 and c keeps 50.
        m_engine->updateListChoosedProductUnitPrice(75, QStringLiteral("b"));
        QCOMPARE(m_engine->chosenProducts().at(0).products.at(0).unitPrice, 100.0);
        QCOMPARE(m_engine->chosenProducts().at(0).products.at(1).unitPrice, 75.0);
        QCOMPARE(m_engine->chosenProducts().at(1).products.at(0).unitPrice, 50.0);
        QCOMPARE(m_cart.feed.at(0).products.at(1).unitPrice, 75.0);
    }

    void clearEmptiesTheCartsUsedPromotions()
    {
        UsedPromo used;
        used.parentLineNumber = 1;
        // Set by hand, without a claim, to show that clear() empties the cart's list even when the
        // engine did not fill it.
        m_cart.usedPromos = {used};
        m_engine->chosenRewards().append(reward("x", 1, "rate", 10));
        m_engine->clear();
        QVERIFY(m_cart.usedPromos.isEmpty());
        QVERIFY(m_engine->chosenRewards().isEmpty());
        QVERIFY(m_engine->rewardPromoId().isEmpty());
    }

    // --- quota

    void quota_data()
    {
        QTest::addColumn<double>("allocation");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("requests");
        // What the engine's own record says after the check, starting from 3.
        QTest::addColumn<double>("ownRemaining");
        // An allocation of 0 means no quota: the check passes without a request and so works
        // offline as well.
        QTest::newRow("no quota, offline") << 0.0 << 0.0 << false << true << 0 << 3.0;
        QTest::newRow("no quota, online") << 0.0 << 0.0 << true << true << 0 << 3.0;
        // A quota that cannot be confirmed is refused. The engine's record keeps its 3, as being
        // offline says nothing about how much is left.
        QTest::newRow("a quota, offline") << 5.0 << 3.0 << false << false << 0 << 3.0;
        QTest::newRow("a quota with 3 left") << 5.0 << 3.0 << true << true << 1 << 3.0;
        // The server's 0 is not copied over: the engine's record is marked with -1.
        QTest::newRow("a quota used up") << 5.0 << 0.0 << true << false << 1 << -1.0;
    }

    void quota()
    {
        QFETCH(double, allocation);
        QFETCH(double, remaining);
        QFETCH(bool, online);
        QFETCH(bool, passes);
        QFETCH(int, requests);
        QFETCH(double, ownRemaining);
        ProductDiscount p = make("p", "special");
        p.quota.allocation = allocation;
        p.quota.remaining = 3; // what the local copy last knew
        // Copied before the server's figure is set, so the two sides can disagree: in the last row
        // the engine believes in 3 while the server has 0.
        ProductDiscount server = p;
        server.quota.remaining = remaining;
        m_office->insert(SignedInOffice::kSlug, QStringLiteral("promos"), server.toJson());
        setActive({p});
        m_engine->clear();
        // Requests logged before the check must not be counted as its own.
        m_office->clearRequests();
        if (!online)
            goOffline();
        QSignalSpy redraws(m_engine, &ProductDiscountController::updated);
        // The task runs up to its first suspension right here, so the next line can see the
        // checking mark while the answer is still pending. Without a quota nothing is pending and
        // the mark stays off.
        QCoro::Task<bool> check = m_engine->isQuotaValid(m_engine->eligiblePromos().first());
        QCOMPARE(m_engine->isCheckingQuota(), allocation != 0);
        QCOMPARE(waitTask(std::move(check)), passes);
        // The mark has to be gone whether the check passed, was refused or could not reach the
        // server.
        QVERIFY(!m_engine->isCheckingQuota());
        QCOMPARE(promoRequests(), requests);
        QCOMPARE(m_engine->eligiblePromos().first()->quota.remaining, ownRemaining);
        // A failed check redraws before it answers.
        if (!passes)
            QVERIFY(!redraws.isEmpty());
    }

    void aUsedUpByProductMarksItsMatchedRecord()
    {
        // by_product promotions are never matched: nothing of the engine's is marked.
        ProductDiscount p = make("p", "by_product");
        p.quota.allocation = 5;
        ProductDiscount server = p;
        server.quota.remaining = 0;
        m_office->insert(SignedInOffice::kSlug, QStringLiteral("promos"), server.toJson());
        const PromoRef ref = std::make_shared<ProductDiscount>(p);
        m_engine->setActivePromos({ref});
        QVERIFY(!waitTask(m_engine->isQuotaValid(ref)));
        // The quota test expects -1 on a used up promotion that was matched. This one has no
        // matched record, so its remaining stays at 0 instead of turning to -1.
        QCOMPARE(ref->quota.remaining, 0.0);
    }

    // --- the local read

    void theLocalReadReplacesTheListAndReMatches()
    {
        ProductDiscount a = make("a", "special");
        ProductDiscount b = make("b", "special");
        // The read returns active promotions only, so b stays in the database but does not reach
        // the list.
        b.isActive = false;
        DBProvider::db().productDiscountAdd(a);
        DBProvider::db().productDiscountAdd(b);
        // Not in the database, so it shows that the read replaces the list and does not add to it.
        setActive({make("old", "special")});
        waitTask(m_engine->getActiveDiscounts());
        QCOMPARE(idsOf(m_engine->activePromos()), QStringList{"a"});
        // The read matches by itself; no clear() or new entry is needed.
        QCOMPARE(idsOf(m_engine->matchedPromos()), QStringList{"a"});
        QVERIFY(!m_engine->isLoading());
    }

    void aFailedLocalReadClearsTheLoadingMark()
    {
        setActive({make("kept", "special")});
        QSqlQuery q(DBProvider::db().database());
        // With its table renamed the query of the read fails, without any change to the engine.
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE product_discount RENAME TO product_discount_away")));
        QList<bool> loadingSeen;
        // Notes the loading mark at every redraw of the promotion widget, which shows what the
        // widget would have drawn while the read was running.
        connect(m_engine, &ProductDiscountController::promoWidgetChanged, this,
                [&] { loadingSeen << m_engine->isLoading(); });
        waitTask(m_engine->getActiveDiscounts());
        // Put back before the checks: a failed check leaves the function at once, and the tests
        // that follow use the same database.
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE product_discount_away RENAME TO product_discount")));
        // The lambda holds a reference to the local loadingSeen, so the connection must not
        // outlive this function.
        disconnect(m_engine, &ProductDiscountController::promoWidgetChanged, this, nullptr);
        QVERIFY(!m_engine->isLoading());
        QVERIFY(loadingSeen.contains(true));
        // The last redraw has to come after the mark is cleared, or the widget would go on showing
        // the loading state.
        QCOMPARE(loadingSeen.last(), false);
        // A failed read leaves the previous list in place instead of emptying it.
        QCOMPARE(idsOf(m_engine->activePromos()), QStringList{"kept"});
    }

    void aReloadUnclaimsEveryEarlierClaim()
    {
        DBProvider::db().productDiscountAdd(make("a", "special"));
        waitTask(m_engine->getActiveDiscounts());
        // This promotion gets no quota here, and the claim goes through the matched record, the
        // one the engine itself holds.
        waitTask(m_engine->claimPromo(m_engine->matchedPromos().first()));
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"a"});
        // The second read puts the promotion back among the matches and drops the claim, in the
        // engine and in the cart alike. Clearing only one of the two would leave them
        // contradicting each other.
        waitTask(m_engine->getActiveDiscounts());
        QCOMPARE(idsOf(m_engine->matchedPromos()), QStringList{"a"});
        QVERIFY(m_engine->claimedPromos().isEmpty());
        QVERIFY(m_cart.usedPromos.isEmpty());
    }
};

QTEST_MAIN(TestPromoEngine)
#include "tst_promoengine.moc"
