// The checkout controller: quick cash, the paid total and the receivable rule, the down payment,
// the methods offered at this outlet (also after a download that deleted one), the start-up when
// the company setting cannot be read, leaving checkout with a split bill, and its neighbours.
#include "checkoutfixture.h"

#include "core/gfunction/gfunction.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/sales-invoice/controllers/orderneighbours.h"
#include "sync/sync.h"

#include <QPointer>

using checkout::line;
using checkout::method;
using checkout::numbersOf;
using checkout::payment;

class TestCheckoutController : public QObject
{
    Q_OBJECT
    CheckoutFixture f;

    // A checkout over cart lines, as the route opens it.
    PaymentController *checkoutOver(const QList<OrderItems> &lines)
    {
        f.cart().items = lines;
        return f.openCheckout();
    }

private slots:
    void initTestCase() { f.initOnce(); }
    void cleanupTestCase() { f.cleanupOnce(); }
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void quickCash_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QList<double>>("amounts");
        QTest::newRow("37,500") << 37500.0 << QList<double>{37500, 50000, 100000};
        QTest::newRow("12,000") << 12000.0 << QList<double>{12000, 20000, 50000, 100000};
        QTest::newRow("0") << 0.0 << QList<double>{0, 1, 2, 5};
        QTest::newRow("100,000 alone") << 100000.0 << QList<double>{100000};
        QTest::newRow("200,000 alone") << 200000.0 << QList<double>{200000};
        QTest::newRow("110,000") << 110000.0 << QList<double>{110000, 120000, 150000};
        QTest::newRow("170,500") << 170500.0 << QList<double>{170500, 200000, 220000};
        QTest::newRow("350,000") << 350000.0 << QList<double>{350000, 370000, 400000};
    }
    void quickCash()
    {
        QFETCH(double, total);
        QFETCH(QList<double>, amounts);
        QCOMPARE(PaymentController::getFastPrices(total), amounts);
        // The checkout offers the amounts of its own total.
        PaymentController *c = checkoutOver({line(1, "a", 1, total)});
        QVERIFY(c);
        QCOMPARE(c->quickCashAmounts, amounts);
    }

    // The cash line is capped at what is due, so over-tendered cash shows only as change; a short
    // payment is payable only with the company's permission and the cashier's switch.
    void paidTotalAndTheReceivableRule_data()
    {
        QTest::addColumn<QList<PaymentOrders>>("lines");
        QTest::addColumn<double>("tendered");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("receivable");
        QTest::addColumn<double>("balance");
        QTest::addColumn<double>("change");
        QTest::addColumn<bool>("payable");
        QTest::addColumn<bool>("asReceivable");
        const QList<PaymentOrders> cash42{payment("m-cash", "cash", 42000)};
        const QList<PaymentOrders> cash30{payment("m-cash", "cash", 30000)};
        QTest::newRow("cash 50,000 on 42,000") << cash42 << 50000.0 << false << false << 0.0 << 8000.0 << true << false;
        QTest::newRow("30,000 paid, no flags") << cash30 << 30000.0 << false << false << -12000.0 << 0.0 << false << false;
        QTest::newRow("30,000 paid, the company allows") << cash30 << 30000.0 << true << false << -12000.0 << 0.0 << false
                                                         << false;
        QTest::newRow("30,000 paid, only the cashier's switch") << cash30 << 30000.0 << false << true << -12000.0 << 0.0
                                                                << false << true;
        QTest::newRow("30,000 paid, both flags") << cash30 << 30000.0 << true << true << -12000.0 << 0.0 << true << true;
        QTest::newRow("card terminal and other lines add up")
            << QList<PaymentOrders>{payment("m-edc", "edc", 20000), payment("m-qr", "other", 22000)} << 0.0 << false
            << false << 0.0 << 0.0 << true << false;
    }
    void paidTotalAndTheReceivableRule()
    {
        QFETCH(QList<PaymentOrders>, lines);
        QFETCH(double, tendered);
        QFETCH(bool, allowed);
        QFETCH(bool, receivable);
        QFETCH(double, balance);
        QFETCH(double, change);
        QFETCH(bool, payable);
        QFETCH(bool, asReceivable);
        PaymentController *c = checkoutOver({line(1, "a", 1, 42000)});
        QCOMPARE(c->total, 42000.0);
        for (const PaymentOrders &p : lines) {
            const QString type = p.paymentMethod->type.value_or(QString());
            if (type == u"cash")
                c->cashPayment = p;
            else
                (type == u"edc" ? c->edcPayments : c->otherPayments).append(p);
        }
        c->cashTendered = tendered;
        c->isAllowReceivable = allowed;
        c->onChangeReceivableTransaction(receivable);
        QCOMPARE(c->sumDeficient(), balance);
        QCOMPARE(c->totalDeficient(), std::min(balance, 0.0));
        QCOMPARE(c->change(), change);
        QCOMPARE(c->canPay(), payable);
        QCOMPARE(c->isSavingAsReceivable(), asReceivable);
    }

    // Only a paid down payment of the held order comes off the total.
    void theHeldOrdersDownPayment_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("total");
        QTest::newRow("paid 20,000 of 50,000") << "paid" << 30000.0;
        QTest::newRow("unpaid") << "unpaid" << 50000.0;
    }
    void theHeldOrdersDownPayment()
    {
        QFETCH(QString, status);
        QFETCH(double, total);
        Order held;
        held.id = QStringLiteral("h1");
        held.downPayment.status = status;
        held.downPayment.amount = 20000;
        f.cart().editedOrder = held;
        PaymentController *c = checkoutOver({line(1, "a", 1, 50000)});
        QCOMPARE(c->total, total);
        QCOMPARE(c->order->id, QStringLiteral("h1"));
    }

    // The rate of the outlet's service charge enters the figures; a rate of 0 leaves no text.
    void theOutletsServiceCharge_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("charge");
        QTest::newRow("10 %") << 10 << "10" << 5000.0;
        QTest::newRow("0 %") << 0 << "" << 0.0;
    }
    void theOutletsServiceCharge()
    {
        QFETCH(int, rate);
        QFETCH(QString, text);
        QFETCH(double, charge);
        checkout::setServiceRate(rate);
        PaymentController *c = checkoutOver({line(1, "a", 1, 50000)});
        QCOMPARE(c->serviceRateText, text);
        QCOMPARE(c->serviceCharge, charge);
        QCOMPARE(c->serviceAccountField, QStringLiteral("Service"));
    }

    // Switching between percent and amount drops the typed discount and its effect.
    void switchingTheDiscountSymbol()
    {
        PaymentController *c = checkoutOver({line(1, "a", 2, 25000)});
        c->changeValueInput(QStringLiteral("10"), QStringLiteral("discount"));
        QCOMPARE(c->finalDiscountAmount, 5000.0);
        QCOMPARE(c->total, 45000.0);
        c->changeDiscountSymbol(GFunction::getCurrencySymbol());
        QCOMPARE(c->discount(), QString());
        QCOMPARE(c->discountSymbol, GFunction::getCurrencySymbol());
        QCOMPARE(c->total, 50000.0);
        // An amount now: 5,000 off.
        c->changeValueInput(QStringLiteral("5000"), QStringLiteral("discount"));
        QCOMPARE(c->total, 45000.0);
    }

    // A digital type below its account's minimum is refused with the warning; the type stays.
    void aDigitalMinimum_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("8,000 below a minimum of 10,000") << 8000.0 << 10000.0 << "cash";
        QTest::newRow("10,000 on a minimum of 10,000") << 10000.0 << 10000.0 << "qris";
        QTest::newRow("no minimum") << 8000.0 << 0.0 << "qris";
    }
    void aDigitalMinimum()
    {
        QFETCH(double, total);
        QFETCH(double, minimum);
        QFETCH(QString, chosen);
        checkout::storeMethods({method("m-cash", "cash"), checkout::digitalMethod("m-qris", "qris", minimum)});
        PaymentController *c = checkoutOver({line(1, "a", 1, total)});
        waitTask(c->get());
        c->setTypePayment(QStringLiteral("cash"));
        f.warnings.clear();
        c->setTypePayment(QStringLiteral("qris"));
        QCOMPARE(c->selectedType, chosen);
        if (chosen == u"cash") {
            const QString amount = GFunction::getCurrencySymbol() + QStringLiteral(" 10,000");
            QCOMPARE(f.warnings, QStringList{QStringLiteral("Minimum transaction ") + amount});
            QCOMPARE(c->typeMethods.size(), 1);
            QCOMPARE(c->typeMethods.first().id, std::optional<QString>("m-cash"));
        } else {
            QVERIFY(f.warnings.isEmpty());
            QCOMPARE(c->typeMethods.first().id, std::optional<QString>("m-qris"));
        }
    }

    // Methods restricted to other outlets are never offered, nor a type only they have; the cash
    // line takes this outlet's cash method, never another outlet's nor another type's.
    void onlyThisOutletsMethods_data()
    {
        QTest::addColumn<QList<QJsonObject>>("methods");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("cashMethod");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("another outlet's cash method comes first")
            << QList<QJsonObject>{method("m-cash-d2", "cash", {"d2"}), method("m-cash-d1", "cash", {"d1", "d3"}),
                                  method("m-edc", "edc"), method("m-edc-d2", "edc", {"d2"}),
                                  method("m-qr-d2", "other", {"d2"})}
            << QStringList{"cash", "edc"} << "m-cash-d1" << QStringList{"m-cash-d1", "m-edc"};
        QTest::newRow("no cash method here: none for the cash line")
            << QList<QJsonObject>{method("m-cash-d2", "cash", {"d2"}), method("m-edc", "edc")} << QStringList{"edc"}
            << "" << QStringList{"m-edc"};
    }
    void onlyThisOutletsMethods()
    {
        QFETCH(QList<QJsonObject>, methods);
        QFETCH(QStringList, types);
        QFETCH(QString, cashMethod);
        QFETCH(QStringList, offered);
        checkout::storeMethods(methods);
        PaymentController *c = checkoutOver({line(1, "a", 1, 10000)});
        waitTask(c->get());
        QCOMPARE(c->paymentTypes, types);
        QCOMPARE(c->selectedType, types.first());
        QCOMPARE(c->selectedMethod.id.value_or(QString()), cashMethod);
        QStringList seen;
        for (const QString type : {"cash", "edc", "other"}) {
            c->setTypePayment(type);
            for (const PaymentMethodCore &m : std::as_const(c->typeMethods))
                seen << m.id.value_or(QString());
        }
        QCOMPARE(seen, offered);
        QCOMPARE(c->selectedMethod.id.value_or(QString()), cashMethod);
    }

    // A method deleted on the server leaves the choice with the next download.
    void aDeletedMethodIsNoLongerOffered()
    {
        f.office->insert(SignedInOffice::kSlug, "payment_methods", method("m-cash", "cash"));
        f.office->insert(SignedInOffice::kSlug, "payment_methods", method("m-edc", "edc"));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        PaymentController *c = checkoutOver({line(1, "a", 1, 10000)});
        waitTask(c->get());
        QCOMPARE(c->paymentTypes, (QStringList{"cash", "edc"}));

        f.serverNow = f.serverNow.addSecs(60);
        QVERIFY(f.office->remove(SignedInOffice::kSlug, "payment_methods", "m-edc"));
        waitTask(Sync::runSet(QStringLiteral("payment_methods")));
        waitTask(c->get());
        QCOMPARE(c->paymentTypes, QStringList{"cash"});
        QVERIFY(std::none_of(c->paymentMethods.cbegin(), c->paymentMethods.cend(),
                             [](const PaymentMethodCore &m) { return m.id == u"m-edc"; }));
    }

    // The receivable flag follows the company's setting; when it cannot be read the stored one
    // stays and the start-up still reads the methods and the preferences. The start-up does not
    // wait for the setting: a server holding its answer leaves the stored value until it comes.
    void theStartUpAndTheReceivableSetting_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("the company allows") << "true" << false << true;
        QTest::newRow("the company refuses") << "false" << true << false;
        QTest::newRow("no connection: the stored value") << "offline" << true << true;
        QTest::newRow("server error: the stored value") << "500" << false << false;
        QTest::newRow("the answer held back, then it allows") << "held" << false << true;
    }
    void theStartUpAndTheReceivableSetting()
    {
        QFETCH(QString, server);
        QFETCH(bool, stored);
        QFETCH(bool, allowed);
        const QString key = QStringLiteral("pos.is_allow_receivable");
        f.office->insert(SignedInOffice::kSlug, "company_settings",
                         QJsonObject{{"id", key}, {"key", key}, {"value", server == u"true" || server == u"held"}});
        if (server == u"offline")
            f.office->addFault("GET", "/company_settings", Fault{.times = -1, .drop = Fault::DropBeforeHandling});
        else if (server == u"500")
            f.office->addFault("GET", "/company_settings", Fault{.times = -1, .status = 500});
        else if (server == u"held")
            f.office->addFault("GET", "/company_settings", Fault{.times = 1, .held = true});
        Preferences::instance()->setBool(key, stored);
        checkout::storeMethods({method("m-cash", "cash")});
        checkout::setServiceRate(10);
        PaymentController *c = checkoutOver({line(1, "a", 1, 10000)});
        c->serviceRateText.clear();
        QPointer<PaymentController> alive(c);
        waitTask(c->startUp());
        QVERIFY(alive);
        QCOMPARE(c->paymentTypes, QStringList{"cash"});
        QCOMPARE(c->serviceRateText, QStringLiteral("10")); // the preferences were read
        QVERIFY(!c->isLoading);
        if (server == u"held") {
            QCOMPARE(c->isAllowReceivable, stored);
            int released = 0;
            QTRY_VERIFY((released += f.office->releaseHeld()) > 0);
        }
        QTRY_COMPARE(c->isAllowReceivable, allowed);
        QTRY_COMPARE(Preferences::instance()->getBool(key), allowed);
    }

    // Leaving: the checkout's own values go in every case; with the cart cleared a paid split part
    // leaves the rest of the bill, renumbered, with its customer.
    void leavingCheckout_data()
    {
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("clearCart");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("customerKept");
        QTest::newRow("after a split part: the rest stays") << true << true << QStringList{"1:cx1", "2^1:addx1"} << true;
        QTest::newRow("after a whole sale: an empty cart") << false << true << QStringList{} << false;
        QTest::newRow("back without paying: the cart stays")
            << false << false << QStringList{"3:cx1", "5^3:addx1"} << true;
    }
    void leavingCheckout()
    {
        QFETCH(bool, split);
        QFETCH(bool, clearCart);
        QFETCH(QStringList, lines);
        QFETCH(bool, customerKept);
        Contact budi;
        budi.id = QStringLiteral("c1");
        budi.name = QStringLiteral("Budi");
        ContactsController::to(true)->chooseCustomer(budi);
        // What is left of the bill once its paid part has left the cart.
        f.cart().items = {line(3, "c", 1, 7000), line(5, "add", 1, 1000, 3)};
        if (split)
            f.cart().splitItems = {line(1, "a", 2, 10000), line(2, "add", 2, 1000, 1)};
        PaymentController *c = f.openCheckout();
        c->changeValueInput(QStringLiteral("5"), QStringLiteral("discount"));
        c->changeValueInput(QStringLiteral("2000"), QStringLiteral("otherCost"));
        c->changeValueInput(QStringLiteral("thanks"), QStringLiteral("note"));
        c->cashPayment = payment("m-cash", "cash", 5000);
        c->cashTendered = 10000;
        c->edcPayments = {payment("m-edc", "edc", 1000)};
        c->order = Order();
        QPointer<PaymentController> alive(c);

        waitTask(c->backTransaction(clearCart));
        QCOMPARE(numbersOf(f.cart().items), lines);
        QVERIFY(f.cart().splitItems.isEmpty());
        QCOMPARE(ContactsController::to()->choosedCustomer().has_value(), customerKept);
        QVERIFY(Navigator::instance().currentName() != PaymentController::route);
        // The route took its checkout with it; the next visit starts afresh.
        QTest::qWaitFor([&] { return !alive; }, 2000);
        QVERIFY(!alive);
        PaymentController *next = f.openCheckout();
        QVERIFY(next->discount().isEmpty() && next->note.isEmpty() && next->otherCostText.isEmpty());
        QVERIFY(!next->cashPayment && next->edcPayments.isEmpty() && next->cashTendered == 0);
    }

    // On a desktop called from the sales-order list, the reset happens on the page, which stays;
    // an unsent sale short of stock is pointed out.
    void leavingOnTheDesktopFromTheOrderList()
    {
        PlatformType::setOsOverride(Os::linux);
        SalesInvoice refused;
        refused.id = QStringLiteral("s-1");
        refused.number = QStringLiteral("INV-1");
        refused.status = QStringLiteral("approved");
        refused.synced = false;
        refused.errorMessage = QStringLiteral("The sale would cause the stock of Item a to be negative");
        DBProvider::db().salesInvoiceAdd(refused);
        f.cart().items = {line(1, "a", 1, 10000)};
        PaymentController *c = f.openCheckout();
        c->changeValueInput(QStringLiteral("thanks"), QStringLiteral("note"));
        c->noteField = QStringLiteral("thanks");
        c->otherPayments = {payment("m-qr", "other", 10000)};
        QPointer<PaymentController> alive(c);
        waitTask(c->backTransaction(true, true));
        QCOMPARE(Navigator::instance().currentName(), PaymentController::route);
        QVERIFY(alive);
        QVERIFY(c->note.isEmpty() && c->noteField.isEmpty() && c->otherPayments.isEmpty());
        QVERIFY(!c->order);
        QCOMPARE(f.warnings, QStringList{Lang::t("invalid_negative_stock_without_oops")});
    }

    // Removing a card-terminal method removes every line of it.
    void removingAMethodsLines()
    {
        PaymentController *c = checkoutOver({line(1, "a", 1, 10000)});
        c->edcPayments = {payment("m-1", "edc", 100), payment("m-2", "edc", 200), payment("m-1", "edc", 300)};
        c->removeEdcPayment(QStringLiteral("m-1"));
        QCOMPARE(c->edcPayments.size(), 1);
        QCOMPARE(c->edcPayments.first().amountOrigin, 200.0);
    }

    // The promotion engine, the cart and the open-orders list reach the open checkout, and only it.
    void theNeighboursReachTheOpenCheckout()
    {
        ProductDiscountController *engine = ProductDiscountController::to();
        LiveOrderNeighbours *live = LiveOrderNeighbours::instance();
        QCOMPARE(live->checkoutFinalDiscountAmount(), 0.0);
        live->recalculatePayment(); // no checkout: nothing to do

        PaymentController *c = checkoutOver({line(1, "a", 1, 40000)});
        QCOMPARE(engine->checkout(), static_cast<PromoCheckout *>(c));
        c->changeValueInput(QStringLiteral("10"), QStringLiteral("discount"));
        f.cart().items.append(line(2, "b", 1, 10000));
        live->recalculatePayment();
        QCOMPARE(c->total, 45000.0);
        QCOMPARE(live->checkoutFinalDiscountAmount(), 5000.0);

        // A payment-time claim writes its discount into the checkout; dropping it empties it.
        c->setPromoDiscount(QStringLiteral("20.0"), QStringLiteral("%"));
        c->recalculate();
        QCOMPARE(c->total, 40000.0);
        engine->clearClaimedPromoPayment();
        QCOMPARE(c->discount(), QString());
        QCOMPARE(c->total, 50000.0);

        Order held;
        held.id = QStringLiteral("h7");
        registerPaymentRoutes(Navigator::instance()); // the app registers the hand-off with its routes
        OrderCheckout *handOff = Container::instance().find<OrderCheckout>();
        QVERIFY(handOff);
        handOff->setOrderData(held);
        QCOMPARE(c->order->id, QStringLiteral("h7"));

        QPointer<PaymentController> alive(c);
        Navigator::instance().close();
        QTest::qWaitFor([&] { return !alive; }, 2000);
        QCOMPARE(engine->checkout(), static_cast<PromoCheckout *>(nullptr));
        QCOMPARE(live->checkoutFinalDiscountAmount(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestCheckoutController)
#include "tst_checkoutcontroller.moc"
