#pragma once
// Checkout over a local store of its own and the stand-in back office signed in at one outlet:
// the registered cart filled with plain lines, the checkout controller of the "/payment" route,
// payment lines built as the editors build them, and the snackbars and dialogs it raised.
#include "modules/payment/controllers/paymentcontroller.h"

#include "cartlines.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace sale {

// Outlet "OUT1", service charge booked to "acc-sc" at the given rate.
inline QString outletJson(double serviceRate = 0, bool withAccount = true)
{
    QJsonObject service{{"rate", serviceRate}};
    if (withAccount)
        service.insert("account", QJsonObject{{"id", "acc-sc"}, {"name", "Service"}});
    const QJsonObject setting{{"dine_in", true}, {"is_auto_print", true}, {"is_use_service_charge", serviceRate > 0},
                              {"service_charge", service}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"id", "d1"}, {"name", "Pusat"}, {"code", "OUT1 Pusat"},
                                                       {"setting", setting}})
                                 .toJson(QJsonDocument::Compact));
}

// An untaxed cart line of item `itemId`, a parent unless `parent` is given.
inline OrderItems line(qint64 number, const QString &itemId, double price, std::optional<qint64> parent = std::nullopt,
                       double quantity = 1)
{
    return CartLines::pieceLine(number, itemId, quantity, price, parent);
}

inline PaymentMethodCore method(const QString &id, const QString &type)
{
    PaymentMethodCore m;
    m.id = id;
    m.name = QStringLiteral("Method ") + id;
    m.type = type;
    return m;
}

// A payment line as the editors write it.
inline PaymentOrders payment(const PaymentMethodCore &m, double amount, const QString &reference = {})
{
    PaymentOrders p;
    p.isCash = true;
    p.paymentMethod = m;
    p.exchangeRate = 1;
    p.amountOrigin = amount;
    p.description = reference;
    return p;
}

// "<account or method name>:<amount>:<is_cash>" per payment line.
inline QStringList paymentsText(const QList<PaymentOrders> &lines)
{
    QStringList out;
    for (const PaymentOrders &p : lines) {
        const QString who = p.paymentMethod ? p.paymentMethod->type.value_or(QString())
                            : p.account     ? p.account->name
                                            : QStringLiteral("-");
        out << QStringLiteral("%1:%2:%3").arg(who).arg(p.amountOrigin, 0, 'f', 0).arg(p.isCash ? "cash" : "due");
    }
    return out;
}

inline QStringList numbersOf(const QList<OrderItems> &lines)
{
    return CartLines::numbersText(lines, false);
}

inline QList<SalesInvoice> storedSales()
{
    QueryParam all;
    all.perPage = 100000;
    return DBProvider::db().getLocalSalesInvoice(all);
}

using CartLines::storedOrders;

} // namespace sale

class SaleFixture
{
public:
    QTemporaryDir dir;
    SignedInOffice office;
    ManualClock clock{QDateTime(QDate(2026, 3, 5), QTime(14, 30))};
    OrdersController *cart = nullptr;
    PaymentController *checkout = nullptr;
    QStringList warnings, infos;
    QStringList dialogs; // names of the pages pushed as dialogs, in order
    QMetaObject::Connection snacks, pushes, received, answered;
    int requestsIn = 0, requestsOut = 0;

    void initOnce()
    {
        QVERIFY(dir.isValid());
        DBProvider::setDatabaseFolder(dir.path());
        Clock::setInstance(&clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const char *name : {"/home", "/order", "/printer"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(PaymentController::route, QUrl(QStringLiteral("qrc:/none.qml")),
                                       [](const QVariant &) { PaymentController::to(); });
    }

    void cleanupOnce()
    {
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }

    // The cart holds lines; checkout opens on them at an outlet of the given JSON.
    void start(const QList<OrderItems> &lines, const QString &outlet = sale::outletJson())
    {
        SignedInOffice::User user;
        user.outlet = outlet;
        const QJsonObject stored = QJsonDocument::fromJson(outlet.toUtf8()).object();
        QVERIFY(office.start(QJsonObject{{"orders", QJsonArray{}}, {"sales_invoices", QJsonArray{}},
                                         {"vemo/product_catalogs", QJsonArray{}}, {"departments", QJsonArray{stored}}},
                             user));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u1","name":"Rina"})"));
        DBProvider::db().deleteAll(true);
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM orders"));
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM setting_printers"));
        Upload::setCalls(nullptr);
        PlatformType::setWindowSize(QSizeF(1280, 800));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        cart = OrdersController::to();
        cart->items = lines;
        cart->addSumaryOrder();
        cart->orderNumber = QStringLiteral("OUT1-ABCDE");
        warnings.clear();
        infos.clear();
        dialogs.clear();
        QObject::disconnect(snacks);
        snacks = QObject::connect(Notifier::instance(), &Notifier::shown, [this](const Notifier::Snack &s) {
            (s.kind == Notifier::Kind::Warning ? warnings : infos).append(s.text);
        });
        QObject::disconnect(received);
        QObject::disconnect(answered);
        requestsIn = requestsOut = 0;
        received = QObject::connect(office.get(), &BackOffice::requestReceived, [this] { ++requestsIn; });
        answered = QObject::connect(office.get(), &BackOffice::requestAnswered, [this] { ++requestsOut; });
        QObject::disconnect(pushes);
        pushes = QObject::connect(&Navigator::instance(), &Navigator::pagePushed,
                                  [this](const QUrl &page, const QVariantMap &, const QString &, bool dialog, int) {
                                      if (dialog)
                                          dialogs << page.fileName();
                                  });
    }

    // Opens "/payment" as the hand-off does and runs the screen's set-up.
    void openCheckout()
    {
        Navigator::instance().go(PaymentController::route);
        checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->getPrefs());
        checkout->recalculate();
    }

    void payCash(double tendered)
    {
        const double due = checkout->total;
        checkout->cashTendered = tendered;
        checkout->cashPayment = sale::payment(sale::method("m-cash", "cash"), std::min(tendered, due));
        checkout->recalculate();
    }

    // Every request the stand-in took has been answered (the download a sale starts included).
    void settle()
    {
        // Quiet means no upload or download running, no request open and none new for 100 ms:
        // the download asks page after page, and a request just sent is not counted yet.
        for (int round = 0; round < 100; ++round) {
            const int before = requestsIn;
            QTest::qWait(100);
            if (!Upload::isRunning() && Sync::runningSets() == 0 && requestsIn == requestsOut && requestsIn == before)
                return;
        }
        QFAIL("the stand-in never went quiet");
    }

    void stop()
    {
        settle();
        QObject::disconnect(snacks);
        QObject::disconnect(pushes);
        Navigator::instance().reset();
        Container::instance().reset();
        cart = nullptr;
        checkout = nullptr;
    }
};
