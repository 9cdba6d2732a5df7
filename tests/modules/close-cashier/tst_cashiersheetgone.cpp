// The dashboard controller, or the cart, goes away while one of its shift calls waits for the
// server: the answer that arrives afterwards must find nothing of it to write into (a fault that
// shows as a crash under the address sanitizer, and now and then without it).
#include "modules/order/controllers/orderscontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "recordingcart.h"

#include "core/container.h"
#include "core/http/dioservice.h"
#include "records/outlet/cashiermanagement.h"
#include "signedinoffice.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestCashierSheetGone : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
    }
    void cleanupTestCase() { DBProvider::db().close(); }

    void init()
    {
        Navigator::instance().reset();
        const QJsonObject shift{{"id", "sh1"}, {"status", "on_process"}, {"date", "2026-12-27"}, {"time", "08:00:00"},
                                {"cash_amount", QJsonObject{{"beginning_balance", 1000}}}};
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{shift}}}));
        for (const char *route : {"/home", "/close_cashier"})
            Navigator::instance().addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().replace("/home");
        RecordingCart::install();
    }
    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The read of the current shift (the closing sheet), the opening and the closing of a shift.
    void answerAfterTheControllerIsGone_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("method");
        QTest::newRow("current shift") << "read" << "GET";
        QTest::newRow("open a shift") << "open" << "POST";
        QTest::newRow("close the shift") << "close" << "PATCH";
    }
    void answerAfterTheControllerIsGone()
    {
        QFETCH(QString, call);
        QFETCH(QString, method);
        QPointer<DashboardsController> c = new DashboardsController;
        if (call == u"close") {
            CashierManagement open;
            open.id = QStringLiteral("sh1");
            open.status = QStringLiteral("on_process");
            c->setCashierManagement(open);
        }
        // The controller goes the moment the server has the request, before the client has the answer.
        connect(m_office.get(), &BackOffice::requestReceived, c.data(), [c, method](const LoggedRequest &r) {
            if (r.method == method && r.path.startsWith(QStringLiteral("/shift_managements")))
                delete c.data();
        });
        QSignalSpy answered(DioService::network(), &QNetworkAccessManager::finished);
        if (call == u"read") {
            c->initCashierSheet(true);
        } else {
            c->setCashAmount(QStringLiteral("5000"));
            QVERIFY(c->submitCashier(call == u"close"));
        }
        QTRY_VERIFY(c.isNull());
        QTRY_COMPARE(answered.count(), 1);
        // The resumed call runs to its end on the events that follow the answer.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(c.isNull());
    }

    // The cart reads the shift again after the sheet's submit; it may go before the answer comes.
    void cartGoneBeforeItsShiftAnswer()
    {
        QPointer<OrdersController> cart = new OrdersController;
        connect(m_office.get(), &BackOffice::requestReceived, cart.data(), [cart](const LoggedRequest &r) {
            if (r.method == u"GET" && r.path == u"/shift_managements/current")
                delete cart.data();
        });
        QSignalSpy answered(DioService::network(), &QNetworkAccessManager::finished);
        cart->initCashierState();
        QTRY_VERIFY(cart.isNull());
        QTRY_COMPARE(answered.count(), 1);
        QCoreApplication::processEvents();
        QVERIFY(cart.isNull());
    }
};

QTEST_MAIN(TestCashierSheetGone)
#include "tst_cashiersheetgone.moc"
