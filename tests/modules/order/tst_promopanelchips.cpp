// The obtained promotions' chips over the one cart on a desktop system: taps in quick
// succession, the claim's base, and the cart changing while a payment promotion is claimed.
#include "modules/order/controllers/orderscontroller.h"

#include "../product/promodoubles.h"
#include "cartfixture.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using cart_fixture::Device;
using cart_fixture::line;
using cart_fixture::pretend;

ProductDiscount special(const QString &id, const QString &type, qint64 value)
{
    // Only one of rate and amount is filled, chosen by the type. A rate is in percent: 10 takes
    // 2,000 off the 20,000 order, while an amount of 3,000 comes off as it is.
    ProductDiscount p = promo::make(id, QStringLiteral("special"));
    p.discount.type = type;
    (type == QLatin1String("rate") ? p.discount.rate : p.discount.amount) = value;
    return p;
}

// 3,000 off an order holding at least two X.
ProductDiscount twoX()
{
    ProductDiscount p = promo::make(QStringLiteral("q"), QStringLiteral("by_quantity"));
    // The condition is a quantity of item x, so a single line of 2 meets it and a line of 1 does
    // not.
    p.restrictedProducts = {promo::group({{QStringLiteral("x"), 2}})};
    p.discount.type = QStringLiteral("amount");
    p.discount.amount = 3000;
    return p;
}

} // namespace

// Runs the cart and the promotion engine together on a manual clock. A tap only starts a delay,
// and the cart recomputes after one of its own, so nothing settles until a test advances the time.
// That lets a row place a second tap exactly inside or past the delay.
class TestPromoPanelChips : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Time starts at a fixed noon and is never set back: it runs on through all rows of the run.
    ManualClock m_clock{QDateTime(QDate(2024, 3, 5), QTime(12, 0))};
    OrdersController *m_cart = nullptr;
    ProductDiscountController *m_engine = nullptr;

    PromoRef eligible(const QString &id) const
    {
        // Looks only among the promotions the present cart obtains, so it has to be called after
        // the cart is filled. An id that is not found gives an empty reference.
        for (const PromoRef &p : m_engine->eligiblePromos()) {
            if (p->id == id)
                return p;
        }
        return {};
    }
    QString claimedId() const
    {
        return m_engine->claimedPaymentPromo() ? m_engine->claimedPaymentPromo()->id : QString();
    }
    // The promotions of the order's payment-time records.
    QStringList paymentRecords() const
    {
        QStringList out;
        for (const UsedPromo &u : m_cart->usedPromos) {
            // A parent line of -1 marks a record that belongs to the order as a whole. Records
            // tied to a cart line are left out.
            if (u.parentLineNumber == -1)
                out << u.promo.id;
        }
        return out;
    }
    // The cart's lines changed: the engine matches again, the cart recomputes 500 ms later.
    void cartChanged(const QList<OrderItems> &lines)
    {
        // The lines are replaced before the engine is told, since it matches against what the cart
        // holds. The 600 ms then carry the clock past the recompute, so callers can read the total
        // at once.
        m_cart->items = lines;
        m_engine->notifyProductList();
        m_cart->recalculatePrice();
        m_clock.advance(600);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        // The clock is in place before init creates the first cart and engine, whose delays have
        // to run on it.
        Clock::setInstance(&m_clock);
    }
    void cleanupTestCase()
    {
        // The controllers go while the clock is still set. The global pointer is then cleared
        // because the clock is a member of this object and ends with it.
        Container::instance().reset();
        Clock::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    void init()
    {
        // The counter gives each row a preferences file of its own, so no setting carries over
        // from the row before.
        static int run = 0;
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs%1.ini").arg(++run)));
        Container::instance().reset();
        Navigator::instance().reset();
        // The old controllers are gone and the new ones not yet made. A minute passes here, so a
        // short delay left from the last row falls due now and not during the next one.
        m_clock.advance(60000);
        pretend(Device::desktop);
        m_cart = OrdersController::to();
        m_engine = ProductDiscountController::to();
        // At 50 percent a claim of this one would bring the total to 10,000, so a tap wrongly
        // accepted could not go unnoticed.
        ProductDiscount usedUp = special(QStringLiteral("u"), QStringLiteral("rate"), 50);
        usedUp.quota.allocation = 5;
        usedUp.quota.remaining = -1;
        m_engine->setActivePromos({std::make_shared<ProductDiscount>(special(QStringLiteral("a"), QStringLiteral("rate"), 10)),
                                   std::make_shared<ProductDiscount>(special(QStringLiteral("b"), QStringLiteral("amount"), 3000)),
                                   std::make_shared<ProductDiscount>(usedUp), std::make_shared<ProductDiscount>(twoX())});
        // 2 x 10,000.
        cartChanged({line(1, std::nullopt, QStringLiteral("x"), 2, 10000)});
        // The order already holds two X, yet the total is undiscounted: these promotions take
        // effect only when their chip is tapped.
        QCOMPARE(m_cart->total, 20000.0);
    }
    void cleanup()
    {
        Container::instance().reset();
        Navigator::instance().reset();
    }

    // A step is a chip tap (the promotion's id), "200" (a pause shorter than the claim's delay) or
    // "wait" (past it). One claim at a time, the newest tap's, always over the order without any
    // payment-time promotion.
    void taps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("claimed");
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("desktop");
        // The tap on b comes 200 ms after the one on a and takes its place, so only 3,000 comes
        // off: 20,000 becomes 17,000.
        QTest::newRow("a, then b within the delay") << QStringList{"a", "200", "b", "wait"} << "b" << 17000.0 << true;
        // Away from desktops a release does not recompute the cart before the next claim.
        QTest::newRow("tablet: a, then b within the delay") << QStringList{"a", "200", "b", "wait"} << "b" << 17000.0
                                                            << false;
        // A second tap releases only a promotion already claimed. Here a is still pending, so it
        // ends up claimed: 20,000 less 10 percent is 18,000.
        QTest::newRow("a twice within the delay") << QStringList{"a", "200", "a", "wait"} << "a" << 18000.0 << true;
        // The 3,000 comes off the full 20,000. Taken from the total that a had left, 18,000, the
        // result would be 15,000.
        QTest::newRow("b once a is claimed") << QStringList{"a", "wait", "b", "wait"} << "b" << 17000.0 << true;
        QTest::newRow("the claimed a again releases it") << QStringList{"a", "wait", "a", "wait"} << "" << 20000.0 << true;
        // The last tap is on a, which was claimed at the start, but b was tapped in between. It
        // therefore counts as a new claim and not as a release.
        QTest::newRow("claimed a, then b and a within the delay")
            << QStringList{"a", "wait", "b", "200", "a", "wait"} << "a" << 18000.0 << true;
        QTest::newRow("a used-up chip takes no tap") << QStringList{"u", "wait"} << "" << 20000.0 << true;
        QTest::newRow("a used-up chip leaves the claim") << QStringList{"a", "wait", "u", "wait"} << "a" << 18000.0 << true;
    }
    void taps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, claimed);
        QFETCH(double, total);
        QFETCH(bool, desktop);
        // The device changes after init has built the cart and engine as on a desktop, so it
        // affects only what they ask about the platform from here on.
        if (!desktop)
            pretend(Device::tablet);
        for (const QString &step : steps) {
            if (step == u"wait")
                m_clock.advance(600);
            else if (step == u"200")
                m_clock.advance(200);
            else
                m_engine->tapPaymentChip(eligible(step));
        }
        // A claim still waiting would make the checks below read a state about to change.
        QVERIFY(!m_engine->isPaymentChipPending());
        QCOMPARE(claimedId(), claimed);
        QCOMPARE(paymentRecords(), claimed.isEmpty() ? QStringList{} : QStringList{claimed});
        QCOMPARE(m_cart->total, total);
        // The saved total is the claim's base. It stays 20,000 even where b followed a claimed a,
        // because the first discount is taken back before the second is worked out.
        if (!claimed.isEmpty())
            QCOMPARE(m_engine->savedTotal(), 20000.0);
    }

    // The claimed promotion follows the cart: priced again over new lines, released when the
    // cart is emptied or no longer obtains it.
    void aCartChangeWhileClaimed_data()
    {
        QTest::addColumn<QString>("promo");
        QTest::addColumn<QList<OrderItems>>("lines");
        QTest::addColumn<QString>("claimed");
        QTest::addColumn<double>("total");
        const OrderItems twoX = line(1, std::nullopt, QStringLiteral("x"), 2, 10000);
        const OrderItems z = line(2, std::nullopt, QStringLiteral("z"), 1, 2000);
        // The new line brings the order to 22,000, and 10 percent is taken from that: 19,800.
        // Keeping the old discount of 2,000 would give 20,000.
        QTest::newRow("a rate over one more line") << "a" << QList<OrderItems>{twoX, z} << "a" << 19800.0;
        // 22,000 less the fixed 3,000.
        QTest::newRow("an amount over one more line") << "b" << QList<OrderItems>{twoX, z} << "b" << 19000.0;
        QTest::newRow("the cart emptied") << "a" << QList<OrderItems>{} << "" << 0.0;
        // One X is below the two that q asks for, so the claim goes and its 3,000 with it, leaving
        // the plain 10,000.
        QTest::newRow("two X no more") << "q" << QList<OrderItems>{line(1, std::nullopt, QStringLiteral("x"), 1, 10000)}
                                       << "" << 10000.0;
    }
    void aCartChangeWhileClaimed()
    {
        QFETCH(QString, promo);
        QFETCH(QList<OrderItems>, lines);
        QFETCH(QString, claimed);
        QFETCH(double, total);
        m_engine->tapPaymentChip(eligible(promo));
        m_clock.advance(600);
        // Makes sure the claim exists before the cart changes. Without it, the rows that expect a
        // release would also pass if nothing had ever been claimed.
        QCOMPARE(claimedId(), promo);
        cartChanged(lines);
        QCOMPARE(claimedId(), claimed);
        QCOMPARE(paymentRecords(), claimed.isEmpty() ? QStringList{} : QStringList{claimed});
        QCOMPARE(m_cart->total, total);
    }
};

QTEST_MAIN(TestPromoPanelChips)
#include "tst_promopanelchips.moc"
