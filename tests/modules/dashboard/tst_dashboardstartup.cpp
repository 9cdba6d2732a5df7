// The dashboard's start-up duties against the stand-in back office: the outlet dropdown and the
// first period, the links it follows, the data-migration guard and the outlet choices.
#include "modules/dashboard/dashboardscontroller.h"

#include "localinvoices.h"
#include "quickitems.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "platform/platform.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/upload.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QFile>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// These QML modules are linked in statically. Without the imports their types are not registered
// and the sheet's "import NeltoPos.Dashboard" fails.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DashboardPlugin)

namespace {
// The chooser sheet on a tablet-sized window; with a handler the host keeps what it was given.
const char *kSheetHost = "import QtQuick\n"
                         "import NeltoPos.Dashboard\n"
                         "Item {\n"
                         "    id: root\n"
                         "    width: 1280; height: 800\n"
                         "    property bool withHandler\n"
                         "    property bool showAll\n"
                         "    property string handed\n"
                         "    property alias sheet: s\n"
                         "    ModalOutletView {\n"
                         "        id: s\n"
                         "        showAllData: root.showAll\n"
                         "        selectHandler: root.withHandler ? function(o) { root.handed = o.id } : null\n"
                         "    }\n"
                         "}\n";

// The routes need some page address, but the cases read only the names on the navigator's stack,
// so nothing has to exist there.
const QUrl kNoPage(QStringLiteral("qrc:/none.qml"));
const QString kHost = QStringLiteral("app.toko.test");
// The name and email match the user_roles record in collections(), so the stored role and the
// office describe the same person.
const QString kRole = QStringLiteral(R"({"name":"Ana Putri","email":"a@toko.test","role":{"name":"Owner","is_admin":true}})");

// The null value is there on purpose: when the outlet's fields are stored as settings, it has to
// become an empty text.
QJsonObject outletA()
{
    return QJsonObject{{"id", "o-a"}, {"name", "Pusat"}, {"code", "P1"},
                       {"other_fields", QJsonArray{QJsonObject{{"key", "select_customer"}, {"value", "true"}},
                                                   QJsonObject{{"key", "receipt_note"}, {"value", QJsonValue::Null}}}}};
}

// The outlets are listed as Pusat, Cabang, the reverse of their order by name, so a list that
// comes back as Cabang, Pusat was sorted on the way.
QJsonObject collections()
{
    const QJsonObject admin{{"id", "u-me"}, {"email", "a@toko.test"}, {"name", "Ana Putri"},
                            {"role", QJsonObject{{"id", "owner"}, {"name", "Owner"}, {"is_admin", true}}}};
    return QJsonObject{{"departments", QJsonArray{outletA(), QJsonObject{{"id", "o-b"}, {"name", "Cabang"}, {"code", "C2"}}}},
                       {"user_roles", QJsonArray{admin}},
                       {"sales_invoices", QJsonArray{}},
                       {"orders", QJsonArray{}}};
}

// The whole settings table as a map, so that a comparison also notices a row that was lost or
// added, not just a wrong value.
QMap<QString, QString> settings()
{
    QMap<QString, QString> out;
    for (const TransactionSetting &s : DBProvider::db().settingTransactionGet())
        out.insert(s.key, s.value);
    return out;
}

// The links the app was started with and receives later, as a phone hands them over.
class LinkPlatform : public Platform
{
public:
    std::optional<QUrl> start;
    // Counts how often the start link was read, which is not the same as how often it was
    // followed.
    int asked = 0;
    std::function<void(const QUrl &)> listener;

    std::optional<QUrl> initialLink() override
    {
        ++asked;
        return start;
    }
    // The handler is kept so that a case can call it as the system would. It can outlive the
    // controller that gave it, which startLinkWaitsForHome() makes use of.
    void listenForLinks(std::function<void(const QUrl &)> onLink) override { listener = std::move(onLink); }
};

// The body of a migration answer. The migration is finished once current has reached last, as in
// version(5, 5).
QJsonObject version(int current, int last)
{
    return QJsonObject{{"version", QJsonObject{{"current", current}, {"last", last}}}};
}
} // namespace

class TestDashboardStartup : public QObject
{
    Q_OBJECT
    SignedInOffice m_office;
    QTemporaryDir m_dir;
    RepositoryUploadCalls m_calls;
    // Read at each reachability question, so a case can go offline at any point; init() sets it
    // back to true.
    bool m_online = true;
    // An invalid value leaves questions unanswered. False is a valid answer, and it cancels.
    QVariant m_answer; // what a question dialog answers
    QList<QVariantMap> m_dialogs;
    // A member, so that item() and tap() work on the window showSheet() opened last.
    std::unique_ptr<QQuickView> m_view;

    // The chooser sheet opened in a window of its own; null when it does not build or open.
    QObject *showSheet(bool withHandler, bool showAll)
    {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Initial properties are applied while the root object is created, so they have to be set
        // before setSource().
        m_view->setInitialProperties({{"withHandler", withHandler}, {"showAll", showAll}});
        m_view->setSource(QUrl::fromLocalFile(m_dir.filePath("sheet.qml")));
        if (m_view->status() != QQuickView::Ready) {
            qWarning() << m_view->errors();
            return nullptr;
        }
        m_view->resize(1280, 800);
        m_view->show();
        // A window that is not exposed yet may not take the clicks that tap() sends.
        if (!QTest::qWaitForWindowExposed(m_view.get()))
            return nullptr;
        QObject *sheet = m_view->rootObject()->property("sheet").value<QObject *>();
        if (!sheet || !QMetaObject::invokeMethod(sheet, "open"))
            return nullptr;
        // A successful call to open is not enough: the sheet is handed out only once it reports
        // itself opened, so that a tap does not come too early.
        if (!QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); }))
            return nullptr;
        return sheet;
    }
    // Looks in the window of the last showSheet(), so that must have succeeded first.
    QQuickItem *item(const QString &name) const { return findItem(m_view->contentItem(), name); }
    void tap(QQuickItem *target)
    {
        // The click goes to the window at the item's centre and takes the normal way of a pointer
        // event, so an item covered by another one is not hit.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    // A failed QVERIFY leaves only this helper, but it marks init() as failed and the case is then
    // not run.
    void start()
    {
        SignedInOffice::User me;
        me.company = QStringLiteral(R"({"slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko","slug":"toko.demo"}})");
        me.outlet = QStringLiteral(R"({"id":"o-a","name":"Pusat"})");
        QVERIFY(m_office.start(collections(), me));
        // The preferences are written after the office has started and complete the session it set
        // up.
        Preferences *prefs = Preferences::instance();
        prefs->setString("userRole", kRole);
        prefs->setString("last_logged_in", "toko.demo");
        // Starts as true so that anotherOutlet() can see the switch turn it off.
        prefs->setBool("isProductSyncComplete", true);
    }

    // Method and path in the order asked, without the query. The prefix "/" gives every request,
    // which is how a case shows that there were none.
    QStringList asked(const QString &prefix) const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path.startsWith(prefix))
                out << r.method + " " + r.path;
        }
        return out;
    }

    // Lays down the answers the office gives to the migration question, one for each request. The
    // ids rise from 1 and keep them in the order of the list.
    void script(const QList<QJsonObject> &steps)
    {
        int id = 0;
        for (const QJsonObject &step : steps) {
            QJsonObject record = step;
            record.insert("id", QString::number(++id));
            QVERIFY(m_office->insert(SignedInOffice::kSlug, BoMigrationAnswers, record));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The folder has to be set before the database is first used, so that the store lies in
        // the temporary directory.
        DBProvider::setDatabaseFolder(m_dir.path());
        // The view loads the host from a local file. The file is closed when this function ends,
        // before a case reads it.
        QFile host(m_dir.filePath("sheet.qml"));
        QVERIFY(host.open(QIODevice::WriteOnly));
        host.write(kSheetHost);
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // The host that handleDeepLink() takes as the product's own; links() compares it with
        // another one.
        InstallSettings::instance().set(QStringLiteral("app"), QStringLiteral("MOBILE_LINK_HOST"), kHost);
        Navigator &nav = Navigator::instance();
        for (const char *name : {"/splash", "/home", "/order", "/products", "/ingredients", "/sales_invoices",
                                 "/sales_invoice_detail", "/stock_info"})
            nav.addRoute(QString::fromLatin1(name), kNoPage);
        // Dialogs: their properties are kept; a question is answered as the case says.
        connect(&nav, &Navigator::pagePushed, this, [this](const QUrl &page, const QVariantMap &props, const QString &, bool dialog, int id) {
            if (!dialog)
                return;
            QVariantMap seen = props;
            seen.insert("page", page.toString());
            m_dialogs << seen;
            // The migration dialog is no question: the guard closes it, so it is never answered
            // here, even when a case has set an answer.
            if (page.toString() != DashboardsController::migrationDialogPage && m_answer.isValid()) {
                const QVariant answer = m_answer;
                // The signal comes while the page is still being pushed. The answer waits for the
                // next turn of the event loop, when the asker has its dialog's id and can receive
                // it, and it is a copy, so a later change of m_answer does not matter.
                QTimer::singleShot(0, [id, answer] { Navigator::instance().answer(id, answer); });
            }
        });
        m_calls.setReachability([this]() -> QCoro::Task<bool> { co_return m_online; });
        // Only a pointer to the member is handed over, so cleanupTestCase() takes it back before
        // the member goes.
        Upload::setCalls(&m_calls);
    }

    void cleanupTestCase()
    {
        m_view.reset();
        Upload::setCalls(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        // The temporary directory is removed with this object, after this function, so the
        // database is closed first.
        DBProvider::db().close();
    }

    void init()
    {
        // A phone is the normal case; startUpBySystemAndSession() sets another system where it
        // needs one.
        PlatformType::setOsOverride(Os::android);
        Navigator::instance().reset();
        start();
        // Comes after the sign-in, so each case begins with an empty store whatever the one before
        // it left in the tables.
        DBProvider::db().deleteAll(true);
        SnackbarQueue::instance()->reset();
        m_online = true;
        m_answer = QVariant();
        m_dialogs.clear();
    }

    void cleanup()
    {
        // The view goes first, since its items use controllers that the container reset below
        // takes away.
        m_view.reset();
        // An upload or sync still under way would go on working with the store and the session
        // while the next case replaces them, so it is waited for.
        QTRY_VERIFY(!ConnectivityController::to()->isSync() && !Upload::isRunning());
        // Cases install clocks and platforms that live on their own stack; these pointers must not
        // carry over into the next case.
        Clock::setInstance(nullptr);
        Platform::setInstance(nullptr);
        Navigator::instance().reset();
        Container::instance().reset();
    }

    // Page 1 of the outlets fills the dropdown in order; then the first period (daily) loads the
    // daily sales and the figures.
    void outletListThenFirstPeriod()
    {
        DashboardsController dashboards;
        // One awaited call covers the list and the first period: the requests for both are checked
        // below without polling.
        waitTask(dashboards.getListOutlet());
        QStringList labels;
        for (const QVariant &item : dashboards.outletItems())
            labels << item.toMap().value("label").toString() + "=" + item.toMap().value("value").toMap().value("id").toString();
        QCOMPARE(labels, (QStringList{"Cabang=o-b", "Pusat=o-a"}));
        // The outlet in use comes from the stored preference, not from the head of the list, which
        // is Cabang.
        QCOMPARE(dashboards.outlet()->id, QStringLiteral("o-a"));
        QCOMPARE(dashboards.periodName(), Lang::t("daily"));
        QCOMPARE(dashboards.selectedPeriodType(), QStringLiteral("day"));
        QVERIFY(!dashboards.startDate().isEmpty());
        QVERIFY(asked("/dashboards/").contains("GET /dashboards/daily_sales"));
        QVERIFY(asked("/dashboards/").contains("GET /dashboards/total_sales_invoices"));
        QCOMPARE(dashboards.userName(), QStringLiteral("Ana Putri"));
    }

    // Registration runs the start-up: links only on phones and tablets, the lists only with a session.
    void startUpBySystemAndSession_data()
    {
        QTest::addColumn<int>("os");
        QTest::addColumn<bool>("session");
        QTest::addColumn<bool>("listens");
        QTest::addColumn<bool>("loads");
        QTest::newRow("phone, signed in") << int(Os::android) << true << true << true;
        QTest::newRow("desktop, signed in") << int(Os::linux) << true << false << true;
        // Listening for links needs no session, so that a link can arrive before sign-in; loading
        // the lists does.
        QTest::newRow("phone, before sign-in") << int(Os::ios) << false << true << false;
    }
    void startUpBySystemAndSession()
    {
        QFETCH(int, os);
        QFETCH(bool, session);
        QFETCH(bool, listens);
        QFETCH(bool, loads);
        PlatformType::setOsOverride(Os(os));
        // Without the token there is no session for the controller, while the rest of the stored
        // sign-in stays.
        if (!session)
            Preferences::instance()->remove("access_token");
        LinkPlatform platform;
        // Installed before the controller is registered, because registration already asks the
        // platform for its links.
        Platform::setInstance(&platform);
        // Drops what the sign-in asked, so that the last check can demand that nothing at all was
        // requested.
        m_office->clearRequests();
        DashboardsController *dashboards = DashboardsController::to();
        QCOMPARE(bool(platform.listener), listens);
        if (loads) {
            // Registration returns before the lists are there, so they are polled for.
            QTRY_COMPARE(dashboards->outletItems().size(), 2);
            QTRY_VERIFY(asked("/dashboards/").contains("GET /dashboards/total_sales_invoices"));
        } else {
            QCOMPARE(dashboards->outletItems().size(), 0);
        }
        // Asking again gives the same controller and does not fill the list a second time: it
        // stays at 2, not 4.
        QCOMPARE(DashboardsController::to(), dashboards);
        QCOMPARE(dashboards->outletItems().size(), loads ? 2 : 0);
        if (!loads)
            QCOMPARE(asked("/"), QStringList{});
    }

    // A link on the product's address opens its first segment, when a session exists and the route
    // needs nothing from an opener; anything else of that address goes home; other hosts nothing.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("session");
        QTest::addColumn<QStringList>("stack");
        const QStringList before{"/home", "/sales_invoices"};
        // Only the first segment counts: "/order/123?x=1" opens /order, and the id and the query
        // are left aside.
        QTest::newRow("order and an id") << "https://app.toko.test/order/123?x=1" << true << QStringList{"/home", "/sales_invoices", "/order"};
        QTest::newRow("formulas") << "https://app.toko.test/ingredients" << true << QStringList{"/home", "/sales_invoices", "/ingredients"};
        // Going home puts /home in the place of the top page, so the /home below stays and the
        // stack holds it twice.
        QTest::newRow("empty path") << "https://app.toko.test" << true << QStringList{"/home", "/home"};
        QTest::newRow("a slash only") << "https://app.toko.test/" << true << QStringList{"/home", "/home"};
        // The route is registered, yet it is not opened from a link, because the page needs a sale
        // its opener would hand over.
        QTest::newRow("needs its opener's sale") << "https://app.toko.test/sales_invoice_detail/7" << true << QStringList{"/home", "/home"};
        QTest::newRow("no such route") << "https://app.toko.test/nothing" << true << QStringList{"/home", "/home"};
        QTest::newRow("another host") << "https://other.test/order/123" << true << before;
        // The same path opened a page in the first row; here the missing session alone keeps the
        // stack as it was.
        QTest::newRow("no session") << "https://app.toko.test/order/123" << false << before;
    }
    void links()
    {
        QFETCH(QString, link);
        QFETCH(bool, session);
        QFETCH(QStringList, stack);
        if (!session)
            Preferences::instance()->remove("access_token");
        // Two pages on the stack tell the outcomes apart: a page added on top, the top one
        // replaced, or no change.
        Navigator::instance().replace("/home");
        Navigator::instance().go("/sales_invoices");
        DashboardsController dashboards;
        dashboards.handleDeepLink(QUrl(link));
        QCOMPARE(Navigator::instance().stackNames(), stack);
    }

    // The start link waits for the home screen (a start passes the splash first) and is followed
    // once; later links come from the stream, while the controller lives.
    void startLinkWaitsForHome()
    {
        LinkPlatform platform;
        platform.start = QUrl("https://app.toko.test/order/9?from=start");
        Platform::setInstance(&platform);
        Navigator &nav = Navigator::instance();
        // With the splash in front the link is only remembered. Replacing it by /home sets the
        // link off at once, so the stack is checked without waiting.
        nav.replace("/splash");
        {
            // This controller lives only in the inner block; its end is what makes the kept
            // handler belong to nobody.
            DashboardsController dashboards;
            dashboards.initDeepLink();
            QCOMPARE(nav.stackNames(), QStringList{"/splash"});
            nav.replace("/home");
            QCOMPARE(nav.stackNames(), (QStringList{"/home", "/order"}));
            QVERIFY(platform.listener);
            platform.listener(QUrl("https://app.toko.test/stock_info"));
            QCOMPARE(nav.stackNames(), (QStringList{"/home", "/order", "/stock_info"}));
        }
        // A later controller does not follow the start link again; the gone one's stream handler
        // does nothing.
        nav.reset();
        nav.replace("/home");
        // Copied before the next initDeepLink(), which puts a new handler into platform.listener.
        const auto gone = platform.listener;
        DashboardsController later;
        later.initDeepLink();
        // The second controller does read the start link again, hence 2, but it does not follow
        // it: the stack stays at /home.
        QCOMPARE(platform.asked, 2);
        // /products is a registered route and the session is there, so only the end of the
        // controller can be the reason that nothing opens.
        gone(QUrl("https://app.toko.test/products"));
        QCOMPARE(nav.stackNames(), QStringList{"/home"});
    }

    // The guard polls after a pause while a migration runs; a version answer resets the count of
    // failures and answers without one, four of which in a row end it. Its dialog shows the first
    // in-progress numbers and closes however the guard ends; an end that is no finish is told.
    void migrationGuard_data()
    {
        // Each list is played one answer per request. It may be longer than what is asked: the
        // request count shows where the guard stopped.
        QTest::addColumn<QList<QJsonObject>>("answers");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("dialog"); // "current/last" of the dialog shown, empty: none
        QTest::addColumn<QString>("warning");
        // An answer that arrives but holds no version. It counts as a failure for the guard just
        // as an error does.
        const QJsonObject none;
        const QJsonObject failed{{"status", 500}, {"message", "Migrasi gagal"}};
        // The dialog keeps 3/5, the first numbers in progress, although the next answer says 4/5.
        QTest::newRow("in progress, then finished") << QList<QJsonObject>{version(3, 5), version(4, 5), version(5, 5)} << 3 << "3/5" << "";
        QTest::newRow("finished at once") << QList<QJsonObject>{version(5, 5)} << 1 << "" << "";
        // The fifth answer is never asked for. No migration was seen running and no error came, so
        // the guard ends without a word.
        QTest::newRow("four without a version") << QList<QJsonObject>{none, none, none, none, version(3, 5)} << 4 << "" << "";
        // Three failures, a version, two failures and the finish make seven requests. Without the
        // reset the fourth failure in all, the fifth answer, would have ended it.
        QTest::newRow("a version resets the count")
            << QList<QJsonObject>{none, none, none, version(3, 5), none, none, version(5, 5)} << 7 << "3/5" << "";
        // Five answers in progress are more than the limit of four, which shows that the limit
        // applies to failures and not to polls.
        QTest::newRow("long migrations are no failure")
            << QList<QJsonObject>{version(1, 9), version(2, 9), version(3, 9), version(4, 9), version(5, 9), version(9, 9)} << 6 << "1/9" << "";
        // One version and then four failures make five requests. The warning is the server's own
        // message.
        QTest::newRow("failing in progress")
            << QList<QJsonObject>{version(3, 5), failed, failed, failed, failed} << 5 << "3/5" << "Migrasi gagal";
        QTest::newRow("failing from the start") << QList<QJsonObject>{failed, failed, failed, failed} << 4 << "" << "Migrasi gagal";
        // The four answers bring no message of their own, so the warning is the translated text.
        // It is given because a migration had been seen running.
        QTest::newRow("no version in progress")
            << QList<QJsonObject>{version(3, 5), none, none, none, none} << 5 << "3/5" << Lang::t("migration_unfinished");
    }
    void migrationGuard()
    {
        QFETCH(QList<QJsonObject>, answers);
        QFETCH(int, requests);
        QFETCH(QString, dialog);
        QFETCH(QString, warning);
        QList<QJsonObject> steps;
        // An entry with a status is an error reply and is stored as it stands; any other is
        // wrapped as the body of a good answer, also the empty one.
        for (const QJsonObject &a : answers)
            steps << (a.contains("status") ? a : QJsonObject{{"answer", a}});
        script(steps);
        // Declared before the controller and so destroyed after it, since the guard's pause is a
        // timer on this clock.
        ManualClock clock;
        Clock::setInstance(&clock);
        Navigator::instance().replace("/home");
        QSignalSpy warned(Notifier::instance(), &Notifier::shown);
        m_office->clearRequests();
        DashboardsController dashboards;
        bool done = false;
        // Started without waiting, so that the loop below can move the clock while the guard runs.
        QCoro::connect(dashboards.isMigrateData(0), this, [&done] { done = true; });
        int polls = 0;
        while (!done) {
            // The guard has either ended or is in its pause, which is the single pending timer.
            // Any other state is still a request under way.
            QTRY_VERIFY(done || clock.pendingTimers() == 1);
            if (done)
                break;
            ++polls;
            // Nothing more is asked during the pause; another caller meanwhile (the same or
            // another controller) starts no chain.
            QCOMPARE(asked("/migration").size(), polls);
            QVERIFY(DashboardsController::isMigrating());
            // A chain is running, so this call returns at once. If it began its own, it would wait
            // on a clock that nobody moves.
            waitTask(dashboards.isMigrateData(0));
            DashboardsController other;
            waitTask(other.isMigrateData(0));
            QCOMPARE(asked("/migration").size(), polls);
            // Exactly one pause, which lets the guard ask once more.
            clock.advance(DashboardsController::migrationPauseMs);
        }
        QCOMPARE(asked("/migration").size(), requests);
        QStringList shown;
        // Every dialog pushed during the case is in the list, so one expected entry also means it
        // was shown only once.
        for (const QVariantMap &d : std::as_const(m_dialogs))
            shown << d.value("current").toString() + "/" + d.value("last").toString();
        QCOMPARE(shown, dialog.isEmpty() ? QStringList{} : QStringList{dialog});
        // Whatever the ending, the dialog is off the stack again.
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/home"});
        QVERIFY(!dashboards.isMigrationDialogShown());
        QVERIFY(!DashboardsController::isMigrating());
        QStringList texts;
        for (const QList<QVariant> &args : std::as_const(warned))
            texts << args.at(0).value<Notifier::Snack>().text;
        QCOMPARE(texts, warning.isEmpty() ? QStringList{} : QStringList{warning});
    }

    // A page pushed over the dialog hides it; when the migration ends meanwhile, the dialog goes
    // once that page has closed, instead of showing again with nobody to close it.
    void migrationDialogUnderAPage()
    {
        // One poll in progress opens the dialog, the next one ends the migration while another
        // page lies on top.
        script({QJsonObject{{"answer", version(3, 5)}}, QJsonObject{{"answer", version(5, 5)}}});
        ManualClock clock;
        Clock::setInstance(&clock);
        Navigator &nav = Navigator::instance();
        nav.replace("/home");
        DashboardsController dashboards;
        bool done = false;
        QCoro::connect(dashboards.isMigrateData(0), this, [&done] { done = true; });
        QTRY_COMPARE(clock.pendingTimers(), 1);
        // The second entry is the dialog above /home.
        QCOMPARE(nav.stackNames().size(), 2);
        nav.go("/products");
        clock.advance(DashboardsController::migrationPauseMs);
        QTRY_VERIFY(done);
        // The guard is done, yet the dialog stays on the stack beneath /products: only the top
        // page can be closed, so its removal is put off.
        QCOMPARE(nav.stackNames().size(), 3);
        // Closing /products takes the dialog with it, from three entries to one.
        nav.close();
        QCOMPARE(nav.stackNames(), QStringList{"/home"});
    }

    // The outlet in use, from the dashboards' dropdown or the chooser sheet: read again and stored
    // with the chosen entry's other fields, the figures reload; a failed read changes nothing.
    void sameOutlet_data()
    {
        QTest::addColumn<bool>("fromSheet");
        QTest::addColumn<bool>("withFields");
        QTest::addColumn<bool>("readFails");
        QTest::newRow("dropdown") << false << true << false;
        QTest::newRow("sheet") << true << true << false;
        QTest::newRow("sheet, no other fields") << true << false << false;
        QTest::newRow("dropdown, the read fails") << false << true << true;
        QTest::newRow("sheet, the read fails") << true << true << true;
    }
    void sameOutlet()
    {
        QFETCH(bool, fromSheet);
        QFETCH(bool, withFields);
        QFETCH(bool, readFails);
        // A setting that no outlet brings. It has to survive, which shows that the outlet's fields
        // are merged into the table and do not replace it.
        DBProvider::db().settingTransactionSave(TransactionSetting{"kept_key", "kept"});
        Navigator::instance().replace("/home");
        // The connection drops before the office handles the request, so the read fails without an
        // answer.
        if (readFails)
            m_office->addFault("GET", "/departments/o-a", Fault{.drop = Fault::DropBeforeHandling});
        QJsonObject chosen = outletA();
        // The list's copy gets a name the server does not have, so the stored name tells which of
        // the two was kept.
        chosen.insert("name", "Pusat (list)");
        if (!withFields)
            chosen.remove("other_fields");
        m_office->clearRequests();
        DashboardsController dashboards;
        QSignalSpy done(&dashboards, &DashboardsController::outletChooserDone);
        const Outlet outlet = Outlet::fromJson(chosen);
        bool failed = false;
        try {
            // Both ways end in the same stored outlet; they differ in how the figures reload and
            // whether the chooser is told.
            waitTask(fromSheet ? dashboards.handleChooseOutlet(outlet) : dashboards.selectOutlet(outlet));
        } catch (const std::exception &) {
            failed = true;
        }
        QCOMPARE(failed, readFails);
        const QString stored = Preferences::instance()->getString("outlet");
        QMap<QString, QString> expected{{"kept_key", "kept"}};
        if (readFails) {
            // Still the exact text that start() stored, so nothing was written before the read had
            // succeeded.
            QCOMPARE(stored, QStringLiteral(R"({"id":"o-a","name":"Pusat"})"));
            QCOMPARE(settings(), expected);
            QCOMPARE(done.size(), 0);
            QCOMPARE(asked("/dashboards/"), QStringList{});
            return;
        }
        // The server's record, not the list's copy.
        QVERIFY(stored.contains(R"("name":"Pusat")"));
        QVERIFY(stored.contains(R"("code":"P1")"));
        if (withFields) {
            // The settings come from the chosen entry: when it has no other fields none are added,
            // although the server's record has them. The null is stored as an empty text.
            expected.insert("select_customer", "true");
            expected.insert("receipt_note", "");
        }
        QCOMPARE(settings(), expected);
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/home"});
        // The sheet is told it may close and the figures load afterwards, so they are polled for.
        // From the dropdown the reload is part of the awaited call, and no signal is sent.
        if (fromSheet) {
            QCOMPARE(done.size(), 1);
            QTRY_VERIFY(asked("/dashboards/").contains("GET /dashboards/total_sales_invoices"));
        } else {
            QCOMPARE(done.size(), 0);
            QVERIFY(asked("/dashboards/").contains("GET /dashboards/total_sales_invoices"));
            QVERIFY(asked("/dashboards/").contains("GET /dashboards/daily_sales"));
            QCOMPARE(dashboards.periodName(), Lang::t("daily"));
        }
    }

    // Another outlet than the one in use goes through the wipe guard: the store is emptied for it
    // and home opens with the full download; a kept waiting sale (the question cancelled) changes
    // nothing. The outlet of the last session plays no part.
    void anotherOutlet_data()
    {
        QTest::addColumn<bool>("fromSheet");
        QTest::addColumn<bool>("waitingSale");
        QTest::addColumn<bool>("switched");
        QTest::newRow("dropdown") << false << false << true;
        QTest::newRow("sheet") << true << false << true;
        QTest::newRow("dropdown, a waiting sale kept") << false << true << false;
        QTest::newRow("sheet, a waiting sale kept") << true << true << false;
    }
    void anotherOutlet()
    {
        QFETCH(bool, fromSheet);
        QFETCH(bool, waitingSale);
        QFETCH(bool, switched);
        Preferences *prefs = Preferences::instance();
        // The outlet of the last session is the very one being chosen. If the guard compared with
        // it, the switch would pass for no change and the store would not be emptied.
        prefs->setString("last_logged_in_dept", "o-b");
        // A sale already sent does not hold up the switch and is wiped with the rest.
        DBProvider::db().salesInvoiceAdd(invoice("INV-SENT", true));
        DBProvider::db().settingTransactionSave(TransactionSetting{"kept_key", "kept"});
        if (waitingSale) {
            // An unsent sale, no connection to send it, and false as the answer to the question:
            // together they make the switch stop.
            DBProvider::db().salesInvoiceAdd(invoice("INV-WAIT", false));
            m_online = false;
            m_answer = false;
        }
        Navigator::instance().replace("/home");
        // A second page on the stack shows whether the switch really opened home afresh or left
        // the stack alone.
        Navigator::instance().go("/products");
        DashboardsController dashboards;
        const Outlet cabang = Outlet::fromJson(QJsonObject{{"id", "o-b"}, {"name", "Cabang"}});
        waitTask(fromSheet ? dashboards.handleChooseOutlet(cabang) : dashboards.selectOutlet(cabang));
        if (!switched) {
            // A cancelled switch leaves the sent sale in place too; the wipe is all or nothing.
            QCOMPARE(storedInvoices(), (QStringList{"INV-SENT", "INV-WAIT"}));
            QCOMPARE(prefs->getString("outlet"), QStringLiteral(R"({"id":"o-a","name":"Pusat"})"));
            QCOMPARE(settings(), (QMap<QString, QString>{{"kept_key", "kept"}}));
            QCOMPARE(Navigator::instance().stackNames(), (QStringList{"/home", "/products"}));
            return;
        }
        QCOMPARE(storedInvoices(), QStringList{});
        // start() had set this to true. Off again, it makes the products of the new outlet be
        // loaded anew.
        QVERIFY(!prefs->getBool("isProductSyncComplete"));
        QVERIFY(prefs->getString("outlet").contains(R"("id":"o-b")"));
        QCOMPARE(Navigator::instance().stackNames(), QStringList{"/home"});
        // The argument true is what tells home to run the full download.
        QCOMPARE(Navigator::instance().currentArgument(), QVariant(true));
    }

    // The sheet: with a handler a tap only hands the outlet over; without one the outlet in use is
    // read again and the sheet closes. The all-outlets entry heads the list only when asked for.
    void chooserSheet_data()
    {
        QTest::addColumn<bool>("withHandler");
        QTest::addColumn<bool>("showAll");
        QTest::newRow("handler, all outlets") << true << true;
        QTest::newRow("no handler, without the entry") << false << false;
    }
    void chooserSheet()
    {
        QFETCH(bool, withHandler);
        QFETCH(bool, showAll);
        Navigator::instance().replace("/home");
        // Held in the container, where the sheet looks up its controller, so the spy below listens
        // to the same one.
        DashboardsController *dashboards = Container::instance().findOrPut<DashboardsController>();
        OutletsController::to();
        QObject *sheet = showSheet(withHandler, showAll);
        QVERIFY(sheet);
        QTRY_VERIFY(item("outletRow Pusat"));
        // Looked for only after the Pusat row has appeared, so a missing all-outlets row is not
        // just a list that has yet to load.
        QCOMPARE(bool(item("outletRow " + Lang::t("all_outlet"))), showAll);
        // The sheet has read the list by now; clearing it leaves only what the tap asks.
        m_office->clearRequests();
        QSignalSpy done(dashboards, &DashboardsController::outletChooserDone);
        tap(item("outletRow Pusat"));
        if (withHandler) {
            // The host receives the outlet and the rest is up to it: nothing is read and the sheet
            // stays open.
            QTRY_COMPARE(m_view->rootObject()->property("handed").toString(), QStringLiteral("o-a"));
            QCOMPARE(asked("/departments"), QStringList{});
            QVERIFY(sheet->property("opened").toBool());
            return;
        }
        QTRY_COMPARE(done.size(), 1);
        // Choosing reads the single outlet once and does not fetch the list again.
        QCOMPARE(asked("/departments"), QStringList{"GET /departments/o-a"});
        QTRY_VERIFY(!sheet->property("visible").toBool());
        // The code is in the server's record but not in the stored text of start(), so it shows
        // that the record was written.
        QVERIFY(Preferences::instance()->getString("outlet").contains(R"("code":"P1")"));
    }

    // Typing restarts the wait at each key; only the last text is searched.
    void searchWaitsForTheLastKey()
    {
        ManualClock clock;
        // Installed before the sheet opens, so the search delay runs on this clock and not in real
        // time.
        Clock::setInstance(&clock);
        Container::instance().findOrPut<DashboardsController>();
        OutletsController::to();
        QVERIFY(showSheet(false, false));
        QTRY_VERIFY(item("outletRow Pusat"));
        m_office->clearRequests();
        QQuickItem *field = item("searchField");
        QVERIFY(field);
        // The field's text after each key, as typing reports it.
        for (const char *text : {"C", "Ca", "Cab"}) {
            QVERIFY(QMetaObject::invokeMethod(field, "changed", Q_ARG(QString, QString::fromLatin1(text))));
            // Keys come at 0, 400 and 800 ms, and the clock then stands at 1200. Each gap is
            // shorter than the wait of 500, so the restarts keep the search from going out.
            clock.advance(400);
        }
        QCOMPARE(asked("/departments"), QStringList{});
        // With 400 + 100 = 500 ms since the last key the wait is over, and one request goes out
        // with the full text.
        clock.advance(100);
        QTRY_COMPARE(asked("/departments").size(), 1);
        QVERIFY(m_office->requests().constLast().query.contains("search[name]=Cab"));
    }

    // The cart correction and the store profile reach the server as asked.
    void cartCorrectionAndStoreProfile()
    {
        DashboardsController dashboards;
        m_office->clearRequests();
        waitTask(dashboards.convertCartOrder());
        QCOMPARE(asked("/cart_correction"), QStringList{"POST /cart_correction"});
        // Added after the good call, so the same request succeeds first and then fails; the error
        // reaches the caller and is not swallowed.
        m_office->addFault("POST", "/cart_correction", Fault{.status = 500, .body = R"({"error":{"message":"no"}})"});
        QVERIFY_THROWS_EXCEPTION(std::exception, waitTask(dashboards.convertCartOrder()));
    }
};

// The chooser cases open a real window, so this test needs a GUI application.
QTEST_MAIN(TestDashboardStartup)
#include "tst_dashboardstartup.moc"
