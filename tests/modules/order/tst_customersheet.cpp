// The summary's customer sheet (qml/tst_customer*.qml beside this file), offscreen, over the
// registered cart and customer book with the live neighbours, the local store and the stand-in
// back office.
#include "cartfixture.h"
#include "cartlines.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"
#include "wait.h"

#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)

namespace {
const QString kOutlet = QStringLiteral(R"({"id":"d1","name":"Pusat","code":"OUT1 Pusat","setting":{"dine_in":true}})");
const QString kNoPage = QStringLiteral("qrc:/none.qml");
} // namespace

// What the cases drive outside QML: the office, the local store, the cart and the route stack.
class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh office and store: the catalogue's entry "e-x" (item x), these local customers, a
    // cashier's role, the cart on "/order" and nothing waiting for a customer.
    Q_INVOKABLE bool start(const QVariantList &customers)
    {
        SignedInOffice::User user;
        user.outlet = kOutlet;
        if (!m_office.start(QJsonObject{{"orders", QJsonArray{}}, {"promos", QJsonArray{}}}, user))
            return false;
        Preferences::instance()->setString(QStringLiteral("store_profiles"), QStringLiteral(R"({"id":"sp-9"})"));
        Preferences::instance()->setString(QStringLiteral("userRole"),
                                           QStringLiteral(R"({"name":"Kasir","role":{"name":"cashier","is_admin":false}})"));
        Navigator::instance().reset();
        Container::instance().reset();
        ConnectivityController::to()->setConnected(true);
        DBProvider &db = DBProvider::db();
        db.deleteAll(true);
        db.productAddAll({cart_fixture::single(QStringLiteral("x"), 10000)});
        for (const QVariant &c : customers)
            db.contactAdd(Contact::fromJson(QJsonObject::fromVariantMap(c.toMap())));
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        OrdersController *cart = OrdersController::to();
        cart->outlet = Outlet::fromJson(QJsonDocument::fromJson(kOutlet.toUtf8()).object());
        waitTask(cart->get());
        ContactsController::to();
        ProductDiscountController::to()->clear();
        return cart->product.size() == 1;
    }
    // A tap on the product tile of X.
    Q_INVOKABLE void tapProduct()
    {
        OrdersController *cart = OrdersController::to();
        waitTask(cart->plusItems(cart->product.first()));
    }
    // A save or payment pressed without a customer: it waits for one.
    Q_INVOKABLE void waitForCustomer(const QString &action)
    {
        ContactsController::to()->setFinishTransaction(true);
        ContactsController::to()->setTypePayment(action);
    }
    Q_INVOKABLE bool finish() const { return ContactsController::to()->isFinishTransaction(); }
    Q_INVOKABLE QString pending() const { return ContactsController::to()->typePayment(); }
    Q_INVOKABLE QString chosenId() const
    {
        const std::optional<Contact> &c = ContactsController::to()->choosedCustomer();
        return c ? c->id : QString();
    }
    // The customer form's save: the new customer becomes the sale's.
    Q_INVOKABLE void savedInForm(const QVariantMap &customer) { ContactsController::to()->chooseCustomer(customer); }
    Q_INVOKABLE int storedOrders() const { return int(CartLines::storedOrders().size()); }
    Q_INVOKABLE QString storedCustomerId() const
    {
        const QList<Order> stored = CartLines::storedOrders();
        return stored.isEmpty() ? QString() : stored.first().customer.id;
    }
    Q_INVOKABLE int cartLines() const { return int(OrdersController::to()->items.size()); }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE void closeTop() { Navigator::instance().close(); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }

private:
    SignedInOffice m_office;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Harness m_harness;
public slots:
    void applicationAvailable()
    {
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator &nav = Navigator::instance();
        for (const QString &route : {QStringLiteral("/home"), QStringLiteral("/order"), Routes::payment, Routes::addContact})
            nav.addRoute(route, QUrl(kNoPage));
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Harness"), &m_harness);
    }
    // What the cases registered goes while the QML engine still lives.
    void cleanupTestCase()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        OrdersController::setStartNeighbours(nullptr);
        DBProvider::db().close();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(customersheet, Setup)
#include "tst_customersheet.moc"
