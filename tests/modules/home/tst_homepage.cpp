#include "homefakes.h"

#include "core/config.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/home/homecontroller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_HomePlugin)

// The screen of "/home" builds offscreen and shows what its controllers hold.
class TestHomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Preferences::setInstanceFile(m_dir.filePath("prefs.ini"));
        Preferences::instance()->setString("company", R"({"slug":"toko.demo","company":{"name":"Toko Maju","slug":"toko.demo"}})");
        Preferences::instance()->setString("outlet", R"({"id":"d1"})");
        ConnectivityController::to()->setConnected(false); // nothing goes out
        Sync::setDownloadSteps({});
        m_dashboards = new FakeDashboards;
        m_dashboards->summary = QJsonObject{{QStringLiteral("status"), QStringLiteral("on_process")}};
        Container::instance().put<DashboardsController>(m_dashboards);
    }

    void bindsToItsControllers()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // What the route registers before its page is built.
        FancyDrawerController::to();
        Container::instance().findOrPut<HomeController>();
        QQmlComponent component(&engine, QUrl("qrc:/qt/qml/NeltoPos/Home/HomePage.qml"));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> page(component.createWithInitialProperties({{"width", 390}, {"height", 844}}));
        QVERIFY(page);
        QCOMPARE(page->property("body").toString(), QStringLiteral("dashboard"));
        QCOMPARE(page->property("showBell").toBool(), false);

        QObject *frame = page->property("drawer").value<QObject *>();
        QVERIFY(frame);
        QObject *drawer = frame->property("menu").value<QObject *>();
        QVERIFY(drawer);
        QTRY_COMPARE(drawer->property("companyName").toString(), QStringLiteral("Toko Maju"));
        const QVariantList entries = drawer->property("entries").toList();
        QCOMPARE(entries.size(), 9);
        QCOMPARE(entries.at(5).toMap().value("title").toString(), Lang::t("close_cashier"));
        QVERIFY(drawer->property("versionLine").toString().startsWith("Version: "));

        m_dashboards->setEmpty(true, true);
        PlatformType::setOsOverride(Os::android);
        page->setProperty("height", 845); // a new size makes the frame read its rules again
        QTRY_COMPARE(page->property("body").toString(), QStringLiteral("portraitChecklist"));
        PlatformType::setOsOverride(std::nullopt);

        // The progress dialog the start opens follows the download's line.
        QQmlComponent dialog(&engine, QUrl(HomeController::progressDialogPage));
        QVERIFY2(dialog.isReady(), qPrintable(dialog.errorString()));
        std::unique_ptr<QObject> shown(dialog.create());
        ConnectivityController *c = ConnectivityController::to();
        c->onChange("typeSync", "Contacts");
        c->onChange("pageSync", 2);
        c->onChange("totalPageSync", 5);
        QTRY_COMPARE(shown->property("progressLine").toString(), QStringLiteral("Syncing Contacts... 2/5"));
        c->clearSync();
    }

private:
    QTemporaryDir m_dir;
    FakeDashboards *m_dashboards = nullptr;
};

QTEST_MAIN(TestHomePage)
#include "tst_homepage.moc"
