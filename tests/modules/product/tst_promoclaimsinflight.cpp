// Claims of the promotion engine that wait for the server's quota answer at the same time: in the
// order (one promotion claimed twice at once) and at payment (a newer claim or a release while an
// older claim waits).
#include "modules/product/controllers/productdiscountcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "promodoubles.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QTemporaryDir>
#include <QTest>

using namespace promo;

namespace {

// A promotion with a quota of 5, of which the server has 3 left.
ProductDiscount limited(const QString &id, const QString &type, qint64 amount)
{
    ProductDiscount p = make(id, type);
    p.discount.type = QStringLiteral("amount");
    p.discount.amount = amount;
    // An allocation other than 0 makes a claim ask the server. With 0 the quota check passes
    // without a request, and no claim would be left waiting.
    p.quota.allocation = 5;
    return p;
}

} // namespace

class TestPromoClaimsInFlight : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock{QDateTime(QDate(2024, 1, 15), QTime(12, 0))};
    FakePromoCart m_cart;
    FakePromoCheckout m_checkout;
    ProductDiscountController *m_engine = nullptr;

    // Puts the promotion in the back office and on the engine's active list, and returns the very
    // pointer the engine was given, for the test to claim.
    PromoRef activate(const ProductDiscount &p)
    {
        ProductDiscount onServer = p;
        onServer.quota.remaining = 3;
        m_office->insert(SignedInOffice::kSlug, QStringLiteral("promos"), onServer.toJson());
        // The current list is extended, not replaced, so a second call keeps the first promotion:
        // after a and b the list is a, b.
        QList<PromoRef> refs = m_engine->activePromos();
        refs << std::make_shared<ProductDiscount>(p);
        m_engine->setActivePromos(refs);
        return refs.last();
    }
    QList<qint64> usedLines() const { return m_cart.usedLines(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        startRun(m_clock, {QStringLiteral("/order")});
    }
    void cleanupTestCase() { endRun(); }

    void init()
    {
        QVERIFY(m_office.start(QJsonObject{{"promos", QJsonArray{}}}));
        PlatformType::setOsOverride(Os::android);
        Navigator::instance().reset();
        Navigator::instance().go(QStringLiteral("/order"));
        // Assigning a fresh double clears the state but keeps the address that setCart and
        // setCheckout hand to the engine.
        m_cart = FakePromoCart{};
        m_cart.total = 500;
        m_checkout = FakePromoCheckout{};
        m_engine = ProductDiscountController::to();
        m_engine->setCart(&m_cart);
        m_engine->setCheckout(&m_checkout);
    }
    void cleanup()
    {
        // Detached before the container is reset; after the reset m_engine must not be used until
        // init fetches it again.
        m_engine->setCart(nullptr);
        m_engine->setCheckout(nullptr);
        Container::instance().reset();
    }

    void anOrderClaimTwiceAtOnceClaimsOnce()
    {
        const PromoRef p = activate(limited(QStringLiteral("p"), QStringLiteral("special"), 10));
        m_engine->clear();
        // A QCoro task runs at once up to its first suspension, so both claims are under way
        // before the first waitTask. Waiting between the two calls would only test one claim after
        // another.
        QCoro::Task<> first = m_engine->claimPromo(p);
        QCoro::Task<> second = m_engine->claimPromo(p);
        waitTask(std::move(first));
        waitTask(std::move(second));
        QCOMPARE(idsOf(m_engine->claimedPromos()), QStringList{"p"});
        QCOMPARE(usedLines(), QList<qint64>{1});
    }

    // While a payment claim waits for the server, a newer claim or a release is what stands.
    void theNewestPaymentStepStands_data()
    {
        QTest::addColumn<bool>("release");
        QTest::addColumn<QString>("claimed");
        QTest::addColumn<double>("total");
        // The saved total of 200 less the 30 of b gives 170; if a had won it would be 180.
        QTest::newRow("a newer claim") << false << "b" << 170.0;
        QTest::newRow("a release") << true << "" << 200.0;
    }
    void theNewestPaymentStepStands()
    {
        QFETCH(bool, release);
        QFETCH(QString, claimed);
        QFETCH(double, total);
        const PromoRef a = activate(limited(QStringLiteral("a"), QStringLiteral("special"), 20));
        const PromoRef b = activate(limited(QStringLiteral("b"), QStringLiteral("special"), 30));
        m_engine->setSavedTotal(200);
        // The older claim's answer comes last.
        Fault slow;
        slow.delayMs = 300;
        // Only requests for a match the pattern, so b is answered without the 300 ms delay and
        // finishes first.
        m_office->addFault(QStringLiteral("GET"), QStringLiteral("^/promos/a$"), slow);
        QCoro::Task<> older = m_engine->claimPromoPayment(a);
        if (release) {
            m_engine->clearClaimedPromoPayment();
        } else {
            QCoro::Task<> newer = m_engine->claimPromoPayment(b);
            waitTask(std::move(newer));
        }
        // The checks need the late answer to have been handled: before this wait a stale claim
        // could not yet have overwritten the newer state.
        waitTask(std::move(older));
        QCOMPARE(m_engine->claimedPaymentPromo() ? m_engine->claimedPaymentPromo()->id : QString(), claimed);
        QCOMPARE(usedLines(), claimed.isEmpty() ? QList<qint64>{} : QList<qint64>{-1});
        QCOMPARE(m_cart.total, total);
        QCOMPARE(m_checkout.total, total);
    }
};

QTEST_MAIN(TestPromoClaimsInFlight)
#include "tst_promoclaimsinflight.moc"
