// The print operations of the printer controller: which document each role and system gets, which
// connections are closed first, and what a printer that cannot be reached does to a run.
#include "documentfixture.h"
#include "escposdecoder.h"
#include "fakeconnectionmanager.h"
#include "fakenetworkprinter.h"
#include "wait.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/notifier.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/printer/documents/testpage.h"
#include "modules/printer/documents/writebleprinter.h"

#include <QTest>
#include <memory>
#include <stdexcept>

using Kind = PrinterConnectionManager::Kind;
// Lets these enums be columns of the data tables, which addColumn and QFETCH handle through the
// meta-type system.
Q_DECLARE_METATYPE(PrinterConnectionKind)
Q_DECLARE_METATYPE(Os)

namespace {

// Nasi Goreng (category A) with its child Telur (category X), and Es Teh (category C).
const QByteArray saleJson = R"({"number":"INV-009","date":"2026-03-05","time":"14:30:15","customer":{"name":"Budi"},
    "line_items":[
    {"line_number":1,"quantity":2,"unit_price":15000,"product":{"name":"Nasi Goreng","product_category":{"id":"A"}}},
    {"line_number":2,"parent_line_number":1,"quantity":1,"unit_price":3000,"product":{"name":"Telur","product_category":{"id":"X"}}},
    {"line_number":3,"quantity":1,"unit_price":5000,"product":{"name":"Es Teh","product_category":{"id":"C"}}}],
    "payments":[{"amount_origin":38000,"payment_method":{"type":"cash"}}]})";

// Read both for the report that is printed and for the expected one in documentsOf, so the two
// byte strings come from the same shift.
const QByteArray shiftJson = R"({"created":{"time":"2026-03-05T08:00:00","user":{"name":"Rina"}},
    "updated":{"time":"2026-03-05T16:30:00"},
    "cash_amount":{"beginning_balance":100000,"mutation_in":20000,"mutation_out":50000,"ending_balance":115000}})";

// The address goes into the ip field whatever the connection kind. The default name is the one
// failedPrinter expects in its warning, and the default category A selects Nasi Goreng with its
// child.
PrinterSetting storedPrinter(const QString &role, PrinterConnectionKind kind, const QString &address,
                             const QStringList &categories = {"A"}, const QString &name = QStringLiteral("Dapur 1"))
{
    PrinterSetting p;
    p.type = role;
    p.paperSize = QStringLiteral("80 x 10 mm");
    p.selectedPrinter.namePrinter = name;
    p.selectedPrinter.ip = address;
    p.selectedPrinter.port = QStringLiteral("9101"); // kept with the printer, not used
    p.selectedPrinter.vendorId = QStringLiteral("04b8");
    p.selectedPrinter.typePrinter = kind;
    for (const QString &id : categories) {
        ProductCategory c;
        c.id = id;
        c.name = id;
        p.productCategory.append(c);
    }
    return p;
}

// The bytes each document builder makes for the sale on the printer.
QHash<QString, QByteArray> documentsOf(const PrinterSetting &printer, const SalesInvoice &sale)
{
    // The keys are the names used in the builder and document columns of the tables. Documents are
    // built anew on each call and the kitchen ticket carries the time of printing, so a comparison
    // with bytes that were sent holds only while the manual clock stands still.
    QHash<QString, QByteArray> d;
    d["receipt"] = waitTask(WriteBlePrinter::completeReceiptClassic(printer, sale)).bytes;
    d["receipt iOS"] = waitTask(WriteBlePrinter::completeReceipt(printer, sale)).bytes;
    d["kitchen"] = waitTask(WriteBlePrinter::kitchenReceiptClassic(printer, sale)).bytes;
    d["kitchen iOS"] = waitTask(WriteBlePrinter::kitchenReceipt(sale)).bytes;
    // No matching category gives no ticket, stored here as an empty byte array.
    const auto filtered = waitTask(WriteBlePrinter::printKitchenReceiptClassic(printer, sale));
    d["kitchen filtered"] = filtered ? filtered->bytes : QByteArray();
    const CashierManagement shift = CashierManagement::fromJson(parse(shiftJson));
    d["shift report"] = waitTask(WriteBlePrinter::printClosedCashierReportClassic(printer, shift)).bytes;
    d["test page"] = TestPage::testPrintBle().bytes;
    return d;
}

// The calls of the log without their details: "disconnect usb", "connect network", "send bluetooth".
QStringList calls(const QStringList &log)
{
    // Keeps the first two words of each entry: "send network 512" becomes "send network". Tests
    // that care only about the order of calls need not know sizes or addresses.
    QStringList out;
    for (const QString &line : log)
        out << line.section(u' ', 0, 1);
    return out;
}

// Takes the warning from the same translation key with the printer's name filled in, so the tests
// do not repeat the wording.
QString failed(const QString &name)
{
    return Lang::t(QStringLiteral("failed_to_connect_to_printer"), name);
}

// The scripted manager, able to lose the USB link while a job goes out.
class Manager : public FakeConnectionManager
{
public:
    bool dropUsbDuringSend = false;
    // The arguments are taken by value, so they live in the coroutine's frame until the awaited
    // send is done.
    QCoro::Task<bool> send(Kind kind, QByteArray bytes) override
    {
        // The link is reported lost after the job has started and before the base class handles
        // the bytes. Only USB is affected, so a network job later in the same run still goes
        // through.
        if (kind == Kind::usb && dropUsbDuringSend)
            reportUsb(LinkStatus::none);
        const bool sent = co_await FakeConnectionManager::send(kind, bytes);
        co_return sent;
    }
};

} // namespace

// Everything but the warning connection is rebuilt by init() for each test and each data row, so
// no log, sent bytes or chosen device carries over from one row to the next.
class TestPrintDispatch : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocumentFixture> fixture;
    // Stands at 14:31:02, apart from the sale's 14:30:15, and does not move while a test runs.
    // Documents built for comparison therefore show the same time as those that were printed.
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<Manager> fake;
    std::unique_ptr<PrinterController> c;
    SalesInvoice sale;
    // Texts of the warning snacks since the last init(); snacks of other kinds are not collected.
    QStringList warnings;

    // The bytes that reached a printer of the kind.
    QByteArray arrived(PrinterConnectionKind kind, const FakeNetworkPrinter &network) const
    {
        // Network jobs travel over a real socket and are read at the fake printer's end. Bluetooth
        // and USB jobs are taken from the fake manager's record, where a kind that has sent
        // nothing gives an empty array.
        return kind == PrinterConnectionKind::network ? network.received() : fake->sent.value(PrinterController::kindOf(kind));
    }

private slots:
    // Connected once for the whole run, because the notifier outlives the single tests. Connecting
    // in init() would add one more connection per row, and each warning would then be counted
    // several times.
    void initTestCase()
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                warnings.append(s.text);
        });
    }

    void init()
    {
        // The order matters: the fixture comes before the header is stored, and the clock, the
        // fake manager and the system are in place before the controller is created and
        // initialised.
        fixture = std::make_unique<DocumentFixture>();
        storeHeader();
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 5), QTime(14, 31, 2)));
        Clock::setInstance(clock.get());
        fake = std::make_unique<Manager>();
        PrinterConnectionManager::setInstance(fake.get());
        PlatformType::setOsOverride(Os::linux);
        c = std::make_unique<PrinterController>();
        c->onInit();
        sale = SalesInvoice::fromJson(parse(saleJson));
        // Cleared last, so that a warning raised during the set-up is not charged to the test.
        warnings.clear();
    }

    void cleanup()
    {
        // The controller goes first, while its manager still exists. The manager is then taken out
        // as the instance before it is destroyed, so the global pointer does not refer to a dead
        // object. The clock is also taken out, although its object lives on until the next init()
        // replaces it.
        c.reset();
        PrinterConnectionManager::setInstance(nullptr);
        fake.reset();
        Clock::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        fixture.reset();
    }

    // printTrx by role and system; an empty builder sends nothing and connects nothing.
    void printTrx_data()
    {
        QTest::addColumn<Os>("os");
        QTest::addColumn<QString>("role");
        // A key of documentsOf, or empty for a role that has no document in printTrx.
        QTest::addColumn<QString>("builder");
        QTest::newRow("cashier, linux") << Os::linux << "cashier" << "receipt";
        QTest::newRow("cashier, windows") << Os::windows << "cashier" << "receipt";
        QTest::newRow("cashier, android") << Os::android << "cashier" << "receipt";
        QTest::newRow("cashier, iOS") << Os::ios << "cashier" << "receipt iOS";
        // The double role gets the receipt alone; printTrx adds no kitchen ticket to it.
        QTest::newRow("cashier&kitchen, linux") << Os::linux << "cashier&kitchen" << "receipt";
        QTest::newRow("cashier&kitchen, iOS") << Os::ios << "cashier&kitchen" << "receipt iOS";
        QTest::newRow("Kitchen, linux") << Os::linux << "Kitchen" << "kitchen";
        QTest::newRow("kitchen, iOS") << Os::ios << "kitchen" << "kitchen iOS";
        QTest::newRow("label, linux") << Os::linux << "label" << "";
        QTest::newRow("label, iOS") << Os::ios << "label" << "";
        QTest::newRow("Cashier: only kitchen ignores case") << Os::linux << "Cashier" << "";
    }
    void printTrx()
    {
        QFETCH(Os, os);
        QFETCH(QString, role);
        QFETCH(QString, builder);
        FakeNetworkPrinter network;
        QVERIFY(network.isReady());
        // Replaces the Linux setting of init() for this row; cleanup() removes the override again.
        PlatformType::setOsOverride(os);
        const PrinterSetting printer = storedPrinter(role, PrinterConnectionKind::network, network.address());

        // Also true for roles without a document: having nothing to print is not a failure.
        QVERIFY(waitTask(c->printTrx(sale, printer)));
        if (builder.isEmpty()) {
            QCOMPARE(fake->log, QStringList());
            QVERIFY(network.connections().isEmpty());
            return;
        }
        const QHash<QString, QByteArray> documents = documentsOf(printer, sale);
        QVERIFY(documents["receipt"] != documents["receipt iOS"]); // else the row could not tell them apart
        // A network printer is not closed first, and is reached on 9100 whatever port it was stored with.
        QCOMPARE(fake->log, (QStringList{QStringLiteral("connect network %1:9100 timeout=5000").arg(network.address()),
                                         QStringLiteral("send network %1").arg(documents[builder].size())}));
        // Sending can finish before the fake printer has read everything from its socket, so the
        // comparison is repeated until the bytes are there or the time runs out.
        QTRY_COMPARE(network.received(), documents[builder]);
        ESCPOS_DECODE(items, network.received());
        QCOMPARE(items.last().kind, EscPosItem::Kind::Cut);
        QVERIFY(warnings.isEmpty());
    }

    // Bluetooth is closed before every job; USB and network before every job but printTrx.
    void closedFirst_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<PrinterConnectionKind>("kind");
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("closedFirst");
        // Each operation with the document it must send. The printer in closedFirst() has the role
        // cashier, which decides the document only for printTrx.
        const QList<std::pair<QString, QString>> operations{{"printTrx", "receipt"},
                                                           {"printKitchen", "kitchen filtered"},
                                                           {"printCloseCashier", "shift report"},
                                                           {"testPrintBle", "test page"}};
        for (const auto &[operation, document] : operations) {
            for (const auto kind : {PrinterConnectionKind::bluetooth, PrinterConnectionKind::usb, PrinterConnectionKind::network}) {
                // With printTrx only the Bluetooth row is true, while the other operations are
                // true for every kind. For example, "printTrx, usb" expects connect and send, and
                // "printKitchen, usb" expects a disconnect before them.
                const bool closed = operation != u"printTrx" || kind == PrinterConnectionKind::bluetooth;
                QTest::addRow("%s, %s", qPrintable(operation), qPrintable(toString(kind)))
                    << operation << kind << document << closed;
            }
        }
    }
    void closedFirst()
    {
        QFETCH(QString, operation);
        QFETCH(PrinterConnectionKind, kind);
        QFETCH(QString, document);
        QFETCH(bool, closedFirst);
        FakeNetworkPrinter network;
        QVERIFY(network.isReady());
        // Only the network kind needs an address where something listens; the other two get a
        // made-up one.
        const PrinterSetting printer = storedPrinter("cashier", kind, kind == PrinterConnectionKind::network ? network.address() : "AA:01");
        const CashierManagement shift = CashierManagement::fromJson(parse(shiftJson));

        bool printed = false;
        if (operation == u"printTrx") {
            printed = waitTask(c->printTrx(sale, printer));
        } else if (operation == u"printKitchen") {
            printed = waitTask(c->printKitchen(sale, printer));
        } else if (operation == u"printCloseCashier") {
            printed = waitTask(c->printCloseCashier(printer, shift));
        } else {
            // The test page takes no printer argument and goes to the selected device, so the
            // device has to be chosen first. Without that the call throws, as
            // testPageWithoutDevice() shows.
            waitTask(c->selectDevice(printer.selectedPrinter));
            printed = waitTask(c->testPrintBle());
        }
        QVERIFY(printed);
        const QString k = toString(kind);
        // The whole log is compared, so an extra call, a missing one or a different order fails
        // the row. For Bluetooth it must read disconnect, connect, send.
        QStringList expected{"connect " + k, "send " + k};
        if (closedFirst)
            expected.prepend("disconnect " + k);
        QCOMPARE(calls(fake->log), expected);
        // Built after the print, which is fine because the clock has not moved.
        const QByteArray bytes = documentsOf(printer, sale)[document];
        QTRY_COMPARE(arrived(kind, network), bytes);
        ESCPOS_DECODE(items, bytes);
        QVERIFY(!items.isEmpty());
        QVERIFY(warnings.isEmpty());
    }

    // The kitchen ticket through printTrx is the whole sale's; through printKitchen only the
    // printer's categories, each line with its children, and nothing at all when none is its.
    void kitchenLines_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QStringList>("dishes");
        const QStringList all{"Nasi Goreng", "Telur", "Es Teh"};
        // The category is set but must have no effect, as printTrx prints the whole sale for a
        // kitchen printer.
        QTest::newRow("printTrx, category A") << "printTrx" << QStringList{"A"} << all;
        QTest::newRow("printTrx, no category") << "printTrx" << QStringList{} << all;
        // Telur is of category X and still appears, because it comes along with its parent.
        QTest::newRow("printKitchen, category A") << "printKitchen" << QStringList{"A"} << QStringList{"Nasi Goreng", "Telur"};
        QTest::newRow("printKitchen, category C") << "printKitchen" << QStringList{"C"} << QStringList{"Es Teh"};
        // X belongs only to the child Telur, and a child does not bring in its parent or itself.
        QTest::newRow("printKitchen, only a child's category") << "printKitchen" << QStringList{"X"} << QStringList{};
        QTest::newRow("printKitchen, no category") << "printKitchen" << QStringList{} << QStringList{};
    }
    void kitchenLines()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, categories);
        QFETCH(QStringList, dishes);
        FakeNetworkPrinter network;
        QVERIFY(network.isReady());
        const PrinterSetting printer = storedPrinter("Kitchen", PrinterConnectionKind::network, network.address(), categories);

        // The result is true even in the rows where no ticket is made. The controller treats an
        // empty selection as done, unlike WritePrinter::printKitchen, which answers false for it.
        QVERIFY(waitTask(operation == u"printTrx" ? c->printTrx(sale, printer) : c->printKitchen(sale, printer)));
        if (dishes.isEmpty()) {
            QCOMPARE(fake->log, QStringList());
            QVERIFY(network.connections().isEmpty());
            return;
        }
        QTRY_VERIFY(!network.received().isEmpty());
        // The role and categories are the same for both operations, so only the operation decides
        // between the full ticket and the filtered one.
        QCOMPARE(network.received(), documentsOf(printer, sale)[operation == u"printTrx" ? "kitchen" : "kitchen filtered"]);
        ESCPOS_DECODE(items, network.received());
        const QStringList texts = EscPosDecoder::texts(items);
        QCOMPARE(texts.first(), QStringLiteral("Order Ticket"));
        QStringList printed;
        // Looks for each dish in the order of the sale, so this list shows which dishes were
        // printed but not their order. The byte comparison above covers the order.
        for (const QString &dish : {"Nasi Goreng", "Telur", "Es Teh"}) {
            // Matches part of a text, because a child's row has more than its name, such as the
            // plus sign and the quantity.
            if (!texts.filter(dish).isEmpty())
                printed << dish;
        }
        QCOMPARE(printed, dishes);
    }

    // A printer that cannot be reached, or loses the link during the job, fails its own job with
    // one warning; the run goes on to the next printer.
    void failedPrinter_data()
    {
        QTest::addColumn<PrinterConnectionKind>("kind");
        QTest::addColumn<QString>("fault");
        QTest::newRow("bluetooth refused") << PrinterConnectionKind::bluetooth << "refused";
        QTest::newRow("usb refused") << PrinterConnectionKind::usb << "refused";
        QTest::newRow("network refused") << PrinterConnectionKind::network << "refused";
        QTest::newRow("usb lost during the job") << PrinterConnectionKind::usb << "lost";
    }
    void failedPrinter()
    {
        QFETCH(PrinterConnectionKind, kind);
        QFETCH(QString, fault);
        FakeNetworkPrinter refusing(FakeNetworkPrinter::Mode::refuse);
        FakeNetworkPrinter next;
        QVERIFY(refusing.isReady() && next.isReady());
        // The switch stays off for the second job too, which must still succeed. The outcome of a
        // network connection therefore comes from the fake network printer, not from this flag.
        fake->connectSucceeds = fault != u"refused";
        fake->dropUsbDuringSend = fault == u"lost";
        // Both printers want category A, so both have a ticket to print. The different names show
        // which of them the warning is about.
        const QList<PrinterSetting> run{
            storedPrinter("kitchen", kind, kind == PrinterConnectionKind::network ? refusing.address() : "AA:01", {"A"}),
            storedPrinter("kitchen", PrinterConnectionKind::network, next.address(), {"A"}, "Dapur 2")};

        QList<bool> results;
        for (const PrinterSetting &printer : run)
            results << waitTask(c->printKitchen(sale, printer));
        // The first job fails by returning false, not by throwing, which is what lets the loop
        // reach the second printer.
        QCOMPARE(results, (QList<bool>{false, true}));
        QCOMPARE(warnings, QStringList{failed("Dapur 1")});
        // With a refused connection nothing may be sent to the first printer, so the only send is
        // the second printer's. In the lost case the send had already begun, so this check does
        // not apply.
        if (fault == u"refused") {
            QCOMPARE(calls(fake->log).filter(QStringLiteral("send ")), QStringList{"send network"});
            QVERIFY(refusing.received().isEmpty());
        }
        // Holds jobs of the kinds that do not go over the socket, so it must stay empty: the lost
        // USB job must not count as delivered either.
        QVERIFY(fake->sent.isEmpty());
        QTRY_COMPARE(next.received(), documentsOf(run.last(), sale)["kitchen filtered"]);
    }

    // The test page needs a chosen device: without one nothing is connected or sent.
    void testPageWithoutDevice()
    {
        // init() has just made a new controller and no device has been selected on it.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, waitTask(c->testPrintBle()));
        QCOMPARE(fake->log, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPrintDispatch)
#include "tst_printdispatch.moc"
