// The side panels' rules kept in the checkout controller: chip labels, line names, the percent
// and other-cost fields, the locked final discount, and the promotions claimable at payment.
#include "modules/payment/controllers/paymentcontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

PromoRef promo(const QString &id, double quotaRemaining = 0)
{
    auto p = std::make_shared<ProductDiscount>();
    p->id = id;
    p->name = QStringLiteral("Promo ") + id;
    p->type = QStringLiteral("special");
    p->isActive = true;
    p->validDate = PeriodTime{QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31")};
    p->validTime = PeriodTime{QStringLiteral("00:00:00"), QStringLiteral("23:59:59")};
    p->validDay = PeriodDay{true, true, true, true, true, true, true};
    p->discount.type = QStringLiteral("rate");
    p->discount.rate = 10;
    if (quotaRemaining != 0) {
        p->quota.allocation = 5;
        p->quota.remaining = quotaRemaining;
    }
    return p;
}

} // namespace

class TestCheckoutPanelRules : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock{QDateTime(QDate(2024, 1, 15), QTime(12, 0))};

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        QVERIFY(m_office.start(QJsonObject{}));
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
    }
    void cleanup()
    {
        PlatformType::setOsOverride(std::nullopt);
        Container::instance().reset();
    }
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    void chipLabels_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("cash") << "cash" << "Cash";
        QTest::newRow("edc in capitals") << "edc" << "EDC";
        QTest::newRow("qris") << "qris" << "Qris";
        QTest::newRow("virtual account keeps its underscore") << "virtual_account" << "Virtual_account";
        QTest::newRow("other") << "other" << "Other";
    }
    void chipLabels()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QCOMPARE(PaymentController::chipLabel(type), label);
    }

    // Percent fields: digits, "." and "," only; above 100 keeps the previous text; "100." is "100".
    void percentText_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a rate") << "1" << "15" << "15";
        QTest::newRow("above 100") << "15" << "150" << "15";
        QTest::newRow("100 with a point") << "100" << "100." << "100";
        QTest::newRow("decimal comma") << "12" << "12,5" << "12,5";
        QTest::newRow("letters") << "12" << "12a" << "12";
        QTest::newRow("emptied") << "5" << "" << "";
    }
    void percentText()
    {
        QFETCH(QString, previous);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(PaymentController::acceptPercentText(previous, typed), kept);
    }

    // The other cost reaches the figures as digits with "." as the decimal point.
    void otherCostText()
    {
        PaymentController checkout;
        checkout.changeOtherCostInput(QStringLiteral("Rp 1.250.000"));
        QCOMPARE(checkout.otherCostText, QStringLiteral("1250000"));
        checkout.changeOtherCostInput(QStringLiteral("12.500,5"));
        QCOMPARE(checkout.otherCostText, QStringLiteral("12500.5"));
    }

    void lineNames()
    {
        const QVariantMap edc{{"payment_method", QVariantMap{{"id", "m1"}, {"name", "EDC Mandiri"}, {"type", "edc"},
                                                              {"bank_account", QVariantMap{{"bank", QVariantMap{{"code", "MDR"}}}}}}}};
        const QVariantMap other{{"payment_method", QVariantMap{{"id", "m2"}, {"name", "QR Statis"}, {"type", "other"}}}};
        QCOMPARE(PaymentController::lineName(edc), QStringLiteral("EDC - MDR"));
        QCOMPARE(PaymentController::lineName(other), QStringLiteral("QR Statis"));
    }

    // Only a desktop with the device setting on asks for an administrator, and only while locked.
    void discountLock_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("asks");
        QTest::newRow("desktop, locked") << true << true << true << true;
        QTest::newRow("desktop, unlocked") << true << true << false << false;
        QTest::newRow("desktop, setting off") << true << false << true << false;
        QTest::newRow("phone") << false << true << true << false;
    }
    void discountLock()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, setting);
        QFETCH(bool, locked);
        QFETCH(bool, asks);
        PlatformType::setOsOverride(desktop ? Os::linux : Os::android);
        PaymentController checkout;
        checkout.ordersController->isAuthenticatedDiscount = setting;
        checkout.isDiscountLocked = locked;
        QCOMPARE(checkout.needsAdminForDiscount(), asks);
        const int before = Navigator::instance().depth();
        checkout.tapDiscountField();
        QCOMPARE(Navigator::instance().depth(), before + (asks ? 1 : 0));
    }

    // The chips: the engine's claimable promotions; a used-up one takes no tap; a tap claims;
    // typing a final discount releases the claim before the typed value applies.
    void promotionChips()
    {
        PaymentController checkout;
        ProductDiscountController *engine = ProductDiscountController::to();
        engine->setActivePromos({promo(QStringLiteral("p")), promo(QStringLiteral("q"), -1)});
        engine->clear();
        QVariantList chips = checkout.promoChips();
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(0).toMap().value("name").toString(), QStringLiteral("Promo p"));
        QCOMPARE(chips.at(1).toMap().value("usedUp").toBool(), true);

        checkout.claimPromoPayment(QStringLiteral("q"));
        QTest::qWait(20);
        QVERIFY(!engine->claimedPaymentPromo());

        checkout.claimPromoPayment(QStringLiteral("p"));
        QTRY_VERIFY(engine->claimedPaymentPromo());
        chips = checkout.promoChips();
        QVERIFY(chips.at(0).toMap().value("claimed").toBool());
        QVERIFY(!chips.at(1).toMap().value("claimed").toBool());

        checkout.changeDiscountInput(QStringLiteral("5"));
        QVERIFY(!engine->claimedPaymentPromo());
        QCOMPARE(checkout.discount(), QStringLiteral("5"));
    }

    // The promotion tour step: phones and tablets only, not from the checklist, not once closed;
    // its button stores the flag.
    void promotionTour()
    {
        PaymentController checkout;
        ProductDiscountController *engine = ProductDiscountController::to();
        engine->setActivePromos({promo(QStringLiteral("p"))});
        engine->clear();
        PlatformType::setOsOverride(Os::linux);
        QVERIFY(!checkout.shouldStartPromoTour(false));
        PlatformType::setOsOverride(Os::android);
        QVERIFY(checkout.shouldStartPromoTour(false));
        QVERIFY(!checkout.shouldStartPromoTour(true));
        checkout.finishPromoTour();
        QVERIFY(Preferences::instance()->getBool(QStringLiteral("isPanelPromoTourClosed")));
        QVERIFY(!checkout.shouldStartPromoTour(false));
    }
};

QTEST_GUILESS_MAIN(TestCheckoutPanelRules)
#include "tst_checkoutpanelrules.moc"
