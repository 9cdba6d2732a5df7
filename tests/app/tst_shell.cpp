#include "application.h"

#include "core/config.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// The window-close guard: only its "exit" button ends the program.
class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void closeGuard()
    {
        QQmlApplicationEngine engine;
        Application app(&engine);
        app.start();
        QQuickWindow *window = app.load();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->minimumSize().width() >= 600 && window->minimumSize().height() >= 600, true);

        QObject *dialog = window->findChild<QObject *>(QStringLiteral("exitDialog"));
        QVERIFY(dialog);
        QVERIFY(!dialog->property("visible").toBool());

        window->close();
        QVERIFY(window->isVisible());
        QTRY_VERIFY(dialog->property("opened").toBool());

        // Escape (back) and a click beside the dialog leave it open.
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(dialog->property("visible").toBool());

        auto *stay = window->findChild<QQuickItem *>(QStringLiteral("stayButton"));
        QVERIFY(stay);
        QMetaObject::invokeMethod(stay, "clicked");
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(window->isVisible());

        window->close();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QSignalSpy exits(&app, &Application::exitRequested);
        auto *exitButton = window->findChild<QQuickItem *>(QStringLiteral("exitButton"));
        QVERIFY(exitButton);
        QMetaObject::invokeMethod(exitButton, "clicked");
        QCOMPARE(exits.count(), 1);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
