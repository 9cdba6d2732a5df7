// The settings menu's state: its eight entries, where an opening came from, what a desktop opened
// from the app bar leaves out, and where a tap leads.
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/settings/controllers/settingcontroller.h"
#include "ui/navigation/navigator.h"

#include <QTemporaryDir>
#include <QTest>

// Checks the settings menu's controller directly, without any QML, by reading its state and the
// navigator's current route. init() gives each test, and each data row, empty navigation, a reset
// container, a new preferences file and English texts, then starts from /home. The tests create
// their own controller, feed it an opening through initState() or a tap through selectedItems(),
// and compare the outcome. Entries are identified by their position in the full list, so a change
// in that order affects nearly all the tests here.
class TestSettingController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_run = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char *name : {"/home", "/setting", "/user_information", "/setting_company_name", "/printer",
                                 "/setting_transaction", "/setting_cashier", "/management_user", "/outlets",
                                 "/setting_language"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
    }

    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)));
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator::instance().go(QStringLiteral("/home"));
    }

    void cleanup()
    {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator::instance().reset();
        Container::instance().reset();
    }

    void eightEntriesInOrder()
    {
        SettingController c;
        QStringList keys, paths;
        for (const SettingItem &item : c.items()) {
            keys << item.key;
            paths << item.path;
        }
        QCOMPARE(keys, (QStringList{"user_information", "company_profile", "printer", "transaction", "cash_management",
                                    "user_management", "outlet", "language"}));
        QCOMPARE(paths, (QStringList{"/user_information", "/setting_company_name", "/printer", "/setting_transaction",
                                     "/setting_cashier", "/management_user", "/outlets", "/setting_language"}));
        QCOMPARE(c.items().at(0).showSubtitle, true);
        QCOMPARE(c.items().at(1).showSubtitle, true);
        QCOMPARE(c.items().at(2).showSubtitle, false);
        QCOMPARE(c.items().at(2).title, QStringLiteral("Printer"));
        QCOMPARE(c.items().at(5).name, QStringLiteral("User Management"));
        QCOMPARE(c.selectedIndex(), 0);
    }

    // Each opening says where it came from; portrait selects nothing.
    void openings_data()
    {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<bool>("fromAppBar");
        QTest::addColumn<int>("selected");
        QTest::newRow("drawer, landscape") << QVariant() << false << false << 0;
        QTest::newRow("drawer, portrait") << QVariant() << true << false << -1;
        QTest::newRow("app bar") << QVariant(QVariantMap{{"isFromAppBar", true}}) << false << true << 0;
        QTest::newRow("app bar said no") << QVariant(QVariantMap{{"isFromAppBar", false}}) << false << false << 0;
    }
    void openings()
    {
        QFETCH(QVariant, arguments);
        QFETCH(bool, portrait);
        QFETCH(bool, fromAppBar);
        QFETCH(int, selected);
        SettingController c;
        // An earlier opening from the app bar does not carry over.
        c.initState(QVariantMap{{"isFromAppBar", true}}, false);
        c.initState(arguments, portrait);
        QCOMPARE(c.isFromAppBar(), fromAppBar);
        QCOMPARE(c.selectedIndex(), selected);
    }

    void secondLinesFromTheOpenedCompany()
    {
        SettingController c;
        c.initState({}, false);
        QCOMPARE(c.email(), QString());
        QCOMPARE(c.companyName(), QString());
        Preferences::instance()->setString("company", R"({"email":"owner@toko.test","company":{"name":"Toko Maju"}})");
        c.initState({}, false);
        QCOMPARE(c.email(), QStringLiteral("owner@toko.test"));
        QCOMPARE(c.companyName(), QStringLiteral("Toko Maju"));
    }

    // A desktop opened from the app bar leaves three entries out, whatever the language; the full
    // list keeps its eight entries and their positions.
    void shownEntries_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fromAppBar");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QVariantList>("shown");
        const QVariantList all{0, 1, 2, 3, 4, 5, 6, 7};
        const QVariantList appBar{0, 2, 3, 6, 7};
        QTest::newRow("drawer, desktop") << "en" << false << true << all;
        QTest::newRow("app bar, tablet") << "en" << true << false << all;
        QTest::newRow("app bar, desktop") << "en" << true << true << appBar;
        QTest::newRow("app bar, desktop, Indonesian") << "id" << true << true << appBar;
    }
    void shownEntries()
    {
        QFETCH(QString, language);
        QFETCH(bool, fromAppBar);
        QFETCH(bool, desktop);
        QFETCH(QVariantList, shown);
        Lang::instance()->setLanguage(language);
        SettingController c;
        c.initState(QVariantMap{{"isFromAppBar", fromAppBar}}, false);
        QCOMPARE(c.shownPositions(desktop), shown);
        QCOMPARE(c.items().size(), 8);
        // Back from the app bar, the drawer's screen has all eight again.
        c.initState({}, false);
        QCOMPARE(c.shownPositions(desktop).size(), 8);
    }

    void tapsOpenTheEntrysRoute_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("transaction (the dashboard's jump)") << 3 << "/setting_transaction" << QVariant();
        QTest::newRow("printer") << 2 << "/printer" << QVariant();
        QTest::newRow("company") << 1 << "/setting_company_name" << QVariant();
        QTest::newRow("outlet") << 6 << "/outlets" << QVariant(true);
    }
    void tapsOpenTheEntrysRoute()
    {
        QFETCH(int, index);
        QFETCH(QString, route);
        QFETCH(QVariant, argument);
        OutletsController::to().setKeepMarks(false);
        SettingController c;
        c.selectedItems(index, true);
        QCOMPARE(c.selectedIndex(), index);
        QCOMPARE(Navigator::instance().currentName(), route);
        QCOMPARE(Navigator::instance().currentArgument(), argument);
        QCOMPARE(OutletsController::to().keepMarks(), route == u"/outlets");
    }

    // In the two panes a tap only changes the right pane: the screen is not opened again.
    void paneTapStaysOnTheScreen()
    {
        SettingController c;
        c.selectedItems(2, false);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/setting"));
        const int depth = Navigator::instance().stackNames().size();
        c.selectedItems(5, false);
        QCOMPARE(c.selectedIndex(), 5);
        QCOMPARE(Navigator::instance().stackNames().size(), depth);
    }
};

QTEST_GUILESS_MAIN(TestSettingController)
#include "tst_settingcontroller.moc"
