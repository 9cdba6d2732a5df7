// Opening the transaction screen asks for the cashier sheet only when cash management is on and
// no cashier shift is open.
#include "countingdrawer.h"
#include "modules/sales-invoice/screens/transactionscreen.h"

#include "core/preferences.h"
#include "ui/helpers/drawerhost.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks two decisions of TransactionScreen with data rows: whether opening the screen calls for
// the cashier sheet, and what the sheet for an order line offers in each kitchen state. For the
// first, a row stores its settings in Preferences, asks the static needsCashierSheet, and then
// runs checkOpenCashier on a real screen, whose effect is counted by the drawer that DrawerHost's
// factory supplies. cleanup removes both settings and zeroes the counter after each row, which
// later rows depend on because an absent setting is itself a case. The line sheet checks work on
// plain maps passed to static methods and need none of that state.
class TestTransactionCashier : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // One drawer serves all rows and is handed out by address, so the factory is cleared in
    // cleanupTestCase before this object goes away.
    CountingDrawer m_drawer;

private slots:
    void initTestCase()
    {
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DrawerHost::setFactory([this] { return &m_drawer; });
    }
    void cleanupTestCase() { DrawerHost::setFactory({}); }
    void cleanup()
    {
        // Removed and not set to false, because the rows with a missing setting need the key to be
        // absent.
        Preferences::instance()->remove(QStringLiteral("setOpeningAndClosingBalance"));
        Preferences::instance()->remove(QStringLiteral("cashierManagement"));
        m_drawer.cashierSheets = 0;
    }

    // cash: "" leaves the setting unstored; shift: "-" leaves no shift stored.
    void opensCashierSheet_data()
    {
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<bool>("opens");
        QTest::newRow("off, shift finished") << "false" << R"({"status":"finished"})" << false;
        QTest::newRow("off, no shift stored") << "false" << "-" << false;
        QTest::newRow("off, empty status") << "false" << R"({"status":""})" << false;
        // A missing setting counts as off, so the finished shift does not bring up the sheet.
        QTest::newRow("setting missing, shift finished") << "" << R"({"status":"finished"})" << false;
        QTest::newRow("setting missing, no shift") << "" << "-" << false;
        QTest::newRow("on, shift finished") << "true" << R"({"status":"finished"})" << true;
        QTest::newRow("on, empty status") << "true" << R"({"status":""})" << true;
        QTest::newRow("on, shift without status") << "true" << R"({"id":"s1"})" << true;
        QTest::newRow("on, no shift stored") << "true" << "-" << true;
        // Text that is not JSON is treated like having no shift: the sheet opens. Among the rows
        // with the setting on, only status "on_process" keeps it closed.
        QTest::newRow("on, unreadable shift") << "true" << "not json" << true;
        QTest::newRow("on, shift in process") << "true" << R"({"status":"on_process"})" << false;
    }
    void opensCashierSheet()
    {
        QFETCH(QString, cash);
        QFETCH(QString, shift);
        QFETCH(bool, opens);
        // The marker values of the row store nothing at all, so the code under test meets a truly
        // absent key and not an empty one.
        if (!cash.isEmpty())
            Preferences::instance()->setBool(QStringLiteral("setOpeningAndClosingBalance"), cash == u"true");
        if (shift != u"-")
            Preferences::instance()->setString(QStringLiteral("cashierManagement"), shift);

        QCOMPARE(TransactionScreen::needsCashierSheet(), opens);
        TransactionScreen screen;
        screen.checkOpenCashier();
        // The decision and its effect on the screen must agree, and a count of 1 also rules out
        // the sheet being opened twice.
        QCOMPARE(m_drawer.cashierSheets, opens ? 1 : 0);
    }

    // The line sheet's advance and cancel per kitchen state, in both editions' cancel wording.
    void lineSheet_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("advance");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("cancels");
        // The first three rows form a chain in which each next state is the state of the following
        // row: open, on_process, awaiting_reserved, finished. Cancelling is offered only in the
        // first two.
        QTest::newRow("open") << "open" << true << "Proses" << "on_process" << true;
        QTest::newRow("on_process") << "on_process" << true << "Siap Sajikan" << "awaiting_reserved" << true;
        QTest::newRow("awaiting_reserved") << "awaiting_reserved" << true << "Disajikan" << "finished" << false;
        // A finished or canceled line opens no sheet and has no next state, but the map is still
        // built and its advance text falls back to "Proses".
        QTest::newRow("finished") << "finished" << false << "Proses" << "" << false;
        QTest::newRow("canceled") << "canceled" << false << "Proses" << "" << false;
    }
    void lineSheet()
    {
        QFETCH(QString, state);
        QFETCH(bool, opens);
        QFETCH(QString, advance);
        QFETCH(QString, next);
        QFETCH(bool, cancels);
        QCOMPARE(TransactionScreen::opensLineSheet(state), opens);
        const QVariantMap parent{{"product", QVariantMap{{"name", "Tea"}}}, {"quantity", 2}};
        const QVariantList addOns{QVariantMap{{"product", QVariantMap{{"name", "Ice"}}}},
                                  QVariantMap{{"product", QVariantMap{{"name", "Sugar"}}}}};
        // The line itself supplies only the status. The title comes from the parent, where name
        // "Tea" and quantity 2 give "Tea (2 Item)", and the add-on names are joined with commas.
        const QVariantMap sheet = TransactionScreen::lineSheet(QVariantMap{{"status", state}}, parent, addOns);
        QCOMPARE(sheet.value("title").toString(), QStringLiteral("Tea (2 Item)"));
        QCOMPARE(sheet.value("addOns").toString(), QStringLiteral("Add On : Ice, Sugar"));
        QCOMPARE(sheet.value("advanceText").toString(), advance);
        QCOMPARE(sheet.value("nextState").toString(), next);
        // Only the presence of a cancel text is compared, not its wording.
        QCOMPARE(!sheet.value("cancelText").toString().isEmpty(), cancels);
    }
};

QTEST_GUILESS_MAIN(TestTransactionCashier)
#include "tst_transactioncashier.moc"
