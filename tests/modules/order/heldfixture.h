#pragma once
// A cart over a local store of its own, the stand-in back office signed in as one outlet, a manual
// clock, the route "/payment" and a recording double of the cart's neighbours: what the held-order,
// kitchen and split-bill tests share.
#include "modules/order/controllers/orderscontroller.h"

#include "cartlines.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The customer book as the cart reaches it, recording what the cart asked.
class RecordingNeighbours : public OrderNeighbours
{
public:
    std::optional<Contact> customer;
    QStringList calls;
    std::optional<Contact> chosenCustomer() const override { return customer; }
    void setFinishTransaction(bool finished) override { calls << QStringLiteral("finish %1").arg(finished); }
    void chooseHeldOrderCustomer(const Contact &c) override
    {
        customer = c;
        calls << QStringLiteral("customer %1").arg(c.name);
    }
    void clearChoosedCustomer() override { calls << QStringLiteral("clear customer"); }
    void setTypePayment(const QString &type) override { calls << QStringLiteral("pay type %1").arg(type); }
    // Rows the animated summary list holds, by what it was told.
    int summaryRows = 0;
    void summaryInserted(int) override { ++summaryRows; }
    void summaryRemoved(int) override { --summaryRows; }
};

namespace held {

// Outlet code "OUT1 Pusat", service charge 5 % booked to "acc-sc".
inline const QString kOutlet = QStringLiteral(
    R"({"id":"d1","name":"Pusat","code":"OUT1 Pusat","setting":{"dine_in":true,"service_charge":{"account":{"id":"acc-sc"},"rate":5}}})");
inline const QString kStoreProfile = QStringLiteral(R"({"id":"sp-9","name":"Toko"})");

inline Contact customer(const QString &id = QStringLiteral("c1"), const QString &name = QStringLiteral("Budi"))
{
    Contact c;
    c.id = id;
    c.name = name;
    return c;
}

// A cart line of item `itemId` (category "cat-<itemId>"), a parent unless `parent` is given.
inline OrderItems line(qint64 number, const QString &itemId, double quantity, double price,
                       std::optional<qint64> parent = std::nullopt)
{
    OrderItems l = CartLines::pieceLine(number, itemId, quantity, price, parent);
    l.product->productCategory.id = QStringLiteral("cat-") + itemId;
    return l;
}

inline QStringList numbersOf(const QList<OrderItems> &lines)
{
    return CartLines::numbersText(lines, true);
}

using CartLines::storedOrders;

} // namespace held

class HeldFixture
{
public:
    QTemporaryDir dir;
    SignedInOffice office;
    ManualClock clock{QDateTime(QDate(2026, 3, 5), QTime(14, 30))};
    RecordingNeighbours neighbours;
    RepositoryUploadCalls uploads;
    std::unique_ptr<OrdersController> cart;
    QStringList warnings, successes, infos;
    QMetaObject::Connection snacks;
    // How often "/payment" was opened.
    int payments = 0;
    QMetaObject::Connection pushes;
    int lastDialog = 0;
    QVariantMap lastDialogProps;
    // The installation's reachability probe before these tests pointed it at the office.
    QString probeBefore;

    void initOnce()
    {
        QVERIFY(dir.isValid());
        DBProvider::setDatabaseFolder(dir.path());
        Clock::setInstance(&clock);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/order"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/summary"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(OrdersController::paymentRoute, QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/printer_create_view"), QUrl(QStringLiteral("qrc:/none.qml")));
        uploads.setReachability([]() -> QCoro::Task<bool> { co_return true; });
        probeBefore = InstallSettings::instance().value(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"));
    }

    void cleanupOnce()
    {
        cart.reset();
        Upload::setCalls(nullptr);
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"), probeBefore);
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }

    // collections: the office's data of the company ("orders": [...], ...).
    void start(const QJsonObject &collections = {})
    {
        SignedInOffice::User user;
        user.outlet = held::kOutlet;
        QJsonObject data = collections;
        if (!data.contains(QStringLiteral("orders")))
            data.insert(QStringLiteral("orders"), QJsonArray{});
        QVERIFY(office.start(data, user));
        // The cart's set-up finds the office online, whatever this machine's network: the probe
        // answers or not before the set-up goes on, so none outlives its test with a request.
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"),
                                        QStringLiteral("127.0.0.1:%1").arg(office->port()));
        Preferences::instance()->setString(QStringLiteral("store_profiles"), held::kStoreProfile);
        DBProvider::db().deleteAll(true);
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM orders"));
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM setting_printers"));
        Upload::setCalls(&uploads);
        PlatformType::setWindowSize(QSizeF(1280, 800)); // a desktop window unless a test says otherwise
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        neighbours = RecordingNeighbours{};
        neighbours.customer = held::customer();
        cart = std::make_unique<OrdersController>();
        cart->setNeighbours(&neighbours);
        cart->outlet = Outlet::fromJson(QJsonDocument::fromJson(held::kOutlet.toUtf8()).object());
        warnings.clear();
        successes.clear();
        infos.clear();
        payments = 0;
        lastDialog = 0;
        QObject::disconnect(snacks);
        snacks = QObject::connect(Notifier::instance(), &Notifier::shown, [this](const Notifier::Snack &s) {
            (s.kind == Notifier::Kind::Warning ? warnings : s.kind == Notifier::Kind::Success ? successes : infos)
                .append(s.text);
        });
        QObject::disconnect(pushes);
        pushes = QObject::connect(&Navigator::instance(), &Navigator::pagePushed,
                                  [this](const QUrl &, const QVariantMap &props, const QString &name, bool dialog, int id) {
                                      if (dialog) {
                                          lastDialog = id;
                                          lastDialogProps = props;
                                      } else if (name == OrdersController::paymentRoute) {
                                          ++payments;
                                      }
                                  });
    }

    void stop()
    {
        // An upload walk outliving its test would find the next test's container.
        QTest::qWaitFor([] { return !Upload::isRunning(); }, 10000);
        QObject::disconnect(snacks);
        QObject::disconnect(pushes);
        cart.reset();
        Navigator::instance().reset();
    }

    // Answers the dialog on top (true: its confirm button) and lets the event loop run.
    void answerDialog(const QVariant &answer)
    {
        QVERIFY(lastDialog != 0);
        const int id = lastDialog;
        lastDialog = 0;
        Navigator::instance().answer(id, answer);
        QCoreApplication::processEvents();
    }
};
