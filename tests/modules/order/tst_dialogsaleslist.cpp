// The sales list's stock warning in the running shell: the out-of-stock dialog opens over the
// window in its form that a tap beside it does not close, for every sales-list controller the
// routes bring.
#include "runningshell.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

class TestDialogSalesList : public QObject
{
    Q_OBJECT

    RunningShell m_shell;

    QObject *dialog() const { return m_shell.window()->findChild<QObject *>(QStringLiteral("modalOutOfStock")); }

private slots:
    void initTestCase()
    {
        // A sales screen's route registers the list's controller for its life.
        Navigator::instance().addRoute(QStringLiteral("/sales_list"), QUrl(QStringLiteral("qrc:/qml/SplashPlaceholder.qml")),
                                       [](const QVariant &) { SalesInvoiceController::to(); });
        QVERIFY(m_shell.start());
    }
    void cleanupTestCase() { m_shell.stop(); }
    void cleanup() { OrdersController::to()->isAdmin = false; }

    // One row a visit of the sales list, each with a controller of its own.
    void theWarningStaysUntilClosed_data()
    {
        QTest::addColumn<bool>("isAdmin");
        QTest::newRow("administrator") << true;
        QTest::newRow("cashier, on the next visit") << false;
    }
    void theWarningStaysUntilClosed()
    {
        QFETCH(bool, isAdmin);
        OrdersController::to()->isAdmin = isAdmin;
        Navigator::instance().go(QStringLiteral("/sales_list"));
        QPointer<SalesInvoiceController> sales = Container::instance().find<SalesInvoiceController>();
        QVERIFY(sales);

        emit sales->outOfStockDialogRequested();
        QObject *shown = nullptr;
        QTRY_VERIFY((shown = dialog()) && shown->property("opened").toBool());
        QCOMPARE(shown->property("isAdmin").toBool(), isAdmin);
        QTest::mouseClick(m_shell.window(), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(shown->property("opened").toBool());

        QMetaObject::invokeMethod(shown, "close");
        QTRY_VERIFY(!dialog());
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/sales_list"));
        // Leaving the list ends its controller.
        Navigator::instance().close();
        QTRY_VERIFY(!sales);
    }
};

QTEST_MAIN(TestDialogSalesList)
#include "tst_dialogsaleslist.moc"
