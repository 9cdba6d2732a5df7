// The desktop road on the demo data: the cashier on "/order" with the shift open types SBK-009
// into the grid's PLU cell, F2 picks a customer, F1 opens "/payment" with that line to pay.
#include "modules/order/screens/desktopgrid.h"
#include "modules/order/screens/panelbuttonsactions.h"

#include "backoffice.h"
#include "signedin.h"
#include "sync/sync.h"
#include "wait.h"

#include "core/container.h"
#include "core/lang.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "modules/payment/paymentroutes.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSlug = QStringLiteral("toko-demo.demo");
const QString kPusat = QStringLiteral("1c2c906e-4f9e-5af9-aadc-fe7477938bb4");
} // namespace

class TestDesktopRoad : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    LiveOrderNeighbours m_neighbours;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        for (const char *name : {"/home", "/order"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPaymentRoutes(Navigator::instance());
        OrdersController::setStartNeighbours(&m_neighbours);
        PlatformType::setOsOverride(Os::linux);
    }
    void cleanupTestCase()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        OrdersController::setStartNeighbours(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        DBProvider::db().close();
    }

    void codeCustomerPay()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        BackOffice office;
        QVERIFY(office.listen());
        QVERIFY(office.loadDemoData());
        const std::optional<QJsonObject> pusat = office.find(kSlug, QStringLiteral("departments"), kPusat);
        QVERIFY(pusat);
        signInTo(office, m_dir.filePath(QStringLiteral("p.ini")), QStringLiteral("cashier@demo.test"),
                 QStringLiteral(R"({"slug":"toko-demo.demo","company":{"name":"Toko Demo"}})"),
                 QString::fromUtf8(QJsonDocument(*pusat).toJson(QJsonDocument::Compact)));
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"u2","name":"Sari"})"));
        PlatformType::setWindowSize(QSizeF(1920, 1080));
        Navigator::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        waitTask(Sync::runSet(QStringLiteral("product_catalogs")));
        waitTask(Sync::runSet(QStringLiteral("contacts")));

        // The grid is loaded and the shift is open.
        OrdersController *cart = OrdersController::to();
        waitTask(cart->getPrefs());
        DesktopGridActions grid;
        grid.loadGrid();
        cart->isCashierOpen = true;

        // SBK-009 typed into the entry row's PLU cell.
        CartGridModel *rows = cart->grid();
        grid.commit(QStringLiteral("plu"), rows->rowCount() - 1, QStringLiteral("SBK-009"));
        QTRY_COMPARE(cart->items.size(), 1);
        QCOMPARE(cart->items.first().product->name, QStringLiteral("Madu Hutan 500 ml"));
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->row(0).value("plu").toString(), QStringLiteral("SBK-009"));

        // F2 opens the customer chooser, where the cashier picks the first customer.
        PanelButtonsActions bar;
        QSignalSpy chooser(&bar, &PanelButtonsActions::customerActionRequested);
        QueryParam firstPage;
        firstPage.perPage = 1;
        const QList<Contact> customers = DBProvider::db().contactList(firstPage);
        QVERIFY(!customers.isEmpty());
        ContactsController::to()->chooseCustomer(customers.first());

        // F1: the payment opens with the line.
        QTRY_COMPARE(cart->total, 42000.0);
        bar.pay();
        QTRY_COMPARE(Navigator::instance().currentName(), PaymentController::route);
        QCOMPARE(chooser.size(), 0);
        PaymentController *checkout = PaymentController::to();
        checkout->onInit();
        waitTask(checkout->startUp());
        checkout->recalculate();
        QCOMPARE(checkout->total, 42000.0);
    }
};

QTEST_GUILESS_MAIN(TestDesktopRoad)
#include "tst_desktoproad.moc"
