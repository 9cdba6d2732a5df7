// Barcode input: which answers are codes, the keyboard-type scanner's timing, the lookup and the
// item chosen, direct add or the product menu, the three layouts' not-found answers, chained
// camera scans, a system without a camera, and a camera shot decoded.
#include "ean13picture.h"
#include "modules/order/screens/barcodescan.h"
#include "modules/order/screens/desktopgrid.h"
#include "tst_desktopfixture.h"

#include "core/detached.h"
#include "core/lang.h"
#include "platform/camera.h"
#include "core/config.h"
#include "records/settings/transactionsetting.h"
#include "signedinoffice.h"
#include "wait.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#define ZX_USE_UTF8 1

using namespace DesktopFixture;

namespace {
// An entry with two items of the given codes; its own code is the id upper-cased.
Product twoItems(const QString &id, const QString &first, const QString &second)
{
    QJsonArray items;
    for (const QString &code : {first, second})
        items.append(QJsonObject{{"id", "v-" + code}, {"code", code}, {"name", "Item " + code},
                                 {"unit_price", 1000}, {"is_salable", true}, {"is_active", true},
                                 {"catalog", QJsonObject{{"id", id}, {"code", id.toUpper()}, {"name", id}}},
                                 {"unit", QJsonObject{{"id", "pcs"}, {"name", "Pcs"}}}});
    return Product::fromJson(QJsonObject{{"id", id}, {"code", id.toUpper()}, {"name", id},
                                         {"status", "available"}, {"products", items}});
}

// The dialogs opened while it lives: their pages and properties.
struct Dialogs
{
    QSignalSpy spy{&Navigator::instance(), &Navigator::pagePushed};
    QString page(int i) const { return spy.at(i).at(0).toUrl().toString(); }
    QVariantMap props(int i) const { return spy.at(i).at(1).toMap(); }
    QString last() const { return spy.isEmpty() ? QString() : page(int(spy.size()) - 1); }
};

} // namespace

class TestBarcodeScan : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    SignedInOffice m_office;
    ManualClock m_clock;
    FakeCamera m_camera;
    const Product m_tea = entry("tea", 10000);
    const Product m_long = entry("1234", 5000);
    const Product m_cups = twoItems("cups", "CUP-S", "CUP-L");

    OrdersController *cart() { return OrdersController::to(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        DesktopFixture::openStore(m_dir.path(), m_clock);
        PlatformCamera::setInstance(&m_camera);
    }
    void cleanupTestCase()
    {
        DesktopFixture::closeStore();
        PlatformCamera::setInstance(nullptr);
    }
    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        m_camera.reset();
        SignedInOffice::User me;
        me.outlet = QStringLiteral("{\"id\": \"o-1\", \"name\": \"Central\", \"code\": \"OUT1\"}");
        QVERIFY(m_office.start({}, me));
        storeCatalogue({m_tea, m_long, m_cups});
        PlatformType::setOsOverride(Os::linux);
    }
    void cleanup()
    {
        Navigator::instance().reset();
    }

    void noCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("isCode");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("cancelled") << "-1" << false;
        QTest::newRow("scanner failed") << "error" << false;
        QTest::newRow("a code") << "8991234" << true;
    }
    void noCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, isCode);
        QCOMPARE(BarcodeScan::isCode(code), isCode);
        // Not even a lookup: nothing is said about it.
        Warnings warnings;
        BarcodeScan scan;
        scan.setLayout(BarcodeScan::Tablet);
        Dialogs dialogs;
        if (!isCode) {
            waitTask(scan.scan(code));
            QCOMPARE(warnings.texts, QStringList{});
            QCOMPARE(dialogs.spy.size(), 0);
            QVERIFY(cart()->items.isEmpty());
        }
    }

    // Keys of one scan come within the interval of each other and end on Enter in time; a slower
    // key starts afresh, so a person typing reports nothing.
    void scannerTiming_data()
    {
        QTest::addColumn<QString>("keys");   // characters, "\n" for Enter
        QTest::addColumn<QList<int>>("gaps"); // ms before each key
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("one scan") << "8991\n" << QList<int>{0, 5, 5, 5, 5} << QStringList{"8991"};
        QTest::newRow("two scans") << "12\n34\n" << QList<int>{0, 5, 5, 900, 5, 5} << QStringList{"12", "34"};
        QTest::newRow("a slow key starts afresh") << "99123\n" << QList<int>{0, 5, 300, 5, 5, 5}
                                                  << QStringList{"123"};
        QTest::newRow("typed by hand") << "123\n" << QList<int>{0, 200, 200, 200} << QStringList{};
        QTest::newRow("Enter too late") << "123\n" << QList<int>{0, 5, 5, 400} << QStringList{};
        QTest::newRow("one fast key") << "5\n" << QList<int>{0, 5} << QStringList{};
        QTest::newRow("Enter alone") << "\n" << QList<int>{0} << QStringList{};
    }
    void scannerTiming()
    {
        QFETCH(QString, keys);
        QFETCH(QList<int>, gaps);
        QFETCH(QStringList, reported);
        BarcodeKeyListener listener;
        QSignalSpy spy(&listener, &BarcodeKeyListener::scanned);
        for (int i = 0; i < keys.size(); ++i) {
            m_clock.advance(gaps.at(i));
            if (keys.at(i) == u'\n')
                listener.key(Qt::Key_Return, QStringLiteral("\r"));
            else
                listener.key(Qt::Key_0, keys.mid(i, 1));
        }
        QStringList got;
        for (const QList<QVariant> &s : spy)
            got << s.at(0).toString();
        QCOMPARE(got, reported);
        QCOMPARE(listener.held(), QString());
    }

    // The keys' own moments decide, not when the screen came round to them: a code whose keys
    // were stamped 5 ms apart is one code although the screen was busy 300 ms between two of them,
    // and keys stamped 300 ms apart are a person's although they were read in one burst.
    void theKeysOwnMomentsDecide_data()
    {
        QTest::addColumn<int>("stampGap");
        QTest::addColumn<int>("busy"); // ms the screen spent between two keys
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("a scanner on a busy screen") << 5 << 300 << QStringList{"RMH-003"};
        QTest::newRow("a person read in one burst") << 300 << 0 << QStringList{};
    }
    void theKeysOwnMomentsDecide()
    {
        QFETCH(int, stampGap);
        QFETCH(int, busy);
        QFETCH(QStringList, reported);
        BarcodeKeyListener listener;
        QSignalSpy spy(&listener, &BarcodeKeyListener::scanned);
        const QString code = QStringLiteral("RMH-003");
        qint64 at = 1000000;
        for (const QChar c : code) {
            listener.key(Qt::Key_A, QString(c), at);
            m_clock.advance(busy);
            at += stampGap;
        }
        listener.key(Qt::Key_Return, QStringLiteral("\r"), at);
        QStringList got;
        for (const QList<QVariant> &s : spy)
            got << s.at(0).toString();
        QCOMPARE(got, reported);
    }

    // A scanner code on the desktop grid goes in once: the PLU commit of the same Enter looks
    // nothing up, the buffer is empty afterwards and the next typed code goes in as usual.
    void scannerCodeOnTheGrid()
    {
        DesktopGridActions actions;
        actions.loadGrid();
        CartGridModel *grid = cart()->grid();
        actions.scannerCode(QStringLiteral("TEA"));
        actions.commit(QStringLiteral("plu"), grid->rowCount() - 1, QStringLiteral("TEA"));
        QTRY_COMPARE(cart()->items.size(), 1);
        QTRY_COMPARE(cart()->barcode, QString());
        actions.commit(QStringLiteral("plu"), grid->rowCount() - 1, QStringLiteral("1234"));
        QTRY_COMPARE(cart()->items.size(), 2);
        QCOMPARE(cart()->items.at(0).quantity, 1.0);
    }

    // The lookup: a short code found inside another entry's item data finds that entry, except in
    // the PLU cell, where the entry's own code must equal it.
    void lookup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("inputFlag");
        QTest::addColumn<int>("lines");
        QTest::newRow("PLU: part of a code") << "123" << true << 0;
        QTest::newRow("PLU: the whole code") << "1234" << true << 1;
        QTest::newRow("an item's code") << "C-tea" << false << 1;
    }
    void lookup()
    {
        QFETCH(QString, code);
        QFETCH(bool, inputFlag);
        QFETCH(int, lines);
        Warnings warnings;
        BarcodeScan scan;
        waitTask(scan.scan(code, inputFlag));
        QTRY_COMPARE(cart()->items.size(), lines);
        QCOMPARE(warnings.texts, lines ? QStringList{} : QStringList{QStringLiteral("Product not found")});
    }

    // Several items or an add-on link: the product menu opens with the item of the scanned code;
    // one item without a link goes straight into the cart.
    void menuOrDirect_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("addonLink");
        QTest::addColumn<QString>("chosen"); // empty: straight into the cart
        QTest::newRow("second item's code") << "CUP-L" << false << "CUP-L";
        QTest::newRow("entry code: first item") << "CUPS" << false << "CUP-S";
        QTest::newRow("one item, no link") << "C-tea" << false << "";
        QTest::newRow("one item with a link") << "C-tea" << true << "C-tea";
    }
    void menuOrDirect()
    {
        QFETCH(QString, code);
        QFETCH(bool, addonLink);
        QFETCH(QString, chosen);
        if (addonLink) {
            ProductAddon link;
            link.id = QStringLiteral("l-1");
            link.parentCatalog.id = QStringLiteral("tea");
            link.addOn.id = QStringLiteral("item-sugar");
            link.addOn.name = QStringLiteral("Sugar");
            DBProvider::db().productAddonAdd(link);
        }
        Dialogs dialogs;
        BarcodeScan scan;
        runDetached(scan.scan(code), QStringLiteral("test scan"));
        if (chosen.isEmpty()) {
            QTRY_COMPARE(cart()->items.size(), 1);
            QCOMPARE(dialogs.spy.size(), 0);
            return;
        }
        QTRY_COMPARE(dialogs.last(), BarcodeScan::menuPage);
        QCOMPARE(cart()->selectedVariantProduct.code, chosen);
        Navigator::instance().close();
        QTRY_COMPARE(cart()->selectedVariantProduct.code, QString());
        QCOMPARE(dialogs.spy.size(), 1);
    }

    // Nothing found: the desktop warns; the tablet's alert offers "re_scan" (a new camera scan);
    // the phone's plain alert always scans again after a camera scan.
    void notFound_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QVariantMap>("alert");
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("scansAgain");
        QTest::newRow("tablet, re-scan")
            << int(BarcodeScan::Tablet)
            << QVariantMap{{"title", "Warning"}, {"message", "Product not found"}, {"cancelText", "Cancel"},
                           {"confirmText", "Re-scan"}}
            << QVariant(true) << true;
        QTest::newRow("tablet, cancel")
            << int(BarcodeScan::Tablet)
            << QVariantMap{{"title", "Warning"}, {"message", "Product not found"}, {"cancelText", "Cancel"},
                           {"confirmText", "Re-scan"}}
            << QVariant(false) << false;
        QTest::newRow("phone")
            << int(BarcodeScan::Phone)
            << QVariantMap{{"title", "Peringatan!"}, {"message", "Produk tidak ditemukan"}, {"confirmText", "Ok"}}
            << QVariant() << true;
    }
    void notFound()
    {
        QFETCH(int, layout);
        QFETCH(QVariantMap, alert);
        QFETCH(QVariant, answer);
        QFETCH(bool, scansAgain);
        Dialogs dialogs;
        BarcodeScan scan;
        scan.setLayout(BarcodeScan::Layout(layout));
        scan.scanCamera();
        QTRY_COMPARE(dialogs.last(), BarcodeScan::scannerPage);
        Navigator::instance().close(QStringLiteral("NOPE"));
        QTRY_COMPARE(dialogs.last(), BarcodeScan::alertPage);
        QCOMPARE(dialogs.props(1), alert);
        if (layout == BarcodeScan::Phone)
            QCOMPARE(cart()->searchController, QStringLiteral("NOPE"));
        Navigator::instance().close(answer);
        if (scansAgain)
            QTRY_COMPARE(dialogs.spy.size(), 3);
        QCOMPARE(dialogs.spy.size(), scansAgain ? 3 : 2);
        QCOMPARE(dialogs.last(), scansAgain ? BarcodeScan::scannerPage : BarcodeScan::alertPage);
    }

    // The phone's direct add: the code in the search field, the quantity sheet, its continue puts
    // the line in the cart.
    void phoneDirectAdd()
    {
        BarcodeScan scan;
        scan.setLayout(BarcodeScan::Phone);
        QSignalSpy sheet(&scan, &BarcodeScan::quantityRequested);
        waitTask(scan.scan(QStringLiteral("C-tea")));
        QCOMPARE(sheet.size(), 1);
        QCOMPARE(cart()->searchController, QStringLiteral("C-tea"));
        QCOMPARE(cart()->selectedVariantProduct.code, QStringLiteral("C-tea"));
        QVERIFY(cart()->items.isEmpty());
        scan.continueDirectAdd(sheet.first().first().toMap());
        QCOMPARE(cart()->items.size(), 1);
    }

    void desktopNotFound()
    {
        Warnings warnings;
        Dialogs dialogs;
        BarcodeScan scan;
        waitTask(scan.scan(QStringLiteral("NOPE")));
        QCOMPARE(warnings.texts, QStringList{QStringLiteral("Product not found")});
        QCOMPARE(dialogs.spy.size(), 0);
    }

    // Tablet camera scans chain: each product added straight reopens the scanner, in barcode
    // mode each product menu closed does; "-1" ends the chain.
    void chainedScans()
    {
        DBProvider::db().settingTransactionSave({QStringLiteral("barcode_transaction"), QStringLiteral("true")});
        Dialogs dialogs;
        BarcodeScan scan;
        scan.setLayout(BarcodeScan::Tablet);
        scan.checkBarcodeCondition();
        QVERIFY(scan.barcodeMode());
        QTRY_COMPARE(dialogs.last(), BarcodeScan::scannerPage);
        QCOMPARE(dialogs.props(0).value("cancelText"), QVariant("Cancel"));
        Navigator::instance().close(QStringLiteral("C-tea"));
        QTRY_COMPARE(dialogs.spy.size(), 2);
        QCOMPARE(cart()->items.size(), 1);
        QCOMPARE(dialogs.last(), BarcodeScan::scannerPage);
        Navigator::instance().close(QStringLiteral("CUP-L"));
        QTRY_COMPARE(dialogs.last(), BarcodeScan::menuPage);
        Navigator::instance().close();
        QTRY_COMPARE(dialogs.spy.size(), 4);
        QCOMPARE(dialogs.last(), BarcodeScan::scannerPage);
        Navigator::instance().close(QStringLiteral("-1"));
        QTRY_COMPARE(Navigator::instance().stackNames().size(), 0);
        QCOMPARE(dialogs.spy.size(), 4);
    }

    // Without a camera barcode mode shows "camera_not_found" at each start; scanner keys still work.
    void noCamera()
    {
        m_camera.setPresent(false);
        DBProvider::db().settingTransactionSave({QStringLiteral("barcode_transaction"), QStringLiteral("true")});
        Dialogs dialogs;
        DesktopGridActions actions;
        actions.loadGrid();
        for (int start = 1; start <= 2; ++start) {
            actions.checkBarcodeCondition();
            QTRY_COMPARE(dialogs.spy.size(), start);
            QCOMPARE(dialogs.last(), BarcodeScan::alertPage);
            QCOMPARE(dialogs.props(start - 1).value("message"), QVariant("Camera not Found"));
            Navigator::instance().close();
        }
        actions.scannerCode(QStringLiteral("TEA"));
        QTRY_COMPARE(cart()->items.size(), 1);
    }

    // The camera's shot decoded: the code drawn, none in a picture without one, "error" when the
    // camera fails.
    void cameraShot_data()
    {
        QTest::addColumn<QByteArray>("shot");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("code");
        QTest::newRow("EAN-13") << ean13Png("4006381333931") << "" << "4006381333931";
        QTest::newRow("no code in it") << QByteArray() << "" << "";
        QTest::newRow("camera failed") << QByteArray() << "busy" << "error";
    }
    void cameraShot()
    {
        QFETCH(QByteArray, shot);
        QFETCH(QString, failure);
        QFETCH(QString, code);
        m_camera.setShot(shot);
        if (!failure.isEmpty())
            m_camera.failNextShot(failure);
        BarcodeScan scan;
        QSignalSpy decoded(&scan, &BarcodeScan::shotDecoded);
        scan.shoot();
        QVERIFY(decoded.wait());
        QCOMPARE(decoded.first().first().toString(), code);
        scan.stopCamera();
        QVERIFY(!m_camera.running());
    }

    // A layout that goes while its shot is taken (the screen turned): the camera's answer reaches
    // nothing that is gone.
    void aShotOutlivesItsLayout()
    {
        m_camera.setShot(ean13Png("4006381333931"));
        auto *scan = new BarcodeScan;
        scan->shoot();
        QSignalSpy captured(&m_camera, &PlatformCamera::captured);
        delete scan;
        QVERIFY(captured.wait());
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestBarcodeScan)
#include "tst_barcodescan.moc"
