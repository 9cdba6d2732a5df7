// Checkout's side panels and the administrator dialogs (qml/tst_*.qml beside this file),
// offscreen, on the checkout controller with its local store and the stand-in back office.
#include "quicksetup.h"
#include "signedinoffice.h"

#include "core/config.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "records/order/ordertransaction.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentPlugin)

// What the cases drive outside QML: the office, the local payment methods, the controller's
// figures, the route stack, the platform and the warnings shown.
class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh office and controller, no local payment method, no route open.
    Q_INVOKABLE bool reset()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        if (!m_office.start(QJsonObject{}))
            return false;
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM payment_methods"));
        m_warnings.clear();
        PaymentController::to();
        QCoreApplication::processEvents();
        return true;
    }
    Q_INVOKABLE QObject *controller() const { return PaymentController::to(); }
    // Desktop (Linux) or a phone system; the QML Device follows.
    Q_INVOKABLE void setDesktop(bool on)
    {
        PlatformType::setOsOverride(on ? Os::linux : Os::android);
        Device::instance()->setDesktopSystem(on);
        Device::instance()->setOs(on ? QStringLiteral("linux") : QStringLiteral("android"));
    }
    // An active local method ({"id", "type", "name", ...}).
    Q_INVOKABLE void addMethod(const QVariantMap &fields)
    {
        QJsonObject json = QJsonObject::fromVariantMap(fields);
        json.insert(QStringLiteral("is_active"), true);
        json.insert(QStringLiteral("created"), QJsonObject{{"time", "2026-01-01T00:00:00Z"}});
        json.insert(QStringLiteral("updated"), QJsonObject{{"time", "2026-01-01T00:00:00Z"}});
        DBProvider::db().addPaymentMethods(PaymentMethodCore::fromJson(json));
    }
    // Sets the controller's fields by their short names ("total", "discount", ...) and
    // redraws every listener.
    Q_INVOKABLE void setFigures(const QVariantMap &f)
    {
        PaymentController *c = PaymentController::to();
        for (auto it = f.constBegin(); it != f.constEnd(); ++it) {
            const QString &k = it.key();
            if (k == u"total") c->total = it.value().toDouble();
            else if (k == u"totalTax") c->totalTax = it.value().toDouble();
            else if (k == u"serviceCharge") c->serviceCharge = it.value().toDouble();
            else if (k == u"finalDiscountAmount") c->finalDiscountAmount = it.value().toDouble();
            else if (k == u"finalDiscountRate") c->finalDiscountRate = it.value().toDouble();
            else if (k == u"discount") c->discountText = it.value().toString();
            else if (k == u"discountSymbol") c->discountSymbol = it.value().toString();
            else if (k == u"serviceRateText") c->serviceRateText = it.value().toString();
            else if (k == u"finalDiscountType") c->finalDiscountType = it.value().toString();
            else if (k == u"isAllowReceivable") c->isAllowReceivable = it.value().toBool();
            else if (k == u"isReceivable") c->isReceivable = it.value().toBool();
            else if (k == u"isPaying") c->isPaying = it.value().toBool();
            else if (k == u"isAutoPrint") c->isAutoPrint = it.value().toBool();
            else if (k == u"isDiscountLocked") c->isDiscountLocked = it.value().toBool();
            else if (k == u"isUseServiceCharge") c->isUseServiceCharge = it.value().toBool();
            else if (k == u"cashTendered") c->cashTendered = it.value().toDouble();
            else if (k == u"authenticatedDiscount") c->ordersController->isAuthenticatedDiscount = it.value().toBool();
            else if (k == u"cash") {
                PaymentOrders line;
                line.isCash = true;
                line.amountOrigin = it.value().toDouble();
                c->cashPayment = line;
            } else if (k == u"methods") {
                // Types as the store gives them: {"id", "type", "name"} each, types in that order.
                c->paymentMethods.clear();
                c->paymentTypes.clear();
                for (const QVariant &v : it.value().toList()) {
                    const PaymentMethodCore m = PaymentMethodCore::fromJson(QJsonObject::fromVariantMap(v.toMap()));
                    c->paymentMethods << m;
                    if (!c->paymentTypes.contains(m.type.value_or(QString())))
                        c->paymentTypes << m.type.value_or(QString());
                }
            } else if (k == u"edc") {
                QList<PaymentOrders> lines;
                for (const QVariant &v : it.value().toList())
                    lines << PaymentOrders::fromJson(QJsonObject::fromVariantMap(v.toMap()));
                c->edcPayments = lines;
            }
        }
        c->update();
    }
    // The engine's active promotions ({"id", "name", "remaining"}; valid any day), matched again.
    Q_INVOKABLE void setPromos(const QVariantList &promos)
    {
        QList<PromoRef> refs;
        for (const QVariant &v : promos) {
            const QVariantMap m = v.toMap();
            auto p = std::make_shared<ProductDiscount>();
            p->id = m.value("id").toString();
            p->name = m.value("name").toString();
            p->type = QStringLiteral("special");
            p->isActive = true;
            p->validDate = PeriodTime{QStringLiteral("2000-01-01"), QStringLiteral("2099-12-31")};
            p->validTime = PeriodTime{QStringLiteral("00:00:00"), QStringLiteral("23:59:59")};
            p->validDay = PeriodDay{true, true, true, true, true, true, true};
            p->discount.type = QStringLiteral("rate");
            p->discount.rate = 10;
            if (m.contains("remaining")) {
                p->quota.allocation = 5;
                p->quota.remaining = m.value("remaining").toDouble();
            }
            refs << p;
        }
        ProductDiscountController *engine = ProductDiscountController::to();
        engine->setActivePromos(refs);
        engine->clear();
        emit engine->promoWidgetChanged();
    }
    Q_INVOKABLE bool flag(const QString &key) const { return Preferences::instance()->getBool(key); }
    Q_INVOKABLE void setFlag(const QString &key, bool on) const
    {
        Preferences::instance()->setBool(key, on);
        PaymentController::to()->promoDataController->setIsPanelPromoTourClosed(
            Preferences::instance()->getBool(QStringLiteral("isPanelPromoTourClosed")));
    }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE int depth() const { return Navigator::instance().depth(); }
    Q_INVOKABLE void closeTop() { Navigator::instance().close(); }
    Q_INVOKABLE QStringList warnings() const { return m_warnings; }
    Q_INVOKABLE QString tr(const QString &key) const { return Lang::t(key); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }

    void watchWarnings()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_warnings << s.text; });
    }

private:
    SignedInOffice m_office;
    QStringList m_warnings;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Harness m_harness;

public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        // The payment-method screen is another module's; the cases only open and close it.
        Navigator::instance().addRoute(QStringLiteral("/payment_method_view"), QUrl(QStringLiteral("qrc:/none.qml")));
        m_harness.watchWarnings();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
    }
    void cleanupTestCase()
    {
        QuickSetup::release();
        PlatformType::setOsOverride(std::nullopt);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(checkoutpanels, Setup)
#include "tst_checkoutpanels.moc"
