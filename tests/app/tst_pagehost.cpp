#include "app/application.h"

#include "core/container.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include "wait.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

// The window's StackView and popups follow the navigator.
class TestPageHost : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QQmlApplicationEngine *m_engine = nullptr;
    Application *m_app = nullptr;
    QQuickWindow *m_window = nullptr;

    QQuickItem *stack() const { return m_window->findChild<QQuickItem *>(QStringLiteral("pageStack")); }
    int depth() const { return stack()->property("depth").toInt(); }
    QString shown() const
    {
        auto *item = stack()->property("currentItem").value<QQuickItem *>();
        return item ? item->objectName() : QString();
    }
    QObject *dialog() const { return m_window->findChild<QObject *>(QStringLiteral("testDialog")); }

private slots:
    void initTestCase()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Navigator &nav = Navigator::instance();
        const QUrl page = QUrl::fromLocalFile(QFINDTESTDATA("pages/Page.qml"));
        for (const char *name : {"/home", "/order", "/products"})
            nav.addRoute(QString::fromLatin1(name), page);
        nav.addRoute(QStringLiteral("/broken"), QUrl::fromLocalFile(QFINDTESTDATA("pages/Broken.qml")));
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
    }

    // The first page is always "/splash", in the window titled "NeltoVEMO".
    void firstPage()
    {
        QCOMPARE(m_window->title(), QStringLiteral("NeltoVEMO"));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/splash"));
        QTRY_COMPARE(depth(), 1);
    }

    void pagesFollowTheStack()
    {
        Navigator &nav = Navigator::instance();
        nav.go("/home");
        QTRY_COMPARE(shown(), QStringLiteral("page:/home"));
        QCOMPARE(depth(), 2);
        nav.go("/order");
        QTRY_COMPARE(shown(), QStringLiteral("page:/order"));
        nav.close();
        QTRY_COMPARE(shown(), QStringLiteral("page:/home"));
        QCOMPARE(depth(), 2);
        nav.replace("/products");
        QTRY_COMPARE(shown(), QStringLiteral("page:/products"));
        QCOMPARE(depth(), 2);
        nav.go("/order");
        QTRY_COMPARE(depth(), 3);
        nav.clearAndPush("/home", {}, [](const QString &n) { return n == "/splash"; });
        QTRY_COMPARE(shown(), QStringLiteral("page:/home"));
        QTRY_COMPARE(depth(), 2);
        nav.clearAndPush("/order");
        QTRY_COMPARE(shown(), QStringLiteral("page:/order"));
        QTRY_COMPARE(depth(), 1);
    }

    void dialogsArePopups_data()
    {
        QTest::addColumn<bool>("byTheUser"); // closed by Escape rather than by its button
        QTest::addColumn<QVariant>("result");
        QTest::newRow("answered") << false << QVariant("yes");
        QTest::newRow("dismissed") << true << QVariant();
    }

    void dialogsArePopups()
    {
        QFETCH(bool, byTheUser);
        QFETCH(QVariant, result);
        Navigator &nav = Navigator::instance();
        const int pages = depth();
        auto asked = nav.showDialog(QUrl::fromLocalFile(QFINDTESTDATA("pages/Dialog.qml")),
                                    {{"question", "Close the shift?"}});
        QTRY_VERIFY(dialog() && dialog()->property("opened").toBool());
        QCOMPARE(dialog()->property("question").toString(), QStringLiteral("Close the shift?"));
        QCOMPARE(depth(), pages); // over the page, not in the stack of pages
        if (byTheUser)
            QMetaObject::invokeMethod(dialog(), "close");
        else
            QMetaObject::invokeMethod(dialog(), "answer", Q_ARG(QVariant, QVariant("yes")));
        QCOMPARE(waitTask(std::move(asked)), result);
        QTRY_VERIFY(!dialog());
        QCOMPARE(Navigator::instance().depth(), pages);
        QCOMPARE(depth(), pages);
    }

    // The kit's question shown through the navigator answers with its buttons.
    void questionsAnswerWithTheirButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QVariant>("result");
        QTest::newRow("confirm") << "confirm" << QVariant(true);
        QTest::newRow("cancel") << "cancel" << QVariant(false);
    }

    void questionsAnswerWithTheirButtons()
    {
        QFETCH(QString, button);
        QFETCH(QVariant, result);
        Navigator &nav = Navigator::instance();
        const int routes = nav.depth();
        auto asked = nav.showDialog(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml")),
                                    {{"objectName", "question"}, {"title", "Leave?"}, {"cancelText", "Stay"},
                                     {"confirmText", "Leave"}});
        QObject *question = nullptr;
        QTRY_VERIFY((question = m_window->findChild<QObject *>(QStringLiteral("question")))
                    && question->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(question, qPrintable(button)));
        QCOMPARE(waitTask(std::move(asked)), result);
        QCOMPARE(nav.depth(), routes);
        QTRY_VERIFY(!m_window->findChild<QObject *>(QStringLiteral("question")));
    }

    // A question that closes itself and opens a page keeps that page: its own answer came first.
    void questionOpeningAPage()
    {
        Navigator &nav = Navigator::instance();
        nav.clearAndPush("/home");
        QTRY_COMPARE(shown(), QStringLiteral("page:/home"));
        nav.goDialog(QUrl::fromLocalFile(QFINDTESTDATA("pages/QuestionThatNavigates.qml")));
        QObject *question = nullptr;
        QTRY_VERIFY((question = m_window->findChild<QObject *>(QStringLiteral("navigatingQuestion")))
                    && question->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(question, "confirm"));
        QTRY_COMPARE(shown(), QStringLiteral("page:/products"));
        QCOMPARE(nav.currentName(), QStringLiteral("/products"));
        QTest::qWait(400); // past the transition: nothing closes it afterwards
        QCOMPARE(nav.currentName(), QStringLiteral("/products"));
        QCOMPARE(nav.stackNames(), QStringList({"/home", "/products"}));
        nav.close();
        QTRY_COMPARE(shown(), QStringLiteral("page:/home"));
    }

    // A page pushed over a dialog covers it until the page closes.
    void pageOverADialog()
    {
        Navigator &nav = Navigator::instance();
        const int pages = depth();
        nav.goDialog(QUrl::fromLocalFile(QFINDTESTDATA("pages/Dialog.qml")));
        QTRY_VERIFY(dialog() && dialog()->property("opened").toBool());
        nav.go("/products");
        QTRY_COMPARE(shown(), QStringLiteral("page:/products"));
        QTRY_VERIFY(!dialog()->property("visible").toBool());
        QCOMPARE(nav.depth(), pages + 2);
        nav.close();
        QTRY_VERIFY(dialog()->property("opened").toBool());
        QCOMPARE(nav.depth(), pages + 1);
        nav.close();
        QTRY_VERIFY(!dialog());
        QCOMPARE(depth(), pages);
    }

    // A page that cannot be built leaves the screen as it was; its caller gets an empty result.
    void brokenPage()
    {
        Navigator &nav = Navigator::instance();
        const QString before = shown();
        const int pages = depth();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be built"));
        auto task = nav.push("/broken", {}, true);
        QCOMPARE(waitTask(std::move(task)), QVariant());
        QCOMPARE(nav.depth(), pages);
        QCOMPARE(depth(), pages);
        QCOMPARE(shown(), before);
    }
};

QTEST_MAIN(TestPageHost)
#include "tst_pagehost.moc"
