// The checkout screen's frame and its payment-line editors (qml/tst_checkout*.qml beside this
// file), offscreen, on the route's checkout controller over the stand-in back office: payment
// methods in the local store, a cart of one line, the keys as the hardware keyboard gives them.
#include "quicksetup.h"
#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "modules/payment/paymentroutes.h"
#include "records/order/orderitems.h"
#include "records/sales-invoice/order.h"
#include "records/payment-methods/paymentmethodcore.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/keyboardshortcuts.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QKeyEvent>
#include <QQuickItem>
#include <QWindow>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentPlugin)

// What the cases drive outside QML: the office, the stored methods and the cart, the route, the
// keyboard, the device and a clock the start-up's timers run on.
class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh office and store: these payment methods stored, one cart line of that amount, the
    // outlet "o1" chosen, the company's receivable setting as given, no route open.
    Q_INVOKABLE bool reset(const QVariantList &methods, double amount, bool allowReceivable = false)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        // A closed route's controller outlives it a moment, as while its page slides out.
        Navigator::instance().setRemovalDelay(500);
        Clock::setInstance(&m_clock);
        SignedInOffice::User user;
        user.outlet = QStringLiteral(R"({"id":"o1","name":"Pusat","code":"01"})");
        const QJsonObject receivable{{"id", "pos.is_allow_receivable"}, {"key", "pos.is_allow_receivable"},
                                     {"value", allowReceivable}};
        if (!m_office.start(QJsonObject{{"company_settings", QJsonArray{receivable}}}, user))
            return false;
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        DBProvider &db = DBProvider::db();
        db.exec(QStringLiteral("DELETE FROM payment_methods"), {});
        const QJsonObject stamp{{"time", "2026-01-01T09:00:00Z"}};
        for (const QVariant &m : methods) {
            QJsonObject json = QJsonObject::fromVariantMap(m.toMap());
            json.insert(QStringLiteral("created"), stamp);
            json.insert(QStringLiteral("updated"), stamp);
            db.addPaymentMethods(PaymentMethodCore::fromJson(json));
        }
        OrdersController *cart = OrdersController::to();
        cart->items.clear();
        cart->splitItems.clear();
        cart->editedOrder.reset();
        if (amount > 0) {
            OrderItems line;
            line.lineNumber = 1;
            line.product = ProductItems{};
            line.product->id = QStringLiteral("i1");
            line.product->name = QStringLiteral("Nasi Goreng");
            line.quantity = 1;
            line.unitPrice = amount;
            cart->items.append(line);
        }
        RawKeyboard::instance()->clearHeld();
        QCoreApplication::processEvents();
        return true;
    }
    // Opens the route as the navigator does, its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QVariant &argument = {}) { Navigator::instance().clearAndPush(QStringLiteral("/payment"), argument); }
    Q_INVOKABLE int depth() const { return Navigator::instance().depth(); }
    Q_INVOKABLE void press(int key) const
    {
        RawKeyboard::instance()->handleKey(true, key, false);
        RawKeyboard::instance()->handleKey(false, key, false);
    }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    // Keys as a fast typist sends them: every press and release queued into the item's window at
    // once, 5 ms apart by their stamps, delivered by the event loop in order.
    Q_INVOKABLE void queueKeys(QQuickItem *item, const QVariantList &keys)
    {
        QWindow *window = item ? item->window() : nullptr;
        if (!window)
            return;
        ulong stamp = 0;
        for (const QVariant &k : keys) {
            const int key = k.toInt();
            const QString text = key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString();
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                auto *event = new QKeyEvent(type, key, Qt::NoModifier, text);
                event->setTimestamp(stamp += 5);
                QCoreApplication::postEvent(window, event);
            }
        }
    }
    // The sales stored on this device, as their JSON.
    Q_INVOKABLE QVariantList storedSales() const
    {
        QueryParam all;
        all.perPage = 1000;
        QVariantList out;
        for (const SalesInvoice &sale : DBProvider::db().getLocalSalesInvoice(all))
            out.append(sale.toJson().toVariantMap());
        return out;
    }
    // The next request of a method to paths matching the pattern answers with that status.
    Q_INVOKABLE void fault(const QString &method, const QString &pathPattern, int status)
    {
        Fault f;
        f.times = 1;
        f.status = status;
        f.body = R"({"error": {"code": 500, "message": "Down"}})";
        m_office->addFault(method, pathPattern, f);
    }
    // The cart holds a saved order whose down payment of that amount is paid.
    Q_INVOKABLE void holdOrderWithDownPayment(double amount)
    {
        Order held;
        held.id = QStringLiteral("ord-1");
        held.downPayment.status = QStringLiteral("paid");
        held.downPayment.amount = amount;
        OrdersController::to()->editedOrder = held;
    }
    Q_INVOKABLE void storeFlag(const QString &key, bool on) { Preferences::instance()->setBool(key, on); }
    // A desktop system at 1920x1080, or a tablet or phone system at its size.
    Q_INVOKABLE void device(const QString &kind)
    {
        const bool desktop = kind == QLatin1String("desktop");
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setOs(desktop ? QStringLiteral("linux") : QStringLiteral("android"));
        if (kind == QLatin1String("tablet"))
            Device::instance()->setWindowSize(1280, 800);
        else if (kind == QLatin1String("phone"))
            Device::instance()->setWindowSize(390, 844);
        else
            Device::instance()->setWindowSize(1920, 1080);
    }
    Q_INVOKABLE QString tr(const QString &key) const { return Lang::t(key); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }

private:
    SignedInOffice m_office;
    ManualClock m_clock;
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
        registerPaymentRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        m_harness.device(QStringLiteral("desktop"));
    }
    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        QuickSetup::release();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(checkoutframe, Setup)
#include "tst_checkoutframe.moc"
