// A payment promotion claimed on the desktop order screen (where no checkout lives) reaching the
// checkout that the route opens: its final discount over the order without it, one record in the
// sale; and a record no claim backs left behind.
#include "checkoutfixture.h"

#include "app/live/liveorderneighbours.h"

#include "modules/product/controllers/productdiscountcontroller.h"
#include "records/promo/productdiscount.h"

namespace {

using checkout::line;

// 10 % off every order, valid all day, every day.
ProductDiscount tenPercent()
{
    ProductDiscount p;
    p.id = QStringLiteral("p");
    p.name = QStringLiteral("Sepuluh");
    p.type = QStringLiteral("special");
    p.isActive = true;
    p.validDate = PeriodTime{QStringLiteral("2020-01-01"), QStringLiteral("2030-12-31")};
    p.validTime = PeriodTime{QStringLiteral("00:00:00"), QStringLiteral("23:59:59")};
    p.validDay = PeriodDay{true, true, true, true, true, true, true};
    p.discount.type = QStringLiteral("rate");
    p.discount.rate = 10;
    return p;
}

int paymentRecords(const QList<UsedPromo> &used)
{
    return int(std::count_if(used.cbegin(), used.cend(), [](const UsedPromo &u) { return u.parentLineNumber == -1; }));
}

} // namespace

class TestCheckoutOrderPromo : public QObject
{
    Q_OBJECT
    CheckoutFixture f;

private slots:
    void initTestCase()
    {
        f.initOnce();
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
    }
    void cleanupTestCase()
    {
        f.cleanupOnce();
        OrdersController::setStartNeighbours(nullptr);
    }
    void init()
    {
        f.start();
        PlatformType::setOsOverride(Os::linux);
        PlatformType::setWindowSize(QSizeF(1920, 1080));
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM product_discount"));
    }
    void cleanup() { f.stop(); }

    void theOrderScreensClaimAtCheckout_data()
    {
        QTest::addColumn<bool>("claimed");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("records");
        QTest::addColumn<double>("shownDiscount"); // the desktop summary's discount row, before and at checkout
        QTest::newRow("claimed on the order screen") << true << "10.0" << 45000.0 << 1 << 5000.0;
        QTest::newRow("a record without a claim") << false << "" << 50000.0 << 0 << 0.0;
    }
    void theOrderScreensClaimAtCheckout()
    {
        QFETCH(bool, claimed);
        QFETCH(QString, discount);
        QFETCH(double, total);
        QFETCH(int, records);
        QFETCH(double, shownDiscount);
        DBProvider::db().productDiscountAdd(tenPercent());
        ProductDiscountController *engine = ProductDiscountController::to();
        OrdersController &cart = f.cart();
        cart.items = {line(1, "a", 2, 25000)};
        cart.recalculatePrice();
        f.clock.advance(500);
        waitTask(engine->getActiveDiscounts());
        QCOMPARE(engine->eligiblePromos().size(), 1);
        if (claimed) {
            // The desktop column's chip, with no checkout registered.
            QVERIFY(!Container::instance().find<PaymentController>());
            engine->tapPaymentChip(engine->eligiblePromos().first());
            f.clock.advance(600);
            QCOMPARE(cart.total, 45000.0);
            QCOMPARE(cart.totalDiscountDesktop(), shownDiscount);
        } else {
            // A held order's record of a promotion nobody claims now.
            UsedPromo stray;
            stray.parentLineNumber = -1;
            stray.promo = tenPercent();
            cart.usedPromos.append(stray);
        }

        PaymentController *c = f.openCheckout();
        QVERIFY(c);
        waitTask(c->runScreenStartUp(true));
        f.clock.advance(1000);
        QCOMPARE(engine->savedTotal(), 50000.0);
        QCOMPARE(engine->claimedPaymentPromo() ? engine->claimedPaymentPromo()->id : QString(),
                 claimed ? QStringLiteral("p") : QString());
        QCOMPARE(c->discount(), discount);
        QCOMPARE(c->total, total);
        QCOMPARE(paymentRecords(cart.usedPromos), records);
        QCOMPARE(cart.totalDiscountDesktop(), shownDiscount);

        const SalesInvoice sale = waitTask(c->paymentOrder(total));
        QCOMPARE(paymentRecords(sale.usedPromos), records);
        QCOMPARE(sale.finalDiscount.amount, claimed ? 5000.0 : 0.0);
        QCOMPARE(sale.totalAmount, total);
    }
};

QTEST_MAIN(TestCheckoutOrderPromo)
#include "tst_checkoutorderpromo.moc"
