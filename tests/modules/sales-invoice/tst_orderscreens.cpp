// The open-orders list, the order detail and filter, and the saved transactions (qml/tst_*.qml
// beside this file), offscreen, on the real order controller over the stand-in back office, with
// a recording cart.
#include "quicksetup.h"
#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/config.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/salesinvoiceroutes.h"
#include "modules/sales-invoice/screens/ordercartcalls.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <qcorosignal.h>

// The two QML modules are linked in statically, so nothing but this reference keeps their plugin
// classes in the test program. Without it the imports in the QML cases would not resolve.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SalesInvoicePlugin)

// The upload of the orders saved on the device: records what is sent and, while held, answers
// only when released.
class HeldUploads : public QObject, public UploadCalls
{
    Q_OBJECT
public:
    // Ids in the order they were sent. A post and an edit both end in send(), so a case sees which
    // orders went out and not by which of the two calls.
    QStringList posted;
    bool hold = false;
    void release()
    {
        // The flag drops before the signal goes out: a post that starts in answer to released()
        // then passes straight through instead of waiting for a second release.
        hold = false;
        emit released();
    }

    // The invoice and cart calls finish at once and leave no trace in posted, so a case that finds
    // an id there knows it came from an order.
    QCoro::Task<> postInvoice(SalesInvoice) override { co_return; }
    QCoro::Task<> editInvoice(SalesInvoice) override { co_return; }
    QCoro::Task<> postCart(SalesInvoice) override { co_return; }
    QCoro::Task<> editCart(SalesInvoice) override { co_return; }
    QCoro::Task<std::optional<SalesInvoice>> findInvoiceByNumber(QString) override { co_return std::nullopt; }
    void acceptInvoice(const SalesInvoice &, const SalesInvoice &) override {}
    QCoro::Task<> postOrder(Order order) override { co_await send(order); }
    QCoro::Task<> editOrder(Order order) override { co_await send(order); }
    // No order is ever found under a number, so a look-up before a post reports the number as free
    // and the post is not taken for a repeat.
    QCoro::Task<std::optional<Order>> findOrderByNumber(QString) override { co_return std::nullopt; }
    void acceptOrder(const Order &, const Order &) override {}
    QCoro::Task<> refreshProducts(QList<OrderItems>) override { co_return; }
    QCoro::Task<bool> reachable() override { co_return true; }

signals:
    void released();

private:
    QCoro::Task<> send(Order order)
    {
        // Noted before the wait, so uploaded() already names an order whose answer is still being
        // held. With the two lines swapped, a held upload could not be told from one that never
        // began.
        posted << order.id;
        if (hold)
            co_await qCoro(this, &HeldUploads::released);
    }
};

// The one object the QML cases talk to. They arrange a case with reset() and the setters, act on
// the real screens, then read back the server's log, the cart's trail, the uploads and the
// navigator's stack. Apart from the user's signed-in office, most of what it sets is process-wide,
// which is why reset() puts each piece back itself.
class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh office holding these orders, signed in; an empty stack and container, an empty
    // local table, a recording cart with or without lines.
    Q_INVOKABLE bool reset(const QVariantList &orders, bool cartHasLines = false, bool confirm = true)
    {
        // The stack and the container are emptied before the office starts, so pages and
        // controllers of the previous case are dropped first and the new ones are made against the
        // new sign-in.
        Navigator::instance().reset();
        Container::instance().reset();
        SignedInOffice::User user;
        user.outlet = QStringLiteral("{\"id\":\"d1\",\"name\":\"Pusat\"}");
        // A failed start returns false before anything below is set, so a case should check the
        // result of reset() before it goes on.
        if (!m_office.start(QJsonObject{{"orders", QJsonArray::fromVariantList(orders)}}, user))
            return false;
        DBProvider::db().deleteAll(true);
        QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM orders"));
        InstallSettings::instance().set(QStringLiteral("reachability"), QStringLiteral("CHECK_ADDRESSES"),
                                        QStringLiteral("127.0.0.1:%1").arg(m_office->port()));
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral("{\"code\":\"IDR\",\"symbol\":\"Rp\"}"));
        GFunction::cmpc()->getCurrency();
        m_cart.clear();
        m_hasLines = cartHasLines;
        m_confirm = confirm;
        // The calls capture this and read m_hasLines and m_confirm when they run, not when they
        // are installed. Each one leaves a word in m_cart, so a case can compare the order as
        // well: an accepted change of order o1 could read confirm, then fill o1.
        OrderCartCalls::install({
            .hasLines = [this] { return m_hasLines; },
            .confirmChange = [this]() -> QCoro::Task<bool> {
                m_cart << QStringLiteral("confirm");
                co_return m_confirm;
            },
            .setLoadingSummary = [this](bool on) { m_cart << QStringLiteral("loading %1").arg(on); },
            .isAdmin = [] { return false; },
            .fillGrid = [this](const Order &) { m_cart << QStringLiteral("grid"); },
            .setParamsIntoValueTransaction = [this](Order order) -> QCoro::Task<> {
                m_cart << QStringLiteral("fill ") + order.id;
                co_return;
            },
            .reloadPrefs = [this] { m_cart << QStringLiteral("prefs"); },
        });
        // Posts still held from the previous case are let go before the list is cleared. In the
        // other order, an upload that the release sets off would show up in the new case's list.
        if (m_uploads.hold)
            m_uploads.release();
        m_uploads.posted.clear();
        Upload::setCalls(&m_uploads);
        Clock::setInstance(nullptr);
        setAppKey(QString());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // Called for its effect alone, and last: a controller made here finds the office, the
        // empty table, the cart calls and the clock of this case already in place.
        SalesOrderController::to();
        return true;
    }
    // An order saved on this device and not uploaded yet (the error, when given, is the server's refusal).
    Q_INVOKABLE void storeLocal(const QVariantMap &order)
    {
        Order o = Order::fromJson(QJsonObject::fromVariantMap(order));
        // Set after reading the JSON, so the order counts as unsent even when the map given by the
        // case says otherwise.
        o.synced = false;
        DBProvider::db().orderInvoiceReplace(o);
    }
    Q_INVOKABLE QStringList uploaded() const { return m_uploads.posted; }
    Q_INVOKABLE void holdUploads() { m_uploads.hold = true; }
    Q_INVOKABLE void releaseUploads() { m_uploads.release(); }
    Q_INVOKABLE void setLanguage(const QString &code) { Lang::instance()->setLanguage(code); }
    Q_INVOKABLE void manualClock(bool on) { Clock::setInstance(on ? &m_clock : nullptr); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE void setAppKey(const QString &key)
    {
        // The setting alone is not enough: the configuration is read again so that the new key
        // takes effect within the running process.
        InstallSettings::instance().set(QStringLiteral("app"), QStringLiteral("APP_KEY"), key);
        Config::reload();
    }
    // The server's copy of an order changes (another device moved it on).
    Q_INVOKABLE void changeAtOffice(const QString &id, const QVariantMap &fields)
    {
        m_office->update(SignedInOffice::kSlug, QStringLiteral("orders"), id, QJsonObject::fromVariantMap(fields));
    }
    Q_INVOKABLE QObject *controller() const { return SalesOrderController::to(); }
    // What the device's connection watcher last saw (the lists' next pages read it).
    Q_INVOKABLE void setConnected(bool on) { ConnectivityController::to()->setConnected(on); }
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {}) { Navigator::instance().go(route, argument); }
    // Pushes the route and keeps the value it is closed with.
    Q_INVOKABLE void await(const QString &route)
    {
        m_closedWith = QVariant();
        // Cleared before the push, so closed() stays false until this very route is closed and an
        // older result cannot be taken for the new one.
        m_closed = false;
        // Only the latest push reports: an earlier case's push ends when the next case resets.
        const int generation = ++m_generation;
        // The lambda captures nothing and gets its values as parameters. A coroutine keeps its
        // parameters in its own frame, while captures live in the lambda object, which is gone at
        // the end of this statement, long before the page is closed.
        runDetached([](Harness *self, QString route, int generation) -> QCoro::Task<> {
            const QVariant v = co_await Navigator::instance().push(route);
            // For example, the first case pushes as generation 1 and leaves the page open. The
            // next case resets the navigator and awaits again as generation 2. When the first push
            // then resumes, 1 differs from 2 and it leaves m_closed and m_closedWith alone.
            if (generation != self->m_generation)
                co_return;
            self->m_closedWith = v;
            self->m_closed = true;
        }(this, route, generation), QStringLiteral("saved transactions"));
    }
    Q_INVOKABLE bool closed() const { return m_closed; }
    Q_INVOKABLE QVariant closedWith() const { return m_closedWith; }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE QVariant argument() const { return Navigator::instance().currentArgument(); }
    Q_INVOKABLE QStringList cart() const { return m_cart; }
    Q_INVOKABLE void setOrderDetail(const QVariantMap &order)
    {
        SalesOrderController::to()->setOrderDetail(Order::fromJson(QJsonObject::fromVariantMap(order)));
    }
    Q_INVOKABLE QString status(const QString &id) const
    {
        // An unknown id gives an empty text, the same as an order without a status; exists() tells
        // the two apart.
        const std::optional<QJsonObject> o = m_office->find(SignedInOffice::kSlug, QStringLiteral("orders"), id);
        return o ? o->value(QStringLiteral("status")).toString() : QString();
    }
    Q_INVOKABLE bool exists(const QString &id) const
    {
        for (const QJsonObject &o : m_office->records(SignedInOffice::kSlug, QStringLiteral("orders")))
            if (o.value(QStringLiteral("id")).toString() == id)
                return true;
        return false;
    }
    // The order-list reads of the server, with their filter text.
    Q_INVOKABLE QStringList listQueries() const
    {
        QStringList out;
        // The path must match exactly, so reads of a single order are left out. The query is
        // decoded, which lets a case compare filters as plain text instead of percent codes.
        for (const LoggedRequest &r : m_office->requests())
            if (r.method == u"GET" && r.path == u"/orders")
                out << QUrl::fromPercentEncoding(r.query.toUtf8());
        return out;
    }
    Q_INVOKABLE QStringList lineStatusCalls() const
    {
        QStringList out;
        // The slash after orders matters: a write to one order or to one of its lines is listed,
        // while the creation of an order, posted to the collection itself, is not. Each entry
        // reads as method, path and body.
        for (const LoggedRequest &r : m_office->requests())
            if (r.method != u"GET" && r.path.contains(u"/orders/"))
                out << r.method + QLatin1Char(' ') + r.path + QLatin1Char(' ') + QString::fromUtf8(r.body);
        return out;
    }
    Q_INVOKABLE void setDesktop(bool on) { Device::instance()->setDesktopSystem(on); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    Q_INVOKABLE QString today() const { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

private:
    SignedInOffice m_office;
    HeldUploads m_uploads;
    ManualClock m_clock;
    QStringList m_cart;
    bool m_hasLines = false;
    bool m_confirm = true;
    bool m_closed = false;
    int m_generation = 0;
    QVariant m_closedWith;
};

// The test runner calls these slots by name: applicationAvailable once the application exists,
// qmlEngineAvailable for the engine before its QML is loaded, and cleanupTestCase at the end.
// Renaming one silently turns it off.
class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after the folder and so destroyed before it: the office and the uploads are gone by
    // the time the temporary folder is removed.
    Harness m_harness;

public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        // Pages the order screens lead to but that are not under test get an address with no
        // screen behind it. The navigator still knows their names, so a case can check where it
        // was sent without loading them.
        const QUrl none(QStringLiteral("qrc:/none.qml"));
        for (const QString &route : {Routes::orderSummary, Routes::salesInvoices, Routes::deepLinkingLoadingOrder})
            Navigator::instance().addRoute(route, none);
        registerOrderPages(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Must happen before the QML cases load, since they find the harness through the engine.
        QuickSetup::expose(engine, &m_harness);
        QuickSetup::androidDevice();
    }
    void cleanupTestCase()
    {
        // Upload and Clock hold plain pointers to members of the harness, and the cart calls hold
        // its this. All of them are taken back here, while the harness still exists.
        Upload::setCalls(nullptr);
        Clock::setInstance(nullptr);
        m_harness.setAppKey(QString());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        OrderCartCalls::reset();
        QuickSetup::release();
    }
};

// Supplies main(): it creates the Setup object and runs the tst_*.qml cases under the name
// orderscreens.
QUICK_TEST_MAIN_WITH_SETUP(orderscreens, Setup)
#include "tst_orderscreens.moc"
