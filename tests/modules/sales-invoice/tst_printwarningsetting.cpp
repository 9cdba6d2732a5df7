// The "Setting" action of the no-printer warnings (close cashier, completed sales, open orders)
// opens the printer form as a new printer, even right after a stored printer's edit was left.
#include "fakeconnectionmanager.h"
#include "wait.h"

#include "core/container.h"
#include "core/notifier.h"
#include "modules/close-cashier/closecashiercontroller.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The path and the product id are the same for every printer made here; the name and the vendor
// are what tell two of them apart in the checks.
SelectedPrinter usbPrinter(const QString &name, const QString &vendor)
{
    SelectedPrinter d;
    d.namePrinter = name;
    d.ip = QStringLiteral("/dev/usb/lp0");
    d.vendorId = vendor;
    d.productId = QStringLiteral("0202");
    d.typePrinter = PrinterConnectionKind::usb;
    return d;
}

// Raises the caller's warning and presses its "Setting" button.
using PressSetting = std::function<void()>;

// Runs the action of the last snack shown while `raise` runs.
void pressActionOf(const std::function<void()> &raise)
{
    // Stays empty when raise() shows nothing, so a missing warning fails at the label check and no
    // action is run.
    Notifier::Snack snack;
    QMetaObject::Connection seen =
        QObject::connect(Notifier::instance(), &Notifier::shown, [&](const Notifier::Snack &s) { snack = s; });
    // The connection lives only during this call, so the warning has to be shown before raise()
    // returns. That is why the close cashier row waits for its whole print task inside it.
    raise();
    QObject::disconnect(seen);
    QCOMPARE(snack.actionLabel, QStringLiteral("Setting"));
    Notifier::instance()->runAction(snack.id);
}

} // namespace

// Lets the test data table carry a function per row. The macro has to stand outside the unnamed
// namespace, at global scope, where the alias is still visible.
Q_DECLARE_METATYPE(PressSetting)

class TestPrintWarningSetting : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Owned here while the connection manager holds a plain pointer to it, so init() sets the
    // pointer after creating the fake and cleanup() clears it before destroying the fake.
    std::unique_ptr<FakeConnectionManager> m_fake;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DBProvider::setDatabaseFolder(m_dir.path());
        Navigator &nav = Navigator::instance();
        nav.addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        nav.addRoute(PrinterController::formRoute, QUrl(QStringLiteral("qrc:/none.qml")));
    }

    void init()
    {
        // The file can only be replaced when nothing has it open: close, remove, then database()
        // opens a new one. Each row thus starts without the printers saved by the row before.
        DBProvider::db().close();
        QFile::remove(DBProvider::filePath());
        DBProvider::db().database();
        m_fake = std::make_unique<FakeConnectionManager>();
        PrinterConnectionManager::setInstance(m_fake.get());
        Navigator::instance().reset();
        Container::instance().reset();
        Navigator::instance().go(QStringLiteral("/home"));
    }

    void cleanup()
    {
        // The controllers go first, while the fake they may still use exists; only then is the
        // pointer cleared and the fake destroyed.
        Navigator::instance().reset();
        Container::instance().reset();
        PrinterConnectionManager::setInstance(nullptr);
        m_fake.reset();
    }

    void cleanupTestCase() { DBProvider::db().close(); }

    void settingOpensAnEmptyAddForm_data()
    {
        QTest::addColumn<PressSetting>("pressSetting");
        QTest::newRow("close cashier report") << PressSetting([] {
            pressActionOf([] {
                CloseCashierController close;
                waitTask(close.printReport());
            });
        });
        // This row calls the action directly, with no snack to press: here the warning is a
        // request to the screen, and its button ends in openPrinterSetting().
        QTest::newRow("completed sale") << PressSetting([] { SalesInvoiceController().openPrinterSetting(); });
        QTest::newRow("open order") << PressSetting([] {
            pressActionOf([] { SalesOrderController().showSnackBarConfigurePrinter(); });
        });
    }

    void settingOpensAnEmptyAddForm()
    {
        QFETCH(PressSetting, pressSetting);
        Navigator &nav = Navigator::instance();
        // The stored printer differs from a new form in each field checked later: its id is p1 and
        // its role is kitchen, where an empty form has no id and the role cashier.
        PrinterSetting kitchen;
        kitchen.id = QStringLiteral("p1");
        kitchen.selectedPrinter = usbPrinter(QStringLiteral("TM-T82"), QStringLiteral("04b8"));
        kitchen.type = QStringLiteral("kitchen");
        DBProvider::db().settingPrintersAdd(kitchen);
        PrinterController *c = PrinterController::to();
        c->get();

        // The stored printer's edit opened, then left without saving: the form still names it.
        c->editPrinter(c->printerSettings().first().toJson().toVariantMap());
        QTRY_COMPARE(nav.currentName(), PrinterController::formRoute);
        nav.close();
        // The precondition of the whole case: closing the page does not empty the form, so p1 is
        // still in it. If this ever stopped holding, the checks below would pass without proving
        // anything.
        QCOMPARE(c->idSettingPrint(), QStringLiteral("p1"));

        pressSetting();
        // Opening the route takes a turn of the event loop, so the name is waited for. The form's
        // fields are compared only afterwards.
        QTRY_COMPARE(nav.currentName(), PrinterController::formRoute);
        QCOMPARE(c->idSettingPrint(), QString());
        QVERIFY(!c->hasSelectedPrinter());
        QCOMPARE(c->choosedType(), QStringLiteral("cashier"));

        // The form is now filled and saved for real, because an empty looking form could still
        // write over the old row. A save as new gives two rows; a save that kept p1 would leave
        // one, renamed to TM-T20.
        c->startSelectDevice(usbPrinter(QStringLiteral("TM-T20"), QStringLiteral("0fe6")).toJson().toVariantMap());
        QTRY_VERIFY(c->hasSelectedPrinter());
        c->setNameText(QStringLiteral("TM-T20"));
        QVERIFY(c->submitForm());
        const QList<PrinterSetting> rows = DBProvider::db().settingPrinterList();
        QCOMPARE(rows.size(), 2);
        // Found by id and not by position, so the check does not depend on the order in which the
        // list returns its rows.
        const auto stored = std::find_if(rows.begin(), rows.end(), [](const PrinterSetting &p) { return p.id == u"p1"; });
        QVERIFY(stored != rows.end());
        QCOMPARE(stored->selectedPrinter.namePrinter, QStringLiteral("TM-T82"));
        QCOMPARE(stored->type, QStringLiteral("kitchen"));
    }
};

QTEST_MAIN(TestPrintWarningSetting)
#include "tst_printwarningsetting.moc"
