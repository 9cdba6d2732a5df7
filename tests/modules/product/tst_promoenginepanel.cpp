// The promotion engine's panel state: the banner cycling through the matched promotions, the card
// flags, the dialog of every matched promotion and the detail route.
#include "modules/product/controllers/productdiscountcontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/preferences.h"
#include "promodoubles.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QTemporaryDir>
#include <QTest>

using namespace promo;

// Promotions are written to the database, loaded with getActiveDiscounts() and then observed
// through the engine's banner and card state while the manual clock drives the timer.
class TestPromoEnginePanel : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    ManualClock m_clock{QDateTime(QDate(2024, 1, 15), QTime(12, 0))};
    FakePromoCart m_cart;
    ProductDiscountController *m_engine = nullptr;

    // Writes "p0", "p1" and so on to the database only. The engine learns of them at the next
    // getActiveDiscounts().
    void storeSpecials(int count)
    {
        for (int i = 0; i < count; ++i)
            DBProvider::db().productDiscountAdd(make(QStringLiteral("p%1").arg(i), "special"));
    }
    QList<bool> flags() const { return m_engine->expandedCards(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        startRun(m_clock, {QStringLiteral("/order"), QStringLiteral("/payment"), QStringLiteral("/promo_discount_detail_view")});
        // The dialog's content does not matter here. The test of the dialog looks only at the
        // navigator's depth and the card flags.
        ProductDiscountController::setActivePromoDialog(QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void cleanupTestCase() { endRun(); }

    void init()
    {
        // The database outlives a single test, so leftovers would change the number of matched
        // promotions.
        DBProvider::db().deleteAll(true);
        PlatformType::setOsOverride(Os::android);
        Navigator::instance().reset();
        Navigator::instance().go(QStringLiteral("/order"));
        Container::instance().reset();
        m_cart = FakePromoCart{};
        // Fetched after the container reset, so m_engine is never a pointer obtained before it.
        m_engine = ProductDiscountController::to();
        m_engine->setCart(&m_cart);
    }

    void theBannerCyclesEveryThreeSeconds()
    {
        storeSpecials(3);
        waitTask(m_engine->getActiveDiscounts());
        QVERIFY(m_engine->isBannerRunning());
        QList<int> shown{m_engine->bannerIndex()};
        QStringList names{m_engine->bannerName()};
        const int firstRun = m_engine->bannerRun();
        for (int i = 0; i < 4; ++i) {
            // Stopping 1 ms short and then adding it pins the change to exactly 3000 ms.
            m_clock.advance(2999);
            QCOMPARE(m_engine->bannerIndex(), shown.last());
            m_clock.advance(1);
            shown << m_engine->bannerIndex();
            names << m_engine->bannerName();
        }
        // Four steps over three promotions: 0, 1, 2, then back to 0 and 1.
        QCOMPARE(shown, (QList<int>{0, 1, 2, 0, 1}));
        QCOMPARE(names.at(3), names.at(0));
        // The run counter grows with every step, including the wrap, so it tells apart two runs
        // that show the same index.
        QCOMPARE(m_engine->bannerRun(), firstRun + 4);
    }

    void aRunSlidesInHoldsAndSlidesOut_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("slide");
        QTest::addColumn<double>("fade");
        QTest::newRow("start: below, hidden") << 0 << 1.0 << 0.0;
        // The slide in takes 600 ms, so at 300 ms half the way (0.5) is left. The slide out starts
        // at 2400 ms, so 2700 ms is half way again, now above at -0.5.
        QTest::newRow("half way in") << 300 << 0.5 << 0.5;
        QTest::newRow("in at 0.6 s") << 600 << 0.0 << 1.0;
        QTest::newRow("held") << 1500 << 0.0 << 1.0;
        QTest::newRow("held until 2.4 s") << 2400 << 0.0 << 1.0;
        QTest::newRow("half way out") << 2700 << -0.5 << 0.5;
        QTest::newRow("end: above, hidden") << 3000 << -1.0 << 0.0;
    }

    void aRunSlidesInHoldsAndSlidesOut()
    {
        QFETCH(int, ms);
        QFETCH(double, slide);
        QFETCH(double, fade);
        // QCOMPARE compares doubles by relative difference, which does not work around 0. Adding 2
        // to both sides keeps every value in the table well away from it.
        QCOMPARE(ProductDiscountController::bannerSlideAt(ms) + 2, slide + 2);
        QCOMPARE(ProductDiscountController::bannerFadeAt(ms) + 2, fade + 2);
    }

    void noBanner_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("promotions");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("payment screen") << "/payment" << 2 << false;
        QTest::newRow("no matched promotion") << "/order" << 0 << false;
        QTest::newRow("desktop") << "/order" << 2 << true;
    }

    void noBanner()
    {
        QFETCH(QString, route);
        QFETCH(int, promotions);
        QFETCH(bool, desktop);
        // Platform and route are set before the promotions load, because loading is what would
        // start the banner.
        if (desktop)
            PlatformType::setOsOverride(Os::linux);
        Navigator::instance().go(route);
        storeSpecials(promotions);
        waitTask(m_engine->getActiveDiscounts());
        QVERIFY(!m_engine->isBannerRunning());
        m_clock.advance(3000);
        QCOMPARE(m_engine->bannerIndex(), 0);
    }

    void theBannerStopsAtZeroWhenNothingIsLeft()
    {
        storeSpecials(2);
        waitTask(m_engine->getActiveDiscounts());
        m_clock.advance(3000);
        QCOMPARE(m_engine->bannerIndex(), 1);
        // Replaces the active list only. The clear() after it makes the engine match again, and
        // the next tick of the banner then finds nothing left, returns to 0 and stops.
        m_engine->setActivePromos({});
        m_engine->clear();
        m_clock.advance(3000);
        QCOMPARE(m_engine->bannerIndex(), 0);
        QVERIFY(!m_engine->isBannerRunning());
        QCOMPARE(m_engine->bannerName(), QString());
        // Three more intervals pass without a change, so the timer is really off.
        m_clock.advance(9000);
        QCOMPARE(m_engine->bannerIndex(), 0);
    }

    void anIndexPastTheEndWrapsToZero()
    {
        storeSpecials(3);
        waitTask(m_engine->getActiveDiscounts());
        m_clock.advance(6000);
        QCOMPARE(m_engine->bannerIndex(), 2);
        // One promotion fewer: index 2 is past the end.
        QList<PromoRef> two = m_engine->activePromos().mid(0, 2);
        m_engine->setActivePromos(two);
        m_engine->clear();
        // The index is still 2 with only two promotions left. The name falls back to the first one
        // right away, before the next tick puts the index itself back to 0.
        QCOMPARE(m_engine->bannerName(), two.first()->name);
        m_clock.advance(3000);
        QCOMPARE(m_engine->bannerIndex(), 0);
        m_clock.advance(3000);
        QCOMPARE(m_engine->bannerIndex(), 1);
    }

    void aNewBannerReplacesTheRunningOne()
    {
        storeSpecials(3);
        waitTask(m_engine->getActiveDiscounts());
        m_clock.advance(1500);
        // Restarts the 3 seconds half way through. The old tick, due at 3000 ms, must not fire,
        // and the first change comes at 4500 ms.
        m_engine->initAnimation();
        m_clock.advance(1500);
        QCOMPARE(m_engine->bannerIndex(), 0);
        m_clock.advance(1500);
        QCOMPARE(m_engine->bannerIndex(), 1);
        m_engine->disposeAnimation();
        m_clock.advance(6000);
        // Disposing stops the timer but keeps the index where it was.
        QCOMPARE(m_engine->bannerIndex(), 1);
    }

    void cardFlags()
    {
        storeSpecials(2);
        waitTask(m_engine->getActiveDiscounts());
        // Creates one collapsed flag for each of the two promotions.
        m_engine->onExpansionInit();
        QCOMPARE(flags(), (QList<bool>{false, false}));
        m_engine->onExpansionChanged(1);
        QCOMPARE(flags(), (QList<bool>{false, true}));
        m_engine->onExpansionChanged(1);
        QCOMPARE(flags(), (QList<bool>{false, false}));
        // There is no card 5, so the call is ignored and the list does not grow.
        m_engine->onExpansionChanged(5);
        QCOMPARE(flags(), (QList<bool>{false, false}));
        // No index means that the whole panel is closed, which empties the list instead of
        // collapsing the cards.
        m_engine->onExpansionChanged(std::nullopt);
        QVERIFY(flags().isEmpty());
    }

    void theDialogOfAllPromotionsStartsCollapsedAndEndsEmpty()
    {
        storeSpecials(3);
        waitTask(m_engine->getActiveDiscounts());
        m_engine->onExpansionInit();
        // Leaves a card open, so the check below shows that seeAllPromo() collapses them all by
        // itself.
        m_engine->onExpansionChanged(0);
        const int depth = Navigator::instance().depth();
        bool closed = false;
        auto watch = [&]() -> QCoro::Task<> {
            co_await m_engine->seeAllPromo();
            closed = true;
        };
        // The coroutine runs up to the open dialog before returning, so the depth can be checked
        // at once. The task is kept in a variable while it waits for the dialog to close.
        auto running = watch();
        QCOMPARE(Navigator::instance().depth(), depth + 1);
        QCOMPARE(flags(), (QList<bool>{false, false, false}));
        Navigator::instance().close();
        // seeAllPromo() resumes only after the dialog is closed, possibly in a later turn of the
        // event loop, and by then the flags are emptied.
        QTRY_VERIFY(closed);
        QVERIFY(flags().isEmpty());
    }

    void aPromotionOpensItsDetail()
    {
        // No promotion is stored in this test, so the id and type are passed on as given, without
        // a lookup.
        m_engine->selectPromo(QStringLiteral("p7"), QStringLiteral("by_quantity"));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/promo_discount_detail_view"));
        const QVariantMap argument = Navigator::instance().currentArgument().toMap();
        QCOMPARE(argument.value("id").toString(), QString("p7"));
        QCOMPARE(argument.value("type").toString(), QString("by_quantity"));
        QCOMPARE(argument.value("title").toString(), QString("Detail Promo"));
    }

    void changingCategoryReloadsAndReMatches()
    {
        storeSpecials(1);
        waitTask(m_engine->getActiveDiscounts());
        waitTask(m_engine->claimPromo(m_engine->matchedPromos().first()));
        // Only the database knows this promotion until the category change loads the list again.
        DBProvider::db().productDiscountAdd(make("new", "special"));
        waitTask(m_engine->onChangeCategory());
        QCOMPARE(m_engine->matchedPromos().size(), 2);
        // The reload drops the claim on "p0" even though it is still among the matched promotions.
        QVERIFY(m_engine->claimedPromos().isEmpty());
    }
};

QTEST_MAIN(TestPromoEnginePanel)
#include "tst_promoenginepanel.moc"
