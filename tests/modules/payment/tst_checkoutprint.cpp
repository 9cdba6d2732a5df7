// Printing at checkout: which stored printer answers a role, what a request prints and shows,
// the configure-printer snackbar's way to the printer page and back, and the automatic-printing
// switch saved once per burst of changes.
#include "salefixture.h"

#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "modules/printer/controllers/printercontroller.h"

#include <memory>
#include <vector>

using namespace sale;

Q_DECLARE_METATYPE(PrinterConnectionKind)

namespace {

PrinterSetting stored(const QString &id, const QString &role, PrinterConnectionKind link, const QString &address)
{
    PrinterSetting p;
    p.id = id;
    p.type = role;
    p.paperSize = "80 x 10 mm";
    p.selectedPrinter.namePrinter = "P" + id;
    p.selectedPrinter.ip = address;
    p.selectedPrinter.typePrinter = link;
    return p;
}

} // namespace

class TestCheckoutPrint : public QObject
{
    Q_OBJECT
    SaleFixture f;
    FakeConnectionManager m_manager;

    QList<LoggedRequest> puts() const
    {
        QList<LoggedRequest> out;
        for (const LoggedRequest &r : f.office->requests()) {
            if (r.method == u"PUT" && r.path.startsWith(u"/departments"))
                out << r;
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        f.initOnce();
        PrinterConnectionManager::setInstance(&m_manager);
    }
    void cleanupTestCase()
    {
        PrinterConnectionManager::setInstance(nullptr);
        f.cleanupOnce();
    }
    void cleanup() { f.stop(); }

    // By role on every link; Bluetooth and network printers also need their address.
    void thePrinterForARole_data()
    {
        QTest::addColumn<PrinterConnectionKind>("link");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("fits");
        const auto bt = PrinterConnectionKind::bluetooth;
        const auto usb = PrinterConnectionKind::usb;
        const auto net = PrinterConnectionKind::network;
        QTest::newRow("bluetooth cashier") << bt << "cashier" << "AA:BB" << "cashier" << true;
        QTest::newRow("bluetooth cashier without an address") << bt << "cashier" << "" << "cashier" << false;
        QTest::newRow("bluetooth cashier&kitchen for a label") << bt << "cashier&kitchen" << "AA:BB" << "label" << true;
        QTest::newRow("bluetooth label for the receipt") << bt << "label" << "AA:BB" << "cashier" << false;
        QTest::newRow("usb cashier, no address") << usb << "cashier" << "" << "cashier" << true;
        QTest::newRow("usb kitchen for the receipt") << usb << "kitchen" << "" << "cashier" << false;
        QTest::newRow("network kitchen with an address for the receipt") << net << "kitchen" << "10.0.0.9" << "cashier"
                                                                         << false;
        QTest::newRow("network cashier for a label") << net << "cashier" << "10.0.0.9" << "label" << false;
        QTest::newRow("network cashier without an address") << net << "cashier" << "" << "cashier" << false;
        QTest::newRow("network cashier&kitchen") << net << "cashier&kitchen" << "10.0.0.9" << "cashier" << true;
    }
    void thePrinterForARole()
    {
        QFETCH(PrinterConnectionKind, link);
        QFETCH(QString, type);
        QFETCH(QString, address);
        QFETCH(QString, role);
        QFETCH(bool, fits);
        QCOMPARE(PaymentController::fitsRole(stored("1", type, link, address), role), fits);
    }

    void aPrintRequest_data()
    {
        QTest::addColumn<QStringList>("roles"); // network printers stored in this order
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("printed");      // index of the printer that gets the receipt, -1 none
        QTest::addColumn<bool>("snackbar");
        QTest::newRow("kitchen first: the cashier printer prints") << QStringList{"kitchen", "cashier"} << "cashier"
                                                                   << false << 1 << false;
        QTest::newRow("automatic, cashier&kitchen") << QStringList{"label", "cashier&kitchen"} << "cashier" << true << 1
                                                    << false;
        QTest::newRow("no printer, from the dialog") << QStringList{} << "cashier" << false << -1 << true;
        QTest::newRow("no printer, automatic: nothing shown") << QStringList{} << "cashier" << true << -1 << false;
        QTest::newRow("only a kitchen printer, from the dialog") << QStringList{"kitchen"} << "cashier" << false << -1
                                                                 << true;
        QTest::newRow("print label on a label printer: nothing printed") << QStringList{"label"} << "label" << false
                                                                         << -1 << false;
    }
    void aPrintRequest()
    {
        QFETCH(QStringList, roles);
        QFETCH(QString, role);
        QFETCH(bool, automatic);
        QFETCH(int, printed);
        QFETCH(bool, snackbar);
        f.start({line(1, "p1", 42000)});
        std::vector<std::unique_ptr<FakeNetworkPrinter>> devices;
        for (int i = 0; i < roles.size(); ++i) {
            devices.push_back(std::make_unique<FakeNetworkPrinter>());
            QVERIFY(devices.back()->isReady());
            DBProvider::db().settingPrintersAdd(
                stored(QString::number(i + 1), roles[i], PrinterConnectionKind::network, devices.back()->address()));
        }
        f.openCheckout();
        PaymentController &c = *f.checkout;
        f.payCash(50000);
        const SalesInvoice s = waitTask(c.paymentOrder(c.total));

        waitTask(c.printerRequest(s, role, automatic));
        QVERIFY(!c.isPrinting);
        QCOMPARE(f.infos.count("No Printer detected\nPlease configure your Printer"), snackbar ? 1 : 0);
        for (int i = 0; i < int(devices.size()); ++i) {
            if (i == printed) {
                QTRY_VERIFY(!devices[i]->received().isEmpty());
                ESCPOS_DECODE(items, devices[i]->received());
                QVERIFY(EscPosDecoder::texts(items).join('\n').contains(s.number));
            } else {
                QVERIFY(devices[i]->connections().isEmpty());
            }
        }
    }

    // The snackbar's button closes the success dialog without leaving checkout, opens the printer
    // page, and checkout is there again when the cashier comes back.
    void theSnackbarLeadsToThePrinterPage()
    {
        f.start({line(1, "p1", 42000)});
        f.openCheckout();
        PaymentController &c = *f.checkout;
        const SalesInvoice s = waitTask(c.paymentOrder(c.total));
        QVariant dialogResult;
        bool dialogClosed = false;
        auto dialog = [&]() -> QCoro::Task<> {
            const QUrl page(QStringLiteral("qrc:/none.qml"));
            dialogResult = co_await Navigator::instance().showDialog(page);
            dialogClosed = true;
        };
        runDetached(dialog(), "success dialog stand-in");
        int snackId = 0;
        QObject::connect(Notifier::instance(), &Notifier::shown, &c,
                         [&](const Notifier::Snack &snack) { snackId = snack.id; });
        waitTask(c.printerRequest(s, QStringLiteral("cashier")));
        QVERIFY(snackId != 0);

        Notifier::instance()->runAction(snackId);
        QTRY_VERIFY(dialogClosed);
        QCOMPARE(dialogResult.toString(), "printer");
        QCOMPARE(Navigator::instance().currentName(), "/printer");
        Navigator::instance().close();
        QCoreApplication::processEvents();
        QCOMPARE(Navigator::instance().currentName(), PaymentController::route);
    }

    void theAutomaticPrintingSwitch_data()
    {
        QTest::addColumn<QList<bool>>("changes"); // 500 ms apart
        QTest::addColumn<int>("status");          // the answer to the save
        QTest::addColumn<bool>("saved");          // is_auto_print in the PUT
        QTest::addColumn<bool>("stored");         // is_auto_print in the "outlet" preference afterwards
        QTest::newRow("off and on within 800 ms: one save of on") << QList<bool>{false, true} << 200 << true << true;
        QTest::newRow("off") << QList<bool>{false} << 200 << false << false;
        QTest::newRow("off, the save refused: the preference keeps on") << QList<bool>{false} << 500 << false << true;
    }
    void theAutomaticPrintingSwitch()
    {
        QFETCH(QList<bool>, changes);
        QFETCH(int, status);
        QFETCH(bool, saved);
        QFETCH(bool, stored);
        f.start({line(1, "p1", 42000)});
        if (status != 200)
            f.office->addFault("PUT", "/departments/.*", Fault{.times = 1, .status = status, .body = "{}"});
        f.openCheckout();
        PaymentController &c = *f.checkout;
        QVERIFY(c.isAutoPrint);
        for (bool on : changes) {
            c.onChangeAutoPrint(on);
            QCOMPARE(c.isAutoPrint, on);
            f.clock.advance(500);
        }
        QVERIFY(puts().isEmpty());
        f.clock.advance(300);
        QTRY_COMPARE(puts().size(), 1);
        f.settle();
        QCOMPARE(puts().size(), 1);
        const QJsonObject body = puts().first().json().toObject();
        QCOMPARE(puts().first().path, "/departments/d1");
        QCOMPARE(body.value("setting").toObject().value("is_auto_print").toBool(), saved);
        const QJsonObject outlet =
            QJsonDocument::fromJson(Preferences::instance()->getString("outlet").toUtf8()).object();
        QCOMPARE(outlet.value("setting").toObject().value("is_auto_print").toBool(), stored);
        QCOMPARE(c.isAutoPrint, changes.last());
    }
};

QTEST_MAIN(TestCheckoutPrint)
#include "tst_checkoutprint.moc"
