// The inbox controller and its two screens, against the stand-in notification service.
#include "quickitems.h"
#include "notificationoffice.h"
#include "wait.h"

#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/notifications/controllers/notificationscontroller.h"
#include "modules/notifications/notificationroutes.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_NotificationsPlugin)

namespace {
const QUrl kInboxPage(QStringLiteral("qrc:/qt/qml/NeltoPos/Notifications/NotificationView.qml"));
const QUrl kDetailPage(QStringLiteral("qrc:/qt/qml/NeltoPos/Notifications/NotificationDetail.qml"));

// A missing item gives an invalid colour, so a comparison fails or is tried again instead of
// crashing on null.
QColor colorOf(QQuickItem *item)
{
    return item ? item->property("color").value<QColor>() : QColor();
}
} // namespace

class TestNotificationInbox : public QObject
{
    Q_OBJECT

    SignedInOffice m_office;
    // The push service is handed this object's address, so it has to outlive its registration,
    // which cleanup ends.
    FakePushService m_push;

    // Nothing is created here: the controller is whatever the container holds once the route is
    // open.
    NotificationsController *openInbox()
    {
        Navigator::instance().go(QStringLiteral("/notification"));
        return Container::instance().find<NotificationsController>();
    }

    // The caller owns the view, and items found in it die with it. A width above 800 counts as
    // desktop: 1280 does, the default 390 does not.
    std::unique_ptr<QQuickView> show(const QUrl &page, QSize size = {390, 844})
    {
        // The device is set before the page loads, so its first layout already sees the right size
        // and kind.
        Device::instance()->setDesktopSystem(size.width() > 800);
        Device::instance()->setWindowSize(size.width(), size.height());
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(size);
        view->setSource(page);
        // A page that fails to load is only logged here; callers that need the root check it
        // themselves.
        if (view->status() != QQuickView::Ready)
            qWarning() << view->errors();
        Device::instance()->attach(view.get());
        view->show();
        return view;
    }

private slots:
    void initTestCase()
    {
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerNotificationRoutes(Navigator::instance());
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }

    void init()
    {
        Navigator::instance().reset();
        // Assigning in place drops what the last test left in the fake but keeps its address.
        m_push = FakePushService();
        QVERIFY(startNotificationOffice(m_office, m_push));
        Preferences::instance()->setString(QStringLiteral("player_id"), QStringLiteral("seed-player"));
        // Gives the inbox a page beneath it, so that closing the inbox has somewhere to return to.
        Navigator::instance().go(QStringLiteral("/home"));
    }

    void cleanup()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        PushService::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
    }

    void routesShareOneController()
    {
        NotificationsController *inbox = openInbox();
        QVERIFY(inbox);
        Navigator::instance().go(QStringLiteral("/notification_detail"));
        QCOMPARE(Container::instance().find<NotificationsController>(), inbox);
        // The first close leaves the detail, the second the inbox. The controller may go in a
        // later turn of the event loop, hence the retrying compare.
        Navigator::instance().close();
        Navigator::instance().close();
        QTRY_COMPARE(Container::instance().find<NotificationsController>(), nullptr);
    }

    void getNotif()
    {
        NotificationsController *c = openInbox();
        // The task starts running when called, so loading is already true before anything waits on
        // it.
        QCoro::Task<> read = c->getNotif();
        QVERIFY(c->loading());
        QVERIFY(!c->hasInbox());
        waitTask(std::move(read));
        QVERIFY(!c->loading());
        QCOMPARE(c->inbox()->messages.size(), 2);
        QCOMPARE(c->messageRows().first().toMap().value("sentOn").toString().endsWith(u" WIB"), true);

        // The next read fails with status 500. The failure must reach the caller as an exception,
        // end the loading state and drop the inbox read before.
        m_office->addFault("GET", ".*/show-messages-by-email",
                           Fault{.status = 500, .body = R"({"error":{"code":500,"message":"Inbox busy"}})"});
        QVERIFY_THROWS_EXCEPTION(FailureMessage, waitTask(c->getNotif()));
        QVERIFY(!c->loading());
        QVERIFY(!c->hasInbox());
    }

    // Opening a message marks it read, shows it, and the inbox read after the detail closes shows it read.
    void openMessageReadsTheInboxAgain()
    {
        NotificationsController *c = openInbox();
        waitTask(c->getNotif());
        // A copy, since the inbox it comes from is read again before the test ends.
        const Messages first = c->inbox()->messages.first();
        QVERIFY(first.isUnread());
        // Forgets the requests made so far, so the count of one below covers only the opening.
        m_office->clearRequests();

        // This task stays unfinished while the detail is open, so it is kept and waited for only
        // after the close.
        QCoro::Task<> opening = c->redirectToDetailNotification(first);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/notification_detail"));
        QCOMPARE(c->selectedMessage().title, first.title);
        QTRY_COMPARE(m_office->requests().size(), 1);
        QCOMPARE(m_office->requests().first().path, QStringLiteral("/notification-service/update-read-messages/"));
        // Leaves time for an early second read to show itself; the message would then no longer be
        // unread.
        QTest::qWait(20);
        QVERIFY(c->inbox()->messages.first().isUnread()); // not read again while the detail is open

        Navigator::instance().close();
        waitTask(std::move(opening));
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/notification"));
        QVERIFY(!c->inbox()->messages.first().isUnread());
    }

    void inboxScreen()
    {
        openInbox();
        auto view = show(kInboxPage);
        QQuickItem *root = view->rootObject();
        QVERIFY(root);
        // Once the second row exists the first is fetched without waiting.
        QTRY_VERIFY(findItem(root, "notificationRow1"));
        QQuickItem *unread = findItem(root, "notificationRow0");
        QQuickItem *read = findItem(root, "notificationRow1");
        QCOMPARE(colorOf(unread), QColor("#C5E2F4"));
        QVERIFY(findItem(unread, "unreadDot")->isVisible());
        QCOMPARE(colorOf(read), QColor(Qt::white));
        QVERIFY(!findItem(read, "unreadDot")->isVisible());
        QQuickItem *empty = findItem(root, "emptyState");
        // The empty state may be absent or merely hidden; both are fine.
        QVERIFY(!empty || !empty->isVisible());

        // A tap opens the detail; back in the inbox the message shows as read.
        const QPointF centre = unread->mapToScene(QPointF(unread->width() / 2, unread->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
        QTRY_COMPARE(Navigator::instance().currentName(), QStringLiteral("/notification_detail"));
        // The read mark is not waited for; a person reads longer than the service takes to store it.
        QTRY_VERIFY(std::any_of(m_office->requests().cbegin(), m_office->requests().cend(), [](const LoggedRequest &r) {
            // The logged 200 shows that the mark was answered before the detail closes and the
            // inbox is read again.
            return r.path.endsWith(u"/update-read-messages/") && r.status == 200;
        }));
        Navigator::instance().close();
        // The row is looked up afresh on each try, because the new read may replace the items
        // found earlier.
        QTRY_COMPARE(colorOf(findItem(root, "notificationRow0")), QColor(Qt::white));
        QVERIFY(!findItem(findItem(root, "notificationRow0"), "unreadDot")->isVisible());
    }

    void inboxWithoutMessagesShowsTheEmptyState()
    {
        // Replaces the list reply with a total of 0 and no messages at all.
        m_office->route("GET", "/notification-service/show-messages-by-email",
                        [](const Request &) { return Reply::json(QJsonObject{{"total_message", 0}}); },
                        RouteOptions{.needsSlug = false});
        openInbox();
        auto view = show(kInboxPage);
        // The first lookup guards the second, as the item may not exist yet while this is retried.
        QTRY_VERIFY(findItem(view->rootObject(), "emptyState") && findItem(view->rootObject(), "emptyState")->isVisible());
        QVERIFY(!findItem(view->rootObject(), "notificationRow0"));
    }

    void detailScreen_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("picture");
        QTest::newRow("without images") << 0 << false;
        QTest::newRow("with images") << 1 << true;
    }

    void detailScreen()
    {
        QFETCH(int, message);
        NotificationsController *c = openInbox();
        waitTask(c->getNotif());
        // Chooses the message without leaving the inbox route. It comes before show, because the
        // title is compared without waiting.
        c->sendNotificationDetail(c->inbox()->messages.at(message));
        auto view = show(kDetailPage);
        QQuickItem *root = view->rootObject();
        QVERIFY(root);
        QCOMPARE(findItem(root, "detailTitle")->property("text").toString(), c->inbox()->messages.at(message).title);
        // Compares with the "picture" column: message 0 must hide the image, message 1 must show
        // it.
        QTEST(findItem(root, "detailImage")->isVisible(), "picture");
    }

    // Pictures for the docs when POS_SHOT_DIR names a folder.
    void shots()
    {
        const QString dir = qEnvironmentVariable("POS_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("POS_SHOT_DIR not set");
        NotificationsController *c = openInbox();
        waitTask(c->getNotif());
        c->sendNotificationDetail(c->inbox()->messages.at(1));
        // Three sizes and two pages give six files, such as notification-inbox-390x844.png.
        for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(390, 844)}) {
            const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
            for (const auto &[page, name] : {std::pair{kInboxPage, "notification-inbox-"},
                                             std::pair{kDetailPage, "notification-detail-"}}) {
                auto view = show(page, size);
                // Gives the page time to settle before it is grabbed.
                QTest::qWait(300);
                QVERIFY(view->grabWindow().save(QDir(dir).filePath(QLatin1String(name) + suffix)));
            }
        }
    }
};

QTEST_MAIN(TestNotificationInbox)
#include "tst_notificationinbox.moc"
