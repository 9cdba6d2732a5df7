// The product menu's side sheet in the running shell: the window opens it as a dialog even though
// the sheet has a cancel() function of its own (the shell answers only signals of that name).
#include "app/application.h"

#include "core/clock.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

class TestShellMenuSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ManualClock m_clock; // the splash never moves on
    QQmlApplicationEngine *m_engine = nullptr;
    Application *m_app = nullptr;
    QQuickWindow *m_window = nullptr;

private slots:
    void initTestCase()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Clock::setInstance(&m_clock);
        m_engine = new QQmlApplicationEngine;
        m_app = new Application(m_engine);
        m_app->start();
        m_window = m_app->load();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanupTestCase()
    {
        delete m_engine;
        delete m_app;
        Clock::setInstance(nullptr);
    }

    void theSideSheetOpens()
    {
        const QJsonObject item{{"id", "i1"}, {"name", "Americano Regular"}, {"unit_price", 20000}};
        const QJsonObject entry{{"id", "e1"}, {"name", "Americano"}, {"products", QJsonArray{item, item}}};
        Navigator::instance().goDialog(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Order/ShowMenuProductLandscape.qml")),
                                       {{QStringLiteral("product"), entry.toVariantMap()}});
        QObject *sheet = nullptr;
        QTRY_VERIFY((sheet = m_window->findChild<QObject *>(QStringLiteral("showMenuProductLandscape")))
                    && sheet->property("opened").toBool());
        QMetaObject::invokeMethod(sheet, "close");
        QTRY_COMPARE(Navigator::instance().depth(), 1);
    }
};

QTEST_MAIN(TestShellMenuSheet)
#include "tst_shellmenusheet.moc"
