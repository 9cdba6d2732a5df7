#include "app/application.h"

#include "core/config.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The window-close guard: only its "exit" button ends the program.
class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void closeGuard()
    {
        QTemporaryDir dir;
        DBProvider::setDatabaseFolder(dir.path());
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        QQmlApplicationEngine engine;
        Application app(&engine);
        app.start();
        QQuickWindow *window = app.load();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->minimumSize().width() >= 600 && window->minimumSize().height() >= 600, true);
        QVERIFY(DBProvider::db().isOpen()); // opened at start and held

        QObject *dialog = window->findChild<QObject *>(QStringLiteral("exitDialog"));
        QVERIFY(dialog);
        QVERIFY(!dialog->property("visible").toBool());

        window->close();
        QVERIFY(window->isVisible());
        QTRY_VERIFY(dialog->property("opened").toBool());

        // A click beside the dialog leaves it open.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(dialog->property("visible").toBool());

        QMetaObject::invokeMethod(dialog, "cancel"); // "stay_on_page"
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(window->isVisible());

        window->close();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QSignalSpy exits(&app, &Application::exitRequested);
        QMetaObject::invokeMethod(dialog, "confirm"); // "exit"
        QCOMPARE(exits.count(), 1);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
