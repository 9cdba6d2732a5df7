// A payment promotion claimed on the desktop order screen (where no checkout lives) reaching the
// checkout that the route opens: its final discount over the order without it, one record in the
// sale; and a record no claim backs left behind.
#include "checkoutfixture.h"

#include "app/live/liveorderneighbours.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"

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

// Every order of the outlet, valid all day, every day: `value` off, a rate or an amount.
ProductDiscount everyOrder(const QString &type, double value)
{
    ProductDiscount p = tenPercent();
    p.discount.type = type;
    p.discount.rate = type == QLatin1String("rate") ? value : 0;
    p.discount.amount = type == QLatin1String("rate") ? 0 : value;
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

    // A promotion claimed on the order screen over a taxed line with a service charge: each row
    // of the desktop summary is what checkout charges, and checkout strikes the price before it.
    void theSummaryShowsWhatCheckoutCharges_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("service");
        QTest::addColumn<double>("total");
        // 22,000 at 11 % tax and 5 % service: 25,520 before any promotion.
        QTest::newRow("20 % off") << "rate" << 20.0 << 4400.0 << 1936.0 << 880.0 << 20416.0;
        QTest::newRow("5,000 off") << "amount" << 5000.0 << 5000.0 << 1870.0 << 850.0 << 19720.0;
    }
    void theSummaryShowsWhatCheckoutCharges()
    {
        QFETCH(QString, type);
        QFETCH(double, value);
        QFETCH(double, discount);
        QFETCH(double, tax);
        QFETCH(double, service);
        QFETCH(double, total);
        // An amount is told from a rate by the company's currency symbol.
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        checkout::setServiceRate(5);
        DBProvider::db().productDiscountAdd(everyOrder(type, value));
        ProductDiscountController *engine = ProductDiscountController::to();
        OrdersController &cart = f.cart();
        cart.serviceChargeRate = 5;
        OrderItems cocoa = line(1, "a", 1, 22000);
        SellingTaxes ppn;
        ppn.id = QStringLiteral("t-11");
        ppn.rate = 11;
        cocoa.taxes = {ppn};
        cart.items = {cocoa};
        cart.recalculatePrice();
        f.clock.advance(500);
        QCOMPARE(cart.total, 25520.0);
        waitTask(engine->getActiveDiscounts());
        QCOMPARE(engine->eligiblePromos().size(), 1);
        engine->tapPaymentChip(engine->eligiblePromos().first());
        f.clock.advance(600);
        QCOMPARE(cart.subTotal, 22000.0);
        QCOMPARE(cart.totalDiscountDesktop(), discount);
        QCOMPARE(cart.totalTax, tax);
        QCOMPARE(cart.serviceCharge, service);
        QCOMPARE(cart.total, total);

        PaymentController *c = f.openCheckout();
        QVERIFY(c);
        waitTask(c->runScreenStartUp(true));
        f.clock.advance(1000);
        QCOMPARE(c->finalDiscountAmount, discount);
        QCOMPARE(c->totalTax, tax);
        QCOMPARE(c->serviceCharge, service);
        QCOMPARE(c->total, total);
        QCOMPARE(c->totalWithoutFinalDiscount, 25520.0);
        // The order screen under the checkout still agrees.
        QCOMPARE(cart.totalDiscountDesktop(), discount);
        QCOMPARE(cart.totalTax, tax);
        QCOMPARE(cart.total, total);
    }
};

QTEST_MAIN(TestCheckoutOrderPromo)
#include "tst_checkoutorderpromo.moc"
