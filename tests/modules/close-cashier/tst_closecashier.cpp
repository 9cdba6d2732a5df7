#include "modules/close-cashier/closecashiercontroller.h"
#include "modules/close-cashier/closecashierroutes.h"
#include "modules/printer/controllers/printercontroller.h"

#include "core/container.h"
#include "core/notifier.h"
#include "signedinoffice.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {
QJsonObject sale(const QString &name, const QString &type, double amount)
{
    return QJsonObject{{"payment_method", QJsonObject{{"id", name.toLower()}, {"type", type}, {"name", name}}},
                       {"amount", amount}};
}

// Remembers what it was asked to print.
class RecordingPrinter : public PrinterController
{
public:
    QStringList printed; // printer id, shift id
    QCoro::Task<bool> printCloseCashier(PrinterSetting printer, CashierManagement shift) override
    {
        printed << printer.id << shift.id;
        if (printer.id == QLatin1String("jammed"))
            throw std::runtime_error("paper jam");
        co_return true;
    }
};

PrinterSetting storedPrinter(const QString &id, const QString &type)
{
    PrinterSetting p;
    p.id = id;
    p.type = type;
    return p;
}

QStringList labels(const QVariantList &rows)
{
    QStringList out;
    for (const QVariant &r : rows)
        out << r.toMap().value("label").toString() + "=" + r.toMap().value("value").toString();
    return out;
}
} // namespace

class TestCloseCashier : public QObject
{
    Q_OBJECT
private:
    SignedInOffice m_office;

    // The controller with the shift s1 loaded.
    std::unique_ptr<CloseCashierController> loaded(const QJsonObject &shift)
    {
        QJsonObject doc = shift;
        doc.insert("id", "s1");
        m_office->insert(SignedInOffice::kSlug, "shift_managements", doc);
        auto c = std::make_unique<CloseCashierController>();
        waitTask(c->getCurrentCashierManagement("s1"));
        return c;
    }

private slots:
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        QVERIFY(m_office.start(QJsonObject{{"shift_managements", QJsonArray{}}}));
        Navigator &nav = Navigator::instance();
        nav.addRoute("/home", QUrl(QStringLiteral("qrc:/none.qml")));
        nav.addRoute("/printer_create_view", QUrl(QStringLiteral("qrc:/none.qml")));
        registerCloseCashierRoutes(nav);
    }

    // Sales split by the payment method's type; the non-cash rows per method name.
    void salesFigures_data()
    {
        QTest::addColumn<QJsonArray>("sales");
        QTest::addColumn<double>("cash");
        QTest::addColumn<double>("nonCash");
        QTest::addColumn<double>("all");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("cash twice and QRIS")
            << QJsonArray{sale("Cash", "cash", 100000), sale("Cash", "cash", 50000), sale("QRIS", "qris", 20000)}
            << 150000.0 << 20000.0 << 170000.0 << QStringList{"QRIS=" + CloseCashierController::money(20000)};
        QTest::newRow("cash named Tunai") << QJsonArray{sale("Tunai", "cash", 75000)} << 75000.0 << 0.0 << 75000.0
                                          << QStringList{};
        QTest::newRow("Cash and cash add up") << QJsonArray{sale("Cash", "cash", 10000), sale("cash", "cash", 5000)}
                                              << 15000.0 << 0.0 << 15000.0 << QStringList{};
        QTest::newRow("one method in two sales")
            << QJsonArray{sale("Kartu", "card", 30000), sale("QRIS", "qris", 1000), sale("Kartu", "card", 20000)} << 0.0
            << 51000.0 << 51000.0
            << QStringList{"Kartu=" + CloseCashierController::money(50000), "QRIS=" + CloseCashierController::money(1000)};
        QTest::newRow("a method named cash of another type")
            << QJsonArray{sale("cash", "transfer", 8000)} << 0.0 << 8000.0 << 8000.0
            << QStringList{"cash=" + CloseCashierController::money(8000)};
        QTest::newRow("no sales") << QJsonArray{} << 0.0 << 0.0 << 0.0 << QStringList{"-=-"};
    }
    void salesFigures()
    {
        QFETCH(QJsonArray, sales);
        QFETCH(double, cash);
        QFETCH(double, nonCash);
        QFETCH(double, all);
        QFETCH(QStringList, rows);
        const auto c = loaded(QJsonObject{{"sales_amount", sales}});
        QCOMPARE(c->calculateCash(), cash);
        QCOMPARE(c->calculateNonCash(), nonCash);
        QCOMPARE(c->calculateAll(), all);
        QCOMPARE(c->calculateCash() + c->calculateNonCash(), c->calculateAll());
        QCOMPARE(labels(c->nonCashRows()), rows);
    }

    // The system's cash is opening plus cash in; the difference is red only below zero.
    void drawerBalance_data()
    {
        QTest::addColumn<double>("beginning");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::addColumn<double>("ending");
        QTest::addColumn<double>("system");
        QTest::addColumn<double>("difference");
        QTest::addColumn<bool>("red");
        QTest::newRow("short by 10,000") << 200000.0 << 50000.0 << 30000.0 << 240000.0 << 250000.0 << -10000.0 << true;
        QTest::newRow("over by 5,000") << 100000.0 << 0.0 << 0.0 << 105000.0 << 100000.0 << 5000.0 << false;
        QTest::newRow("exact") << 50000.0 << 25000.0 << 0.0 << 75000.0 << 75000.0 << 0.0 << false;
        QTest::newRow("nothing counted") << 0.0 << 20000.0 << 0.0 << 0.0 << 20000.0 << -20000.0 << true;
        QTest::newRow("counted with a fraction") << 1000.0 << 0.0 << 0.0 << 1500.5 << 1000.0 << 500.5 << false;
    }
    void drawerBalance()
    {
        QFETCH(double, beginning);
        QFETCH(double, in);
        QFETCH(double, out);
        QFETCH(double, ending);
        QFETCH(double, system);
        QFETCH(double, difference);
        QFETCH(bool, red);
        const auto c = loaded(QJsonObject{{"cash_amount", QJsonObject{{"beginning_balance", beginning}, {"mutation_in", in},
                                                                       {"mutation_out", out}, {"ending_balance", ending}}}});
        QCOMPARE(c->systemCashBalance(), system);
        QCOMPARE(c->balanceDifference(), difference);
        QCOMPARE(c->differenceNegative(), red);
        QCOMPARE(c->calculateBalanceDifferent(), CloseCashierController::money(difference));
    }

    void shownTexts()
    {
        const auto c = loaded(QJsonObject{{"sales_count", 1250}, {"canceled_sales_count", 2},
                                          {"unsync_invoice_numbers", QJsonArray{"INV-1", "INV-2"}},
                                          {"sales_summary", QJsonObject{{"total_discount", 15000}}}});
        QCOMPARE(c->completedCount(), QString("1.250 Transaksi"));
        QCOMPARE(c->canceledCount(), QString("2 Transaksi"));
        QCOMPARE(c->unsyncedCount(), QString("2 Transaksi"));
        QCOMPARE(c->unsyncedInvoices(), (QStringList{"INV-1", "INV-2"}));
        QCOMPARE(c->totalDiscount(), CloseCashierController::money(15000));
    }

    void loadingFlagAndFailedLoad()
    {
        CloseCashierController c;
        QList<bool> seen;
        connect(&c, &CloseCashierController::changed, this, [&] { seen << c.loading(); });
        bool failed = false;
        try {
            waitTask(c.getCurrentCashierManagement("missing"));
        } catch (const ServerError &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(seen, (QList<bool>{true, false}));
        QCOMPARE(c.shift().toJson(), CashierManagement().toJson()); // the empty shift stays on screen
        QCOMPARE(labels(c.nonCashRows()), QStringList{"-=-"});
        QCOMPARE(c.calculateAll(), 0.0);
    }

    void routeLoadsTheShiftOfItsArgument()
    {
        Navigator &nav = Navigator::instance();
        nav.go("/close_cashier", QStringLiteral("shift-closed-1"));
        QCOMPARE(nav.currentName(), QString("/close_cashier"));
        auto *c = Container::instance().find<CloseCashierController>();
        QVERIFY(c);
        QTRY_COMPARE(c->shift().id, QString("shift-closed-1"));
        QVERIFY(!c->loading());
        QCOMPARE(c->calculateCash(), 225000.0); // Cash 150,000 and Tunai 75,000
        QCOMPARE(c->calculateNonCash(), 20000.0);
        QVERIFY(c->differenceNegative());
        QCOMPARE(c->cashierName(), QString("Sari Kasir"));
        QVERIFY(!c->openTime().isEmpty());
    }

    // Only a printer whose role is exactly "cashier" prints; otherwise the bar leads to the set-up.
    void printer_data()
    {
        QTest::addColumn<QList<PrinterSetting>>("printers");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("no printer") << QList<PrinterSetting>{} << QStringList{};
        QTest::newRow("kitchen and combined only")
            << QList<PrinterSetting>{storedPrinter("k", "kitchen"), storedPrinter("ck", "cashier&kitchen")} << QStringList{};
        QTest::newRow("first cashier printer")
            << QList<PrinterSetting>{storedPrinter("k", "kitchen"), storedPrinter("c1", "cashier"), storedPrinter("c2", "cashier")}
            << QStringList{"c1", "s1"};
        QTest::newRow("printer fails") << QList<PrinterSetting>{storedPrinter("jammed", "cashier")}
                                       << QStringList{"jammed", "s1"};
    }
    void printer()
    {
        QFETCH(QList<PrinterSetting>, printers);
        QFETCH(QStringList, printed);
        auto *recorder = new RecordingPrinter;
        Container::instance().put<PrinterController>(recorder);
        const auto c = loaded(QJsonObject{});
        c->setPrinterSource([printers] { return printers; });
        Notifier::Snack snack;
        connect(Notifier::instance(), &Notifier::shown, this, [&](const Notifier::Snack &s) { snack = s; });
        Navigator::instance().go("/close_cashier", QStringLiteral("s1"));

        QList<bool> seen;
        connect(c.get(), &CloseCashierController::changed, this, [&] { seen << c->printing(); });
        bool failed = false;
        try {
            waitTask(c->printReport());
        } catch (const std::runtime_error &) {
            failed = true; // passed on, after the flag is cleared
        }
        QCOMPARE(failed, printed.value(0) == QLatin1String("jammed"));
        QCOMPARE(seen, (QList<bool>{true, false}));
        QCOMPARE(recorder->printed, printed);
        if (printed.isEmpty()) {
            QCOMPARE(snack.text.section('\n', 0, 0), QString("No Printer (Cashier) detected"));
            QCOMPARE(snack.actionLabel, QString("Setting"));
            QCOMPARE(snack.durationMs, 5000);
            Notifier::instance()->runAction(snack.id);
            QCOMPARE(Navigator::instance().currentName(), QString("/printer_create_view"));
        } else {
            QCOMPARE(snack.id, 0);
        }
    }

    void enterKey_data()
    {
        QTest::addColumn<bool>("dashboardFocused");
        QTest::addColumn<QString>("route");
        QTest::newRow("done") << false << "/home";
        QTest::newRow("dashboard has the focus") << true << "/close_cashier";
    }
    void enterKey()
    {
        QFETCH(bool, dashboardFocused);
        QFETCH(QString, route);
        Preferences::instance()->setInt("currentIndexDrawer", 3);
        Navigator::instance().go("/close_cashier", QStringLiteral("shift-closed-1"));
        auto *c = Container::instance().find<CloseCashierController>();
        QVERIFY(c);
        c->setDashboardFocus([dashboardFocused] { return dashboardFocused; });
        QCOMPARE(c->handleEnter(), !dashboardFocused);
        QCOMPARE(Navigator::instance().currentName(), route);
        QCOMPARE(Navigator::instance().depth(), 1); // replaced, not pushed
        QCOMPARE(Preferences::instance()->getInt("currentIndexDrawer"), dashboardFocused ? 3 : 0);
    }
};

QTEST_MAIN(TestCloseCashier)
#include "tst_closecashier.moc"
