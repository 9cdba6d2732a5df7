// Checkout's preview of a finished sale opens the sale detail untitled as a transaction detail,
// even right after the completed-sales list opened one (which sets the flag).
#include "modules/payment/controllers/paymentcontroller.h"

#include "modules/drawer/fancydrawercontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "recordingcart.h"
#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QTemporaryDir>
#include <QTest>

// Presets the isDetailTransaction property on the shared SalesInvoiceController, sends a
// hand-built sale through PaymentController::redirectDetailTransaksi and reads the property back
// once the detail page is current. Routes, database folder and clock are set once for the run and
// must be in place before a data row starts. A row signs in to the office, builds its own
// navigation stack and resets that stack when it finishes.
class TestPreviewTitle : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC)};

private slots:
    void initTestCase()
    {
        FancyDrawerController::installAsHost();
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Clock::setInstance(&m_clock);
        const QUrl none(QStringLiteral("qrc:/none.qml"));
        Navigator &nav = Navigator::instance();
        nav.addRoute(QStringLiteral("/home"), none);
        nav.addRoute(QStringLiteral("/sales_invoice_detail"), none);
        // The callback runs PaymentController::to(), so opening this route is what gives the test
        // a controller to look up in Container. Without it the find further down would have
        // nothing to return.
        nav.addRoute(QStringLiteral("/payment"), none, [](const QVariant &) { PaymentController::to(); });
    }
    void cleanupTestCase()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        // Clock holds a pointer to m_clock, a member of this object, so it has to let go before
        // the object is destroyed.
        Clock::setInstance(nullptr);
    }

    void previewClearsListFlag_data()
    {
        QTest::addColumn<bool>("setByList");
        QTest::newRow("after a visit from the list") << true;
        QTest::newRow("straight from checkout") << false;
    }
    void previewClearsListFlag()
    {
        QFETCH(bool, setByList);
        QVERIFY(m_office.start(QJsonObject{{"sales_invoices", QJsonArray()}, {"orders", QJsonArray()}}));
        RecordingCart::install();
        Device::instance()->setWindowSize(1280, 800);
        Navigator::instance().reset();
        Navigator::instance().clearAndPush(QStringLiteral("/home"));
        Navigator::instance().clearAndPush(QStringLiteral("/payment"), {},
                                           [](const QString &name) { return name == QLatin1String("/home"); });
        PaymentController *c = Container::instance().find<PaymentController>();
        QVERIFY(c);
        SalesInvoiceController *sales = SalesInvoiceController::to();
        // With true the flag starts opposite to the expected result, so the final compare proves
        // the redirect cleared it. With false the row proves the redirect does not switch it on.
        sales->setProperty("isDetailTransaction", setByList);

        const SalesInvoice sale = SalesInvoice::fromJson(
            QJsonObject{{"id", "s1"}, {"number", "INV-s1"}, {"total_amount", 42000}, {"status", "approved"}});
        // The redirect is started without being awaited, hence the polling for the page name on
        // the next line. The flag and the selected invoice are then read once, so both must be set
        // by the time the page is current.
        runDetached(c->redirectDetailTransaksi(sale), QStringLiteral("preview"));
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/sales_invoice_detail"));
        QCOMPARE(sales->property("isDetailTransaction").toBool(), false);
        QCOMPARE(sales->selectedInvoice()->id, QStringLiteral("s1"));
        Navigator::instance().reset();
    }
};

QTEST_MAIN(TestPreviewTitle)
#include "tst_previewtitle.moc"
