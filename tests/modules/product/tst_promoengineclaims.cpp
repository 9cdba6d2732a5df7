// The promotion engine's claims: in the order (with the reward lines of "by_product" promotions),
// debounced, and at payment (the order's final discount on the checkout), with the quota check
// against the stand-in back office.
#include "modules/product/controllers/productdiscountcontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/gfunction/gfunction.h"
#include "promodoubles.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QTemporaryDir>
#include <QTest>

using namespace promo;

namespace {
// Puts the value in one field only. "rate" fills discount.rate and any other type fills
// discount.amount, while the unused field keeps what make() gave it.
ProductDiscount special(const QString &id, const QString &type, double value)
{
    ProductDiscount p = make(id, "special");
    p.discount.type = type;
    if (type == QLatin1String("rate"))
        p.discount.rate = value;
    else
        p.discount.amount = value;
    return p;
}

// A "by_product" promotion needing one X, rewarding the given items.
ProductDiscount byProduct(const QString &id, const QList<DiscountedProducts> &rewards, bool optional = false)
{
    ProductDiscount p = make(id, "by_product");
    // One group asking for one "x" is the whole condition, so the order tests call
    // addChooseProduct(single("x")) before they claim.
    p.restrictedProducts = {group({{"x", 1}})};
    p.discountedProducts = rewards;
    p.reward.isOptional = optional;
    return p;
}
} // namespace

// The engine works on the cart and checkout doubles through pointers, and the tests read the
// outcome from those doubles. Order claims go through claimPromo() and payment claims through
// claimPromoPayment(). Both act as toggles, so a second call with the same PromoRef takes the
// claim back.
class TestPromoEngineClaims : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    // Time moves only through setNow() and advance(), so the debounce and the promotion's period
    // can be tested to the millisecond without real waiting.
    ManualClock m_clock{QDateTime(QDate(2024, 1, 15), QTime(12, 0))};
    FakePromoCart m_cart;
    FakePromoCheckout m_checkout;
    // Not owned here. init() fetches it from ProductDiscountController::to() before each test or
    // data row.
    ProductDiscountController *m_engine = nullptr;

    // Appends to the active list, so several promotions can be active at once. The returned
    // PromoRef is the very pointer the list holds, which lets tests compare it with
    // claimedPaymentPromo() by identity.
    PromoRef activate(const ProductDiscount &p)
    {
        QList<PromoRef> refs = m_engine->activePromos();
        refs << std::make_shared<ProductDiscount>(p);
        m_engine->setActivePromos(refs);
        return refs.last();
    }
    void goOffline()
    {
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), QStringLiteral("http://127.0.0.1:9/api/v2"));
        Config::reload();
    }
    // Takes the promotion by value, so the remaining quota is set on the office's copy only. The
    // object the test later activates keeps its own figure, and a refusal must therefore come from
    // the server's answer.
    void serverHas(ProductDiscount p, double remaining)
    {
        p.quota.remaining = remaining;
        m_office->insert(SignedInOffice::kSlug, QStringLiteral("promos"), p.toJson());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The database goes into the temporary folder, which QTemporaryDir removes with the test
        // object. It is shared by all tests of this run, so a test that reads stored promotions
        // has to empty it first.
        DBProvider::setDatabaseFolder(m_dir.path());
        startRun(m_clock, {QStringLiteral("/order")});
    }
    void cleanupTestCase() { endRun(); }

    void init()
    {
        // Each test starts with an empty "promos" collection, which serverHas() then fills.
        QVERIFY(m_office.start(QJsonObject{{"promos", QJsonArray{}}}));
        // Qt Test runs init() before every data row too, so this undoes the desktop override set
        // by a row of droppingThePaymentPromotion().
        PlatformType::setOsOverride(Os::android);
        m_clock.setNow(QDateTime(QDate(2024, 1, 15), QTime(12, 0)));
        Navigator::instance().reset();
        Navigator::instance().go(QStringLiteral("/order"));
        // Assigning a fresh value resets the double but keeps its address, so a pointer the engine
        // already holds stays valid.
        m_cart = FakePromoCart{};
        // Deliberately different from the 200 the payment tests pass to setSavedTotal(), so a
        // result shows which of the two totals a claim started from.
        m_cart.total = 500;
        // "x" costs 100 and "y" 40, each alone in its entry. Entry "e-v" holds two items, which
        // the tests of item indexes and of reward removal need.
        m_cart.feed = {single("x", 100), single("y", 40), entry("e-v", {item("v1", 10), item("v2", 20)})};
        m_checkout = FakePromoCheckout{};
        m_engine = ProductDiscountController::to();
        m_engine->setCart(&m_cart);
        m_engine->setCheckout(&m_checkout);
    }

    // --- at payment

    void claimAtPayment_data()
    {
        // type and value build the promotion. The other columns are what the checkout must show
        // for a saved total of 200.
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("percent");
        // 10 % of 200 is 20, which leaves 180. A rate is shown with one decimal ("10.0"), an
        // amount that is whole without any ("15").
        QTest::newRow("rate 10") << "rate" << 10.0 << 180.0 << "10.0" << true;
        QTest::newRow("rate 12.5") << "rate" << 12.5 << 175.0 << "12.5" << true;
        QTest::newRow("amount 15") << "amount" << 15.0 << 185.0 << "15" << false;
        // A claim never takes more than the order is worth.
        QTest::newRow("rate 150") << "rate" << 150.0 << 0.0 << "150.0" << true;
        // 250 is more than the 200 due, so the total stops at 0, yet the checkout still shows the
        // promotion's nominal "250".
        QTest::newRow("amount above the total") << "amount" << 250.0 << 0.0 << "250" << false;
    }

    void claimAtPayment()
    {
        QFETCH(QString, type);
        QFETCH(double, value);
        QFETCH(double, total);
        QFETCH(QString, text);
        QFETCH(bool, percent);
        const PromoRef p = activate(special("p", type, value));
        // The discount is worked out from this saved total, not from the 500 in the cart. The
        // claim then writes the result to both the cart and the checkout.
        m_engine->setSavedTotal(200);
        waitTask(m_engine->claimPromoPayment(p));
        QCOMPARE(m_cart.total, total);
        QCOMPARE(m_checkout.total, total);
        QCOMPARE(m_checkout.totalBeforeDiscount, 200.0);
        QCOMPARE(m_checkout.discount, text);
        QCOMPARE(m_checkout.symbol, percent ? QStringLiteral("%") : GFunction::getCurrencySymbol());
        QCOMPARE(m_checkout.recalculations, 1);
        QCOMPARE(m_cart.usedLines(), QList<qint64>{-1});
        QCOMPARE(m_cart.usedPromos.first().promo.id, QString("p"));
        QVERIFY(!m_cart.usedPromos.first().id);
        // Compares shared pointers, so the engine has to hold the activated object itself and not
        // an equal copy.
        QCOMPARE(m_engine->claimedPaymentPromo(), p);
    }

    // The second call finds its own promotion claimed and undoes it. Both totals return to the
    // saved 200, not to the cart's original 500, and the discount text becomes empty.
    void claimingAgainUnclaims()
    {
        const PromoRef p = activate(special("p", "rate", 10));
        m_engine->setSavedTotal(200);
        waitTask(m_engine->claimPromoPayment(p));
        waitTask(m_engine->claimPromoPayment(p));
        QVERIFY(m_cart.usedPromos.isEmpty());
        QCOMPARE(m_cart.total, 200.0);
        QCOMPARE(m_checkout.total, 200.0);
        QCOMPARE(m_checkout.discount, QString());
        QVERIFY(!m_engine->claimedPaymentPromo());
    }

    // At most one payment promotion holds at a time. Taking 30 off the saved 200 gives 170,
    // whereas stacking it on the 180 left by "a" would give 150.
    void anotherPromotionReplacesTheFirst()
    {
        const PromoRef a = activate(special("a", "rate", 10));
        const PromoRef b = activate(special("b", "amount", 30));
        m_engine->setSavedTotal(200);
        waitTask(m_engine->claimPromoPayment(a));
        waitTask(m_engine->claimPromoPayment(b));
        QCOMPARE(m_cart.usedLines(), QList<qint64>{-1});
        QCOMPARE(m_cart.usedPromos.first().promo.id, QString("b"));
        // Only B's price comes off savedTotal.
        QCOMPARE(m_cart.total, 170.0);
        QCOMPARE(m_checkout.total, 170.0);
        QCOMPARE(m_engine->claimedPaymentPromo(), b);
    }

    void aReloadedCopyOfTheClaimedPromotionLeavesOneRecord()
    {
        const PromoRef before = activate(special("p", "rate", 10));
        m_engine->setSavedTotal(200);
        waitTask(m_engine->claimPromoPayment(before));
        // Same id but a different pointer, as happens when promotions are loaded again while one
        // is claimed.
        const PromoRef reloaded = std::make_shared<ProductDiscount>(*before);
        m_engine->setActivePromos({reloaded});
        waitTask(m_engine->claimPromoPayment(reloaded));
        // The new pointer is not taken for a repeated claim, so it does not unclaim. The old
        // record under the same id is replaced rather than joined by a second one, and the rate is
        // taken off once: 180, not 160.
        QCOMPARE(m_cart.usedLines(), QList<qint64>{-1});
        QCOMPARE(m_engine->claimedPaymentPromo(), reloaded);
        QCOMPARE(m_cart.total, 180.0);
    }

    // Reward promotions belong to the order, so claiming one at payment is a no-op. The cart keeps
    // its 500 and the checkout keeps the -1 it holds before anything is written to it.
    void byProductAtPaymentChangesNothing()
    {
        const PromoRef p = activate(byProduct("p", {reward("x", 1, "rate", 50)}));
        m_engine->setSavedTotal(200);
        waitTask(m_engine->claimPromoPayment(p));
        QCOMPARE(m_cart.total, 500.0);
        QCOMPARE(m_checkout.total, -1.0);
        QVERIFY(m_cart.usedPromos.isEmpty());
        QVERIFY(!m_engine->claimedPaymentPromo());
    }

    void aRefusedPaymentClaimKeepsTheEarlierOne_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("used up on the server") << true;
        QTest::newRow("offline") << false;
    }

    void aRefusedPaymentClaimKeepsTheEarlierOne()
    {
        QFETCH(bool, online);
        const PromoRef a = activate(special("a", "rate", 10));
        ProductDiscount limited = special("b", "amount", 30);
        // A non-zero allocation is what makes the claim depend on the server's remaining quota.
        // Promotion "a" has none, so it can be claimed without that check.
        limited.quota.allocation = 5;
        // Stored with nothing remaining, so the online row is refused by the quota itself and the
        // offline row by the failed request.
        serverHas(limited, 0);
        const PromoRef b = activate(limited);
        m_engine->setSavedTotal(200);
        waitTask(m_engine->claimPromoPayment(a));
        if (!online)
            goOffline();
        // The quota has to be settled before the earlier claim is dropped. If "a" were released
        // first, a refusal of "b" would leave the order with no discount instead of the 180
        // checked below.
        waitTask(m_engine->claimPromoPayment(b));
        QCOMPARE(m_engine->claimedPaymentPromo(), a);
        QCOMPARE(m_cart.usedLines(), QList<qint64>{-1});
        QCOMPARE(m_cart.usedPromos.first().promo.id, QString("a"));
        QCOMPARE(m_cart.total, 180.0);
        QCOMPARE(m_checkout.total, 180.0);
        QCOMPARE(m_checkout.discount, QString("10.0"));
    }

    void droppingThePaymentPromotion_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<int>("cartRecalculations");
        QTest::newRow("desktop") << true << 1;
        QTest::newRow("tablet") << false << 0;
    }

    void droppingThePaymentPromotion()
    {
        QFETCH(bool, desktop);
        QFETCH(int, cartRecalculations);
        PlatformType::setOsOverride(desktop ? Os::linux : Os::android);
        const PromoRef p = activate(special("p", "rate", 10));
        waitTask(m_engine->claimPromo(p));
        m_engine->setSavedTotal(200);
        waitTask(m_engine->claimPromoPayment(p));
        QCOMPARE(m_cart.usedLines(), (QList<qint64>{1, -1}));
        // Not awaited: the checks that follow expect the record, both totals and the discount text
        // to be updated when the call returns.
        m_engine->clearClaimedPromoPayment();
        // The order's own claim of the same promotion stays.
        QCOMPARE(m_cart.usedLines(), QList<qint64>{1});
        QVERIFY(!m_engine->claimedPaymentPromo());
        QCOMPARE(m_cart.total, 200.0);
        QCOMPARE(m_checkout.total, 200.0);
        QCOMPARE(m_checkout.discount, QString());
        // One recalculation comes from the claim and one from dropping it.
        QCOMPARE(m_checkout.recalculations, 2);
        // The cart itself is recalculated on desktop only, once over the whole sequence.
        QCOMPARE(m_cart.recalculations, cartRecalculations);
    }

    // --- in the order

    void claimInTheOrder_data()
    {
        QTest::addColumn<double>("allocation");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("claimed");
        // An allocation of 0 means no quota, so the claim succeeds even with the server out of
        // reach. With an allocation of 5 an unanswered check counts as a refusal.
        QTest::newRow("no quota, offline") << 0.0 << false << true;
        QTest::newRow("a quota, offline") << 5.0 << false << false;
        QTest::newRow("a quota left, online") << 5.0 << true << true;
    }

    void claimInTheOrder()
    {
        QFETCH(double, allocation);
        QFETCH(bool, online);
        QFETCH(bool, claimed);
        ProductDiscount p = special("p", "rate", 10);
        p.quota.allocation = allocation;
        // Has to come before goOffline(), while the office is still the configured server. Two
        // remaining is enough for the online row to pass.
        serverHas(p, 2);
        const PromoRef ref = activate(p);
        m_engine->clear();
        if (!online)
            goOffline();
        waitTask(m_engine->claimPromo(ref));
        QCOMPARE(idsOf(m_engine->claimedPromos()), claimed ? QStringList{"p"} : QStringList{});
        QCOMPARE(m_cart.usedLines(), claimed ? QList<qint64>{1} : QList<qint64>{});
        // Claiming a "special" in the order only records it. The 500 is left alone, because its
        // discount is taken off at payment.
        QCOMPARE(m_engine->savedTotal(), 500.0);
        QCOMPARE(m_cart.total, 500.0);
        // Again: unclaimed.
        waitTask(m_engine->claimPromo(ref));
        // Only a row that really claimed has something to take back with the second call.
        if (claimed) {
            QVERIFY(m_engine->claimedPromos().isEmpty());
            QVERIFY(m_cart.usedPromos.isEmpty());
        }
    }

    void rewardLines_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("lineRate");
        QTest::addColumn<double>("lineAmount");
        QTest::addColumn<double>("rewardValue");
        // Two "x" at 100 gross 200, and 50 % off leaves 100 to add to the cart's total.
        QTest::newRow("rate 50") << "rate" << 50 << 50.0 << 0.0 << 100.0;
        QTest::newRow("amount 30") << "amount" << 30 << 0.0 << 30.0 << 60.0;
        // The cart's line cap: a rate at most 100, an amount at most the line's gross.
        QTest::newRow("rate 150") << "rate" << 150 << 100.0 << 0.0 << 0.0;
        // The line's gross is 2 × 100 = 200, so an amount of 500 is cut to 200 on the line.
        QTest::newRow("amount above the item's price") << "amount" << 500 << 0.0 << 200.0 << 200.0;
    }

    void rewardLines()
    {
        QFETCH(QString, type);
        QFETCH(int, value);
        QFETCH(double, lineRate);
        QFETCH(double, lineAmount);
        QFETCH(double, rewardValue);
        const PromoRef p = activate(byProduct("p", {reward("x", 2, type, value)}));
        // Meets the promotion's group of one "x" before the claim.
        waitTask(m_engine->addChooseProduct(single("x")));
        waitTask(m_engine->claimPromo(p));
        QCOMPARE(m_cart.plus.size(), 1);
        // plus logs what the engine added to the cart. The reward is a separate line flagged
        // isReward, with the discount already capped, so it is not mixed up with the "x" the
        // customer ordered.
        const FakePromoCart::Plus line = m_cart.plus.first();
        QCOMPARE(line.entryId, QString("e-x"));
        QCOMPARE(line.quantity, 2.0);
        QVERIFY(line.isReward);
        QCOMPARE(line.promoName, QString("Promo p"));
        QCOMPARE(line.discount.type, type);
        QCOMPARE(line.discount.rate, lineRate);
        QCOMPARE(line.discount.amount, lineAmount);
        QCOMPARE(m_cart.total, 500.0 + rewardValue);
        QCOMPARE(m_engine->chosenRewards().size(), 1);
        QCOMPARE(m_engine->rewardPromoId(), QString("p"));
        QCOMPARE(m_cart.usedLines(), QList<qint64>{1});

        // Unclaiming removes the reward lines of the entry's items and takes the value back.
        waitTask(m_engine->claimPromo(p));
        // The "reward:" prefix marks a removal made with isReward set, so the ordered "x" stays in
        // the cart.
        QCOMPARE(m_cart.minus, QStringList{"reward:x"});
        QCOMPARE(m_cart.total, 500.0);
        QVERIFY(m_engine->chosenRewards().isEmpty());
        QVERIFY(m_cart.usedPromos.isEmpty());
        QVERIFY(m_engine->claimedPromos().isEmpty());
    }

    void optionalRewardsCountTheChosenOnes()
    {
        const PromoRef p = activate(byProduct("p", {reward("x", 5, "rate", 50), reward("y", 5, "rate", 50)}, true));
        waitTask(m_engine->addChooseProduct(single("x")));
        // Ties the chosen rewards below to this promotion. Without it the engine could not tell
        // whose choice they are.
        m_engine->setRewardPromoId(QStringLiteral("p"));
        // chosenRewards() gives access to the engine's own list, so this changes the choice in
        // place. Each entry stands for one chosen piece.
        m_engine->chosenRewards() << reward("x", 5, "rate", 50) << reward("x", 5, "rate", 50);
        waitTask(m_engine->claimPromo(p));
        QCOMPARE(m_cart.plus.size(), 1);
        QCOMPARE(m_cart.plus.first().entryId, QString("e-x"));
        // The quantity is the number of times "x" was chosen, 2, and not the 5 the reward allows.
        // "y" was never chosen and gets no line. Two at 100 with 50 % off add 100, hence 600.
        QCOMPARE(m_cart.plus.first().quantity, 2.0);
        QCOMPARE(m_cart.total, 600.0);
    }

    // "gone" is in no feed entry, so there is nothing to put in the cart for it. It must not stop
    // the rewards listed after it: "y" still gets its line.
    void aRewardOutsideTheFeedIsSkipped()
    {
        const PromoRef p = activate(byProduct("p", {reward("gone", 1, "rate", 10), reward("y", 1, "amount", 5)}));
        waitTask(m_engine->addChooseProduct(single("x")));
        waitTask(m_engine->claimPromo(p));
        QCOMPARE(m_cart.plus.size(), 1);
        QCOMPARE(m_cart.plus.first().entryId, QString("e-y"));
        QCOMPARE(m_cart.total, 505.0);
    }

    void aRewardOfAnEntrysSecondItemNamesItsIndex()
    {
        // A rate of 0 still yields a reward line, so this test can look at the item index alone.
        const PromoRef p = activate(byProduct("p", {reward("v2", 1, "rate", 0), reward("x", 1, "rate", 0)}));
        waitTask(m_engine->addChooseProduct(single("x")));
        waitTask(m_engine->claimPromo(p));
        QCOMPARE(m_cart.plus.size(), 2);
        QCOMPARE(m_cart.plus.at(0).entryId, QString("e-v"));
        // "v2" is the second item of "e-v", so its index is 1. The entry id alone would not say
        // which of the two items is the reward.
        QCOMPARE(m_cart.plus.at(0).index, 1);
        QCOMPARE(m_cart.plus.at(1).index, 0);
        // Unclaimed: a reward removal for every item of the entry.
        waitTask(m_engine->claimPromo(p));
        QCOMPARE(m_cart.minus, (QStringList{"reward:v1", "reward:v2", "reward:x"}));
    }

    void aClaimedByProductFollowsItsGroup()
    {
        const PromoRef p = activate(byProduct("p", {reward("y", 1, "rate", 50)}));
        m_engine->clear();
        // Adding a product makes the engine match the promotions again, and the claims are checked
        // against the new choice at that point.
        waitTask(m_engine->addChooseProduct(single("x")));
        waitTask(m_engine->claimPromo(p));
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"p"});
        // Re-matching while the group is met keeps the claim and its reward line.
        waitTask(m_engine->addChooseProduct(single("y")));
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"p"});
        QVERIFY(m_cart.minus.isEmpty());
        // Without X the group is no longer met: unclaimed, its reward line removed.
        m_engine->removeSpecificChoosedProduct(QStringLiteral("e-x"));
        // The removal is by entry id ("e-x") and is not awaited, so the claim, its reward line and
        // its record must be gone as soon as the call returns.
        QVERIFY(m_engine->claimedPromos().isEmpty());
        QCOMPARE(m_cart.minus, QStringList{"reward:y"});
        QVERIFY(m_cart.usedPromos.isEmpty());
    }

    void aClaimedByProductOutOfItsPeriodIsUnclaimed()
    {
        const PromoRef p = activate(byProduct("p", {reward("y", 1, "rate", 50)}));
        waitTask(m_engine->addChooseProduct(single("x")));
        waitTask(m_engine->claimPromo(p));
        // Moves the date past the promotion's period. The add that follows makes the engine match
        // again, with the group still met, so the date is the only reason left to unclaim.
        m_clock.setNow(QDateTime(QDate(2025, 1, 2), QTime(9, 0)));
        waitTask(m_engine->addChooseProduct(single("x")));
        QVERIFY(m_engine->claimedPromos().isEmpty());
    }

    void aReloadUnclaimsAByProduct()
    {
        // Clears what other tests may have stored, so that activePromos().first() below is certain
        // to be this promotion.
        DBProvider::db().deleteAll(true);
        DBProvider::db().productDiscountAdd(byProduct("p", {reward("y", 1, "rate", 50)}));
        waitTask(m_engine->getActiveDiscounts());
        waitTask(m_engine->addChooseProduct(single("x")));
        waitTask(m_engine->claimPromo(m_engine->activePromos().first()));
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"p"});
        // The promotion is still stored and its group still met, but loading again drops the claim
        // and removes its reward line.
        waitTask(m_engine->getActiveDiscounts());
        QVERIFY(m_engine->claimedPromos().isEmpty());
        QCOMPARE(m_cart.minus, QStringList{"reward:y"});
    }

    // Covers re-entrancy. The engine's unclaim calls minusItems(), which calls claimPromo() again
    // before the unclaim has finished. The engine has to take the promotion off its claimed list
    // before removing lines, otherwise the inner call would start a second removal or end in a new
    // claim.
    void aCartThatUnclaimsOnARemovedRewardLineDoesNotClaimAgain()
    {
        // The cart's own rule: removing a reward line unclaims the first claimed "by_product".
        class UnclaimingCart : public FakePromoCart
        {
        public:
            ProductDiscountController *engine = nullptr;
            QCoro::Task<> minusItems(ProductVariantModel item, bool isReward) override
            {
                co_await FakePromoCart::minusItems(item, isReward);
                for (const PromoRef &p : engine->claimedPromos()) {
                    if (p->type == QLatin1String("by_product")) {
                        co_await engine->claimPromo(p);
                        // Leaves the loop at once, because the call above may have changed the
                        // list being walked.
                        break;
                    }
                }
            }
        } cart;
        cart.feed = m_cart.feed;
        cart.engine = m_engine;
        m_engine->setCart(&cart);
        const PromoRef p = activate(byProduct("p", {reward("y", 1, "rate", 50)}));
        waitTask(m_engine->addChooseProduct(single("x")));
        waitTask(m_engine->claimPromo(p));
        waitTask(m_engine->claimPromo(p));
        QVERIFY(m_engine->claimedPromos().isEmpty());
        QVERIFY(cart.usedPromos.isEmpty());
        // One line added and one removed over both calls shows that the inner call neither claimed
        // again nor removed twice.
        QCOMPARE(cart.plus.size(), 1);
        QCOMPARE(cart.minus, QStringList{"reward:y"});
        // The local cart ends with this function, so the engine is given the member cart again and
        // keeps no dangling pointer.
        m_engine->setCart(&m_cart);
    }

    void debouncedClaimsTakeTheLastCall()
    {
        const PromoRef a = activate(special("a", "rate", 10));
        const PromoRef b = activate(special("b", "rate", 20));
        m_engine->clear();
        m_engine->claimPromoDebounce(a);
        // The window is 500 ms. The call for "b" at 200 ms drops the one for "a" and starts a new
        // window that ends at 700 ms.
        m_clock.advance(200);
        m_engine->claimPromoDebounce(b);
        QVERIFY(m_engine->isClaimPending());
        // Reaches 699 ms, well past the 500 ms at which "a" would have landed, and still nothing
        // is claimed.
        m_clock.advance(499);
        QVERIFY(m_engine->claimedPromos().isEmpty());
        m_clock.advance(1);
        // The timer only starts the claim, which is asynchronous, so its result is polled for
        // rather than checked at once.
        QTRY_COMPARE(idsOf(m_engine->claimedPromos()), QStringList{"b"});
        QVERIFY(!m_engine->isClaimPending());
        m_clock.advance(1000);
        // A late second claim of "b" would toggle it off again, so an unchanged list shows that it
        // ran once.
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"b"});
    }

    void aClaimWaitingWhenTheOrderEndsDoesNotLand()
    {
        const PromoRef a = activate(special("a", "rate", 10));
        m_engine->clear();
        m_engine->claimPromoDebounce(a);
        m_clock.advance(300);
        // Ending the order cancels the claim with 200 ms of its window left. Otherwise it would
        // land in the next order.
        m_engine->clear();
        QVERIFY(!m_engine->isClaimPending());
        m_clock.advance(1000);
        QVERIFY(m_engine->claimedPromos().isEmpty());
        QVERIFY(m_cart.usedPromos.isEmpty());
    }
};

QTEST_MAIN(TestPromoEngineClaims)
#include "tst_promoengineclaims.moc"
