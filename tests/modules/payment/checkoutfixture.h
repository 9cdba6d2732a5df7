#pragma once
// Checkout over a local store of its own, the stand-in back office signed in at outlet "d1" (no
// service charge unless a test sets one), a manual clock, the checkout's routes and its snackbars.
#include "modules/payment/controllers/paymentcontroller.h"

#include "cartlines.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/payment/paymentroutes.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace checkout {

inline const QString kOutlet = QStringLiteral(
    R"({"id":"d1","name":"Pusat","code":"OUT1","setting":{"dine_in":true,"is_use_service_charge":true,)"
    R"("service_charge":{"account":{"id":"acc-sc","code":"4-100","name":"Service"},"rate":0}}})");

// The outlet of the "outlet" preference with another service-charge rate.
inline void setServiceRate(int rate)
{
    QJsonObject outlet = QJsonDocument::fromJson(kOutlet.toUtf8()).object();
    QJsonObject setting = outlet.value("setting").toObject();
    QJsonObject charge = setting.value("service_charge").toObject();
    charge.insert("rate", rate);
    setting.insert("service_charge", charge);
    outlet.insert("setting", setting);
    Preferences::instance()->setString("outlet", QString::fromUtf8(QJsonDocument(outlet).toJson()));
}

// A payment method of a type, offered only at the given outlets (every outlet when none).
inline QJsonObject method(const QString &id, const QString &type, const QStringList &outlets = {})
{
    QJsonArray restricted;
    for (const QString &outlet : outlets)
        restricted.append(QJsonObject{{"id", outlet}, {"name", "Outlet " + outlet}});
    return {{"id", id}, {"type", type}, {"name", "Method " + id}, {"is_active", true},
            {"restricted_departments", restricted}};
}

// A digital method whose account asks for at least `minimum` of its type.
inline QJsonObject digitalMethod(const QString &id, const QString &type, double minimum)
{
    QJsonObject m = method(id, type);
    const QJsonObject term{{"charge_rate", 0.7}, {"max_amount", 0}, {"min_amount", minimum}};
    m.insert("digital_payment",
             QJsonObject{{"id", "dp1"}, {"provider", QJsonObject{{"id", 1}, {"transaction_term", QJsonObject{{type, term}}}}}});
    return m;
}

inline void storeMethods(const QList<QJsonObject> &methods)
{
    for (QJsonObject m : methods) {
        m.insert("created", QJsonObject{{"time", "2026-03-01T08:00:00Z"}});
        m.insert("updated", QJsonObject{{"time", "2026-03-01T08:00:00Z"}});
        DBProvider::db().addPaymentMethods(PaymentMethodCore::fromJson(m));
    }
}

// A parent cart line of one item at a price, untaxed.
inline OrderItems line(qint64 number, const QString &itemId, double quantity, double price,
                       std::optional<qint64> parent = std::nullopt)
{
    return CartLines::line(number, itemId, quantity, price, parent);
}

// "number[^parent]:item x quantity" of each line.
inline QStringList numbersOf(const QList<OrderItems> &lines)
{
    return CartLines::numbersText(lines, true);
}

inline PaymentOrders payment(const QString &methodId, const QString &type, double amount)
{
    PaymentOrders p;
    p.isCash = true;
    PaymentMethodCore m;
    m.id = methodId;
    m.type = type;
    p.paymentMethod = m;
    p.amountOrigin = amount;
    return p;
}

} // namespace checkout

class CheckoutFixture
{
public:
    QTemporaryDir dir;
    SignedInOffice office;
    QDateTime serverNow;
    ManualClock clock{QDateTime(QDate(2026, 3, 5), QTime(14, 30))};
    RepositoryUploadCalls uploads;
    QStringList warnings, infos;
    QMetaObject::Connection snacks;

    void initOnce()
    {
        QVERIFY(dir.isValid());
        DBProvider::setDatabaseFolder(dir.path());
        Clock::setInstance(&clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/order"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
        uploads.setReachability([]() -> QCoro::Task<bool> { co_return true; });
    }

    void cleanupOnce()
    {
        Container::instance().reset();
        Upload::setCalls(nullptr);
        Clock::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    // collections: the office's data of the company; payment methods and company settings are
    // known (empty) collections unless given.
    void start(QJsonObject collections = {})
    {
        serverNow = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
        for (const char *known : {"payment_methods", "company_settings", "orders", "sales_invoices"}) {
            if (!collections.contains(QLatin1String(known)))
                collections.insert(QLatin1String(known), QJsonArray{});
        }
        SignedInOffice::User user;
        user.outlet = checkout::kOutlet;
        QVERIFY(office.start(collections, user, [this] { return serverNow; }));
        DBProvider::db().deleteAll(true);
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM payment_methods"));
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM orders"));
        Upload::setCalls(&uploads);
        clock.advance(60000); // nothing left over from the previous case
        PlatformType::setOsOverride(Os::android);
        PlatformType::setWindowSize(QSizeF(1024, 768));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        warnings.clear();
        infos.clear();
        QObject::disconnect(snacks);
        snacks = QObject::connect(Notifier::instance(), &Notifier::shown, [this](const Notifier::Snack &s) {
            (s.kind == Notifier::Kind::Warning ? warnings : infos).append(s.text);
        });
    }

    void stop()
    {
        QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000);
        QObject::disconnect(snacks);
        Navigator::instance().reset();
        Container::instance().reset();
    }

    OrdersController &cart() { return *OrdersController::to(); }

    // Opens "/payment" the way the cart does; the route registers the checkout.
    PaymentController *openCheckout()
    {
        Navigator::instance().go(PaymentController::route);
        return Container::instance().find<PaymentController>();
    }
};
