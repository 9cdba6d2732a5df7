/*
 * Loads the real onboarding page into a window of a chosen size and works it with synthetic mouse
 * input, checking its pictures, its page movement and the two ways out. Each test gets its own
 * view from show() and reaches into the page by item name. The page talks to the process-wide
 * Navigator, which is reset before each test, while the routes are registered once for the whole
 * run.
 */
#include "quickitems.h"
#include "core/container.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "modules/start/startroutes.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_StartPlugin)

class TestOnboarding : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> show(int width, int height)
    {
        // Set before the source is loaded, so the page's first bindings already see a non-desktop
        // device of this size.
        Device::instance()->setDesktopSystem(false);
        Device::instance()->setWindowSize(width, height);
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(width, height);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/Start/OnboardingPage.qml")));
        // A qrc source loads synchronously, so the status is final here. Callers check the null
        // result with QVERIFY.
        if (view->status() != QQuickView::Ready || !view->rootObject()) {
            qWarning() << view->errors();
            return nullptr;
        }
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        return view;
    }


    static QQuickItem *item(QQuickView &view, const char *name)
    {
        return findItem(qobject_cast<QQuickItem *>(view.rootObject()), QString::fromLatin1(name));
    }

    static void tap(QQuickView &view, QQuickItem *target)
    {
        // Scene coordinates equal window coordinates here. The target is dereferenced unchecked,
        // so it must exist.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }

    static void swipeLeft(QQuickView &view)
    {
        // Ten steps of a twentieth cover about half the width: at 390 the finger goes down at 292,
        // moves 19 at a time and lifts at 102.
        const int y = view.height() / 3;
        QPoint at(view.width() * 3 / 4, y);
        QTest::mousePress(&view, Qt::LeftButton, {}, at);
        for (int i = 0; i < 10; ++i) {
            at.rx() -= view.width() / 20;
            QTest::mouseMove(&view, at, 10);
        }
        QTest::mouseRelease(&view, Qt::LeftButton, {}, at, 10);
    }

private slots:
    void initTestCase()
    {
        Navigator &nav = Navigator::instance();
        registerStartRoutes(nav);
        // A placeholder page is enough, as waysOn() looks only at the route's name and depth.
        for (const char *name : {"/signin", "/get_started"})
            nav.addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/test/page.qml")));
    }

    void init()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // The phone's pictures on a phone, the tablet's elsewhere; the second and third page stretch
    // theirs only upright, the first always shows it whole.
    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("secondPicture");
        QTest::addColumn<int>("secondFill");

        // The numbers are Image.fillMode values: 0 stretches, 1 fits with the aspect kept. The
        // phone on its side (844) is wider than the upright tablet (800), so width alone cannot
        // pick the picture.
        QTest::newRow("phone upright") << QSize(390, 844) << "onboard2.png" << 0;
        QTest::newRow("tablet landscape") << QSize(1280, 800) << "onboard_tablet2.png" << 1;
        QTest::newRow("tablet upright") << QSize(800, 1280) << "onboard_tablet2.png" << 0;
        QTest::newRow("phone landscape") << QSize(844, 390) << "onboard2.png" << 1;
    }

    void pictures()
    {
        QFETCH(QSize, size);
        QFETCH(QString, secondPicture);
        QFETCH(int, secondFill);

        auto view = show(size.width(), size.height());
        QVERIFY(view);
        QQuickItem *first = findItem(item(*view, "page1"), "picture");
        QQuickItem *second = findItem(item(*view, "page2"), "picture");
        QVERIFY(first && second);
        QCOMPARE(second->property("source").toUrl().fileName(), secondPicture);
        QCOMPARE(second->property("fillMode").toInt(), secondFill);
        QCOMPARE(first->property("fillMode").toInt(), 1);
        QCOMPARE(second->property("status").toInt(), 1); // Image.Ready: the picture is in the resources
    }

    void swipingAndDots()
    {
        auto view = show(390, 844);
        QVERIFY(view);
        QObject *root = view->rootObject();
        // A tap while the pages still move only stops them.
        QObject *list = item(*view, "pages")->property("contentItem").value<QObject *>();
        swipeLeft(*view);
        QTRY_COMPARE(root->property("currentPage").toInt(), 1);
        // The page number may change while the list still glides, so both are awaited before the
        // next tap.
        QTRY_VERIFY(!list->property("moving").toBool());
        // Dots count from 1 and pages from 0, so dot3 leads to page 2.
        tap(*view, item(*view, "dot3"));
        QTRY_COMPARE(root->property("currentPage").toInt(), 2);
        QTRY_VERIFY(!list->property("moving").toBool());
        // Already on the last page, so this swipe must change nothing.
        swipeLeft(*view);
        QTRY_VERIFY(!list->property("moving").toBool());
        QCOMPARE(root->property("currentPage").toInt(), 2);
        tap(*view, item(*view, "dot1"));
        QTRY_COMPARE(root->property("currentPage").toInt(), 0);
    }

    // Each way on opens over the onboarding; going back shows it on the page it showed.
    void waysOn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("route");
        QTest::newRow("get started") << "getStarted" << "/get_started";
        QTest::newRow("sign in") << "signinLink" << "/signin";
    }

    void waysOn()
    {
        QFETCH(QString, control);
        QFETCH(QString, route);

        Navigator &nav = Navigator::instance();
        // Leaves one entry on the stack, so a depth of 2 later proves the new route was pushed and
        // did not replace the onboarding.
        nav.replace("/onboarding");
        auto view = show(390, 844);
        QVERIFY(view);
        QObject *root = view->rootObject();
        // Any page but the initial 0 would do; a page that started over would then be noticed.
        root->setProperty("currentPage", 1);
        tap(*view, item(*view, control.toLatin1().constData()));
        QCOMPARE(nav.currentName(), route);
        QCOMPARE(nav.depth(), 2);
        nav.close();
        QCOMPARE(nav.currentName(), QStringLiteral("/onboarding"));
        QCOMPARE(root->property("currentPage").toInt(), 1);
    }
};

QTEST_MAIN(TestOnboarding)
#include "tst_onboarding.moc"
