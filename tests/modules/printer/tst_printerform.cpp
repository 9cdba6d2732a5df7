// The printer form's state and the stored printers over a local store in a temporary folder.
#include "core/config.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "fakeconnectionmanager.h"
#include "modules/printer/controllers/printercontroller.h"
#include "modules/printer/printercategories.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <algorithm>
#include <memory>

namespace {

const QString all = PrinterCategories::allId;

ProductCategory category(const QString &id, const QString &name, bool addOn = false)
{
    ProductCategory c;
    c.id = id;
    c.name = name;
    c.isAddOn = addOn;
    return c;
}

SelectedPrinter usbPrinter(const QString &name, const QString &vendor = QStringLiteral("04b8"))
{
    SelectedPrinter d;
    d.namePrinter = name;
    d.ip = QStringLiteral("/dev/usb/lp0");
    d.vendorId = vendor;
    d.productId = QStringLiteral("0202");
    d.typePrinter = PrinterConnectionKind::usb;
    return d;
}

QStringList ids(const QList<std::optional<ProductCategory>> &list)
{
    QStringList out;
    for (const auto &c : list)
        out << (c ? c->id : QStringLiteral("null"));
    std::sort(out.begin(), out.end());
    return out;
}

QList<std::optional<ProductCategory>> entries(const QStringList &idList)
{
    QList<std::optional<ProductCategory>> out;
    for (const QString &id : idList)
        out.append(category(id, id));
    return out;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

class TestPrinterForm : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<FakeConnectionManager> fake;
    std::unique_ptr<PrinterController> c;
    QStringList warnings;

    // The form as it opens: categories offered, a device chosen and connected under its name.
    void chooseDevice(const SelectedPrinter &device)
    {
        c->getProductCategory();
        c->startSelectDevice(device.toJson().toVariantMap());
        QTRY_VERIFY(c->hasSelectedPrinter());
        c->setNameText(device.namePrinter);
    }

private slots:
    void initTestCase()
    {
        DBProvider::setDatabaseFolder(dir.path());
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) {
            if (s.kind == Notifier::Kind::Warning)
                warnings.append(s.text);
        });
    }

    void init()
    {
        DBProvider::db().close();
        QFile::remove(DBProvider::filePath());
        DBProvider::db().database();
        fake = std::make_unique<FakeConnectionManager>();
        PrinterConnectionManager::setInstance(fake.get());
        c = std::make_unique<PrinterController>();
        c->onInit();
        warnings.clear();
    }

    void cleanup()
    {
        Navigator::instance().reset();
        c.reset();
        PrinterConnectionManager::setInstance(nullptr);
        fake.reset();
    }

    void cleanupTestCase() { DBProvider::db().close(); }

    void newFormAndReset()
    {
        QCOMPARE(c->choosedType(), QStringLiteral("cashier"));
        QCOMPARE(c->paperSize(), QStringLiteral("50 x 100 mm"));
        QCOMPARE(c->paperSizes(), (QStringList{"50 x 100 mm", "80 x 10 mm"}));
        QCOMPARE(c->choosedNameIp(), QStringLiteral("Unamed"));
        QVERIFY(c->allPrintSetting() && c->orderTickets() && !c->deliveryAddress());
        QVERIFY(!c->hasSelectedPrinter());

        PrinterSetting stored;
        stored.id = QStringLiteral("p1");
        stored.selectedPrinter = usbPrinter("TM-T82");
        stored.selectedPrinter.port = QStringLiteral("9101");
        stored.type = QStringLiteral("label");
        stored.paperSize = QStringLiteral("20 x 30 mm");
        stored.productCategory = entries({"a"});
        c->loadForEdit(stored);
        c->chooseType(QStringLiteral("label"));
        c->onChange(QStringLiteral("reconnect"), true);
        waitTask(c->setPort(QStringLiteral("9101")));
        QCOMPARE(c->portNumber(), 9101);

        c->clearData();
        QCOMPARE(c->idSettingPrint(), QString());
        QCOMPARE(c->choosedType(), QStringLiteral("cashier"));
        QCOMPARE(c->paperSize(), QStringLiteral("50 x 100 mm"));
        QCOMPARE(c->choosedNameIp(), QString());
        QCOMPARE(c->choosedIp(), QString());
        QVERIFY(c->allPrintSetting() && c->orderTickets() && !c->deliveryAddress());
        QVERIFY(c->chosenCategories().isEmpty());
        QVERIFY(!c->hasSelectedPrinter());
        QVERIFY(!c->isConnected() && !c->bleMode() && !c->reconnect());
        QCOMPARE(c->port(), QStringLiteral("9100"));
        QCOMPARE(c->portNumber(), 9100);
        // The role sheet set these; the reset leaves them.
        QCOMPARE(c->paperSizes(), QStringList{"20 x 30 mm"});
    }

    void roleChoice_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("sizes");
        QTest::newRow("label") << "label" << QStringList{"20 x 30 mm"};
        QTest::newRow("kitchen") << "kitchen" << QStringList{"50 x 100 mm", "80 x 10 mm"};
        QTest::newRow("cashier&kitchen") << "cashier&kitchen" << QStringList{"50 x 100 mm", "80 x 10 mm"};
    }
    void roleChoice()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, sizes);
        c->chooseType(QStringLiteral("label"));
        c->setPaperSize(QStringLiteral("80 x 10 mm"));
        c->chooseType(role);
        QCOMPARE(c->choosedType(), role);
        QCOMPARE(c->paperSizes(), sizes);
        QCOMPARE(c->paperSize(), sizes.first());
    }

    void offersEveryCategory()
    {
        // 15 offered by name, out of store order; add-on and deleted ones never.
        for (int i = 15; i >= 1; --i)
            DBProvider::db().productCategoryAdd(category(QString::number(i), QStringLiteral("Cat %1").arg(i, 2, 10, QLatin1Char('0'))));
        DBProvider::db().productCategoryAdd(category("addon", "Aaa toppings", true));
        ProductCategory gone = category("gone", "Aaa gone");
        gone.deleted.time = QStringLiteral("2026-02-01T00:00:00");
        DBProvider::db().productCategoryAdd(gone);
        DBProvider::db().productCategoryEdit(gone);

        c->getProductCategory();
        QStringList offered;
        for (const ProductCategory &cat : c->productCategories())
            offered << cat.id;
        QStringList expected{all};
        for (int i = 1; i <= 15; ++i)
            expected << QString::number(i);
        QCOMPARE(offered, expected);
        QCOMPARE(c->productCategories().first().name,
                 Lang::t(QStringLiteral("all")) + u' ' + Lang::t(QStringLiteral("category")));
        QVERIFY(!c->isLoadingCategory());
        // Nothing ticked yet: everything offered is, the all-categories entry too.
        QCOMPARE(ids(c->chosenCategories()), sorted(expected));

        // A printer's own ticks stay when the form opens on it.
        PrinterSetting edited;
        edited.productCategory = entries({"3"});
        c->loadForEdit(edited);
        c->getProductCategory();
        QCOMPARE(ids(c->chosenCategories()), QStringList{"3"});
    }

    void ticks_data()
    {
        // Offered: the all-categories entry, "1" (a real category), "b" and "c".
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("after");
        const QStringList every{all, "1", "b", "c"};
        QTest::newRow("tick one") << QStringList{"b"} << "c" << QStringList{"b", "c"};
        QTest::newRow("untick one") << QStringList{"b", "c"} << "b" << QStringList{"c"};
        QTest::newRow("untick one of all") << every << "b" << QStringList{"1", "c"};
        QTest::newRow("untick the all entry") << every << all << QStringList();
        QTest::newRow("tick the all entry") << QStringList{"b"} << all << every;
        QTest::newRow("every one by hand, not the all entry") << QStringList{"1", "b"} << "c" << QStringList{"1", "b", "c"};
        QTest::newRow("a category of id 1 ticks alone") << QStringList() << "1" << QStringList{"1"};
        QTest::newRow("a category of id 1 unticks with the all entry") << every << "1" << QStringList{"b", "c"};
    }
    void ticks()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QString, tapped);
        QFETCH(QStringList, after);
        DBProvider::db().productCategoryAdd(category("1", "Drinks"));
        DBProvider::db().productCategoryAdd(category("b", "Food"));
        DBProvider::db().productCategoryAdd(category("c", "Snacks"));
        c->getProductCategory();
        PrinterSetting edited;
        edited.productCategory = entries(ticked);
        c->loadForEdit(edited);

        const auto offered = std::find_if(c->productCategories().cbegin(), c->productCategories().cend(),
                                          [&](const ProductCategory &cat) { return cat.id == tapped; });
        QVERIFY(offered != c->productCategories().cend());
        c->changeProductCategory(*offered);
        QCOMPARE(ids(c->chosenCategories()), sorted(after));
        QCOMPARE(c->isChosenCategory(tapped), after.contains(tapped));
    }

    void isDataExist_data()
    {
        QTest::addColumn<QList<std::optional<ProductCategory>>>("list");
        QTest::addColumn<bool>("found");
        QTest::newRow("empty") << QList<std::optional<ProductCategory>>() << false;
        QTest::newRow("held") << entries({"a", "k"}) << true;
        QTest::newRow("null entries and others") << QList<std::optional<ProductCategory>>{std::nullopt, category("a", "A")} << false;
    }
    void isDataExist()
    {
        QFETCH(QList<std::optional<ProductCategory>>, list);
        QFETCH(bool, found);
        QCOMPARE(PrinterController::isDataExist(list, QStringLiteral("k")), found);
    }

    void refusedSave_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no device") << false << "TM-T82" << "choose_printer";
        QTest::newRow("empty name") << true << "" << "fill_printer_name";
        QTest::newRow("blanks are a name") << true << "  " << "";
    }
    void refusedSave()
    {
        QFETCH(bool, device);
        QFETCH(QString, name);
        QFETCH(QString, warning);
        if (device)
            chooseDevice(usbPrinter("TM-T82"));
        c->setNameText(name);
        QCOMPARE(c->submitForm(), warning.isEmpty());
        QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{Lang::t(warning)});
        QCOMPARE(DBProvider::db().settingPrinterList().size(), warning.isEmpty() ? 1 : 0);
    }

    void saveTwiceFromFreshForm()
    {
        DBProvider::db().productCategoryAdd(category("b", "Food"));
        chooseDevice(usbPrinter("TM-T82"));
        QVERIFY(c->submitForm());
        // The save leaves a fresh form behind.
        QCOMPARE(c->idSettingPrint(), QString());
        QVERIFY(!c->hasSelectedPrinter());
        chooseDevice(usbPrinter("TM-T20", "0fe6"));
        c->chooseType(QStringLiteral("kitchen"));
        QVERIFY(c->submitForm());

        const QList<PrinterSetting> rows = DBProvider::db().settingPrinterList();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(c->printerSettings().size(), 2); // reloaded after the save
        QVERIFY(rows[0].id != rows[1].id);
        for (const PrinterSetting &row : rows)
            QCOMPARE(QUuid::fromString(row.id).version(), QUuid::Time);
        QCOMPARE(rows[0].selectedPrinter.toJson(), usbPrinter("TM-T82").toJson());
        QCOMPARE(rows[0].type, QStringLiteral("cashier"));
        QCOMPARE(rows[0].paperSize, QStringLiteral("50 x 100 mm"));
        QVERIFY(rows[0].allReceipt && rows[0].orderTicket && !rows[0].deliveryAddress);
        // A printer saved without touching the chips keeps everything offered.
        QCOMPARE(ids(rows[0].productCategory), sorted({all, "b"}));
        QCOMPARE(rows[1].type, QStringLiteral("kitchen"));
    }

    void saveFromEditRewritesThatRow()
    {
        for (const QString &id : {QStringLiteral("p1"), QStringLiteral("p2")}) {
            PrinterSetting p;
            p.id = id;
            p.selectedPrinter = usbPrinter(QStringLiteral("TM ") + id);
            p.selectedPrinter.port = QStringLiteral("9101");
            p.type = QStringLiteral("cashier");
            p.paperSize = QStringLiteral("50 x 100 mm");
            p.deliveryAddress = true;
            DBProvider::db().settingPrintersAdd(p);
        }
        c->get();
        const PrinterSetting first = c->printerSettings().first();
        c->loadForEdit(first);
        QCOMPARE(c->idSettingPrint(), QStringLiteral("p1"));
        QCOMPARE(c->selectedPrinter()->toJson(), first.selectedPrinter.toJson());
        QCOMPARE(c->nameText(), QStringLiteral("TM p1"));
        QCOMPARE(c->choosedNameIp(), QStringLiteral("TM p1"));
        QCOMPARE(c->choosedIp(), QStringLiteral("/dev/usb/lp0"));
        QCOMPARE(c->portNumber(), 9101);
        QVERIFY(c->deliveryAddress());

        c->setPaperSize(QStringLiteral("80 x 10 mm"));
        QVERIFY(c->submitForm());
        const QList<PrinterSetting> rows = DBProvider::db().settingPrinterList();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].id, QStringLiteral("p1"));
        QCOMPARE(rows[0].paperSize, QStringLiteral("80 x 10 mm"));
        QVERIFY(rows[0].deliveryAddress);
        QCOMPARE(rows[1].paperSize, QStringLiteral("50 x 100 mm"));
    }

    void deletePrinter_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("a printer") << "04b8" << true;
        QTest::newRow("the device's own printer") << "sunmi_printer_android" << false;
    }
    void deletePrinter()
    {
        QFETCH(QString, vendor);
        QFETCH(bool, deleted);
        for (const QString &id : {QStringLiteral("p1"), QStringLiteral("p2")}) {
            PrinterSetting p;
            p.id = id;
            p.selectedPrinter = usbPrinter(id, id == u"p1" ? vendor : QStringLiteral("04b8"));
            DBProvider::db().settingPrintersAdd(p);
        }
        c->get();
        fake->log.clear();
        QCOMPARE(c->removePrinter(c->printerSettings().first().toJson().toVariantMap()), deleted);

        const QStringList left = deleted ? QStringList{"p2"} : QStringList{"p1", "p2"};
        QStringList listed, stored;
        for (const PrinterSetting &p : c->printerSettings())
            listed << p.id;
        for (const PrinterSetting &p : DBProvider::db().settingPrinterList())
            stored << p.id;
        QCOMPARE(listed, left);
        QCOMPARE(stored, left);
        QCOMPARE(fake->log, deleted ? QStringList{"disconnect usb"} : QStringList());
        QCOMPARE(warnings, deleted ? QStringList() : QStringList{Lang::t("print_cant_deleted")});
    }

    void addAfterAnEditLeftByBack()
    {
        Navigator &nav = Navigator::instance();
        nav.addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        nav.addRoute(PrinterController::formRoute, QUrl(QStringLiteral("qrc:/none.qml")));
        nav.go(QStringLiteral("/home"));
        PrinterSetting p;
        p.id = QStringLiteral("p1");
        p.selectedPrinter = usbPrinter("TM-T82");
        p.type = QStringLiteral("kitchen");
        DBProvider::db().settingPrintersAdd(p);
        c->get();

        c->editPrinter(c->printerSettings().first().toJson().toVariantMap());
        QTRY_COMPARE(nav.currentName(), PrinterController::formRoute);
        QCOMPARE(c->idSettingPrint(), QStringLiteral("p1"));
        // A kind change clears the device, so back leaves without a question and without a reset.
        c->onChange(QStringLiteral("typePrinter"), QStringLiteral("usb"));
        nav.close();
        QCOMPARE(c->idSettingPrint(), QStringLiteral("p1"));

        c->addPrinter();
        QTRY_COMPARE(nav.currentName(), PrinterController::formRoute);
        QCOMPARE(c->idSettingPrint(), QString());
        QCOMPARE(c->choosedType(), QStringLiteral("cashier"));
        c->startSelectDevice(usbPrinter("TM-T20", "0fe6").toJson().toVariantMap());
        QTRY_VERIFY(c->hasSelectedPrinter());
        c->setNameText(QStringLiteral("TM-T20"));
        QVERIFY(c->submitForm());
        const QList<PrinterSetting> rows = DBProvider::db().settingPrinterList();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].selectedPrinter.namePrinter, QStringLiteral("TM-T82"));
        QCOMPARE(rows[0].type, QStringLiteral("kitchen"));
    }
};

QTEST_MAIN(TestPrinterForm)
#include "tst_printerform.moc"
