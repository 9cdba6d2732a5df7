// The manual-sync screen: how a progress row reads (percentage, date, colours), the header's
// last sync, "sync now" while a download runs and after an offline failure, the back arrow,
// and the page at three sizes.
#include "quickitems.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/manual-sync/manualsynccontroller.h"
#include "modules/manual-sync/manualsyncroutes.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/http/dioservice.h"
#include "core/lang.h"
#include "signedinoffice.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Drives the manual-sync rows and page from the shared sync state up to the drawn screen. Some
// cases hand a built row to the static formatting functions of ManualSyncController; the others
// change ConnectivityController or run a sync, then read what a controller or the QML page makes
// of it. Dates are fixed because a settable clock replaces the real one for the whole run. init()
// empties the navigator and the container before each case and data row, so the state a case needs
// has to be built inside it.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ManualSyncPlugin)

namespace {

// Builds a contacts row without a lastSyncDate, so lastSyncDate() falls back to the percentage
// text unless the caller sets a date. The status is stored as translated text, not as a key, so
// the language has to be chosen before this is called.
ManualSync row(std::optional<qint64> page, std::optional<qint64> totalPages, bool synced,
               const QString &statusKey = QStringLiteral("synchronizing"))
{
    ManualSync r;
    r.key = QStringLiteral("contacts");
    r.name = QStringLiteral("Contacts");
    r.isSynced = synced;
    r.status = Lang::t(statusKey);
    r.pageContext.page = page;
    r.pageContext.totalPages = totalPages;
    return r;
}

// Looks a row up by its key, so the cases don't depend on row positions. An unknown key gives an
// empty map, whose values then read as an empty string or 0.0.
QVariantMap rowOf(const ManualSyncController &c, const QString &key)
{
    for (const QVariant &v : c.rows()) {
        if (v.toMap().value(QStringLiteral("key")).toString() == key)
            return v.toMap();
    }
    return {};
}

// An afternoon time on a single-digit day: the row line has to turn 14:07 into 02.07 PM and pad
// the day to 05, while the header prints a plain 5.
const QDateTime kStart(QDate(2026, 3, 5), QTime(14, 7));

} // namespace

class TestManualSync : public QObject
{
    Q_OBJECT
    ManualClock m_clock{kStart};

    ConnectivityController *connectivity() { return ConnectivityController::to(); }

    // A download's rows: started, the settings and units done, the customers at page 1 of 4,
    // the taxes failed.
    void mixedRows()
    {
        // The calls imitate a running download: the flag goes up first, then rows are finished,
        // paged or failed, and the flag comes down last.
        ConnectivityController *c = connectivity();
        c->onChange(QStringLiteral("isSync"), true);
        c->markDone(QStringLiteral("company_settings"));
        c->markDone(QStringLiteral("units"));
        // The page numbers are set before processingPath() names the contacts request. The
        // contacts row then reads page 1 of 4, which is the 25.0% that rowsOfADownload() expects.
        c->onChange(QStringLiteral("pageSync"), 1);
        c->onChange(QStringLiteral("perPageSync"), 100);
        c->onChange(QStringLiteral("totalPageSync"), 4);
        c->processingPath(QStringLiteral("isSync"), QStringLiteral("/contacts?sort[name]=1&page=1&per_page=100"));
        Sync::handleSyncError(QStringLiteral("taxes"), QStringLiteral("timeout"));
        // Lowering the flag leaves the rows as they are, so page() starts with an idle button
        // above a half-finished list.
        c->onChange(QStringLiteral("isSync"), false);
    }

private slots:
    void initTestCase()
    {
        // The clock goes in before any case marks a row done, because the times given to rows are
        // compared exactly.
        Clock::setInstance(&m_clock);
        registerManualSyncRoutes(Navigator::instance());
    }

    // The clock is a member of this object, so the global pointer to it is dropped before the
    // object goes.
    void cleanupTestCase() { Clock::setInstance(nullptr); }

    // Qt Test runs this before every test function and again for every data row, so a case that
    // fails halfway leaves nothing for the next one.
    void init()
    {
        // Some rows switch to Indonesian, and the expected texts elsewhere are English.
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Navigator::instance().reset();
        // The closed routes let go of what they registered on the events that follow.
        QCoreApplication::processEvents();
        // processEvents() doesn't carry out deferred deletions, so they are sent explicitly.
        // Objects given to deleteLater() by the closed routes are gone before the container is
        // emptied.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Container::instance().reset();
        // dates() and anyLastSync() move the clock, while later cases count on 5 March 14:07.
        m_clock.setNow(kStart);
    }

    void percentage_data()
    {
        QTest::addColumn<std::optional<qint64>>("page");
        QTest::addColumn<std::optional<qint64>>("totalPages");
        QTest::addColumn<bool>("synced");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fill");
        const std::optional<qint64> none;
        // With no page count there is no fraction to show, so only the synced flag decides: 0% or
        // 100%, written without a decimal.
        QTest::newRow("no pages, not synced") << none << none << false << "0%" << 0.0;
        QTest::newRow("no pages, synced") << none << none << true << "100%" << 1.0;
        // A single page is treated like no pages at all: page 1 of 1 would be complete by
        // division, yet the row stays at 0% until it is synced.
        QTest::newRow("one page, not synced") << std::optional<qint64>(1) << std::optional<qint64>(1) << false << "0%" << 0.0;
        QTest::newRow("one page, synced") << std::optional<qint64>(1) << std::optional<qint64>(1) << true << "100%" << 1.0;
        // From two pages on, the page fraction is used and written with one decimal: 1 / 4 gives
        // 25.0% and a fill of 0.25.
        QTest::newRow("page 1 of 4") << std::optional<qint64>(1) << std::optional<qint64>(4) << false << "25.0%" << 0.25;
        // Only the text is rounded. 2 / 3 reads 66.7%, while the bar gets the unrounded 0.666…
        QTest::newRow("page 2 of 3") << std::optional<qint64>(2) << std::optional<qint64>(3) << false << "66.7%" << 2.0 / 3;
        // The row is synced as well, but the decimal in 100.0% shows that the page fraction takes
        // precedence over the flag.
        QTest::newRow("page 4 of 4") << std::optional<qint64>(4) << std::optional<qint64>(4) << true << "100.0%" << 1.0;
        // A missing page counts as 0 of 5. The result is 0.0% and not 0%, since the page count
        // alone selects the fraction.
        QTest::newRow("pages, none read") << none << std::optional<qint64>(5) << false << "0.0%" << 0.0;
    }

    void percentage()
    {
        QFETCH(std::optional<qint64>, page);
        QFETCH(std::optional<qint64>, totalPages);
        QFETCH(bool, synced);
        QFETCH(QString, text);
        QFETCH(double, fill);
        const ManualSync r = row(page, totalPages, synced);
        QCOMPARE(ManualSyncController::stringPercentage(r), text);
        // QCOMPARE compares doubles with a small relative tolerance, so 2.0 / 3 need not match to
        // the last bit.
        QCOMPARE(ManualSyncController::progress(r), fill);
        // Without a date the row's line is the percentage.
        QCOMPARE(ManualSyncController::lastSyncDate(r), Lang::t(QStringLiteral("synchronizing_percent"), text));
    }

    void statusColours_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::newRow("synchronizing") << "en" << "synchronizing" << "#2D98DA" << "#EBF5FB";
        QTest::newRow("success") << "en" << "success" << "#20BF6B" << "#EAF9F1";
        QTest::newRow("failed") << "en" << "failed" << "#EB3B5A" << "#FDEDF0";
        // The colour is chosen by comparing translated texts, so the failed colours have to be
        // found in the second language too.
        QTest::newRow("failed, Indonesian") << "id" << "failed" << "#EB3B5A" << "#FDEDF0";
        // A text that is none of the three known states gets the neutral pair of colours.
        QTest::newRow("other text") << "en" << "paused" << "#A5AEBD" << "#F5F7F8";
    }

    void statusColours()
    {
        QFETCH(QString, language);
        QFETCH(QString, status);
        QFETCH(QString, text);
        QFETCH(QString, background);
        // The switch comes before row(), which translates the status key at once. In the other
        // order the row would hold English text under an Indonesian screen.
        Lang::instance()->setLanguage(language);
        ManualSync r = row(std::nullopt, std::nullopt, false, status);
        QCOMPARE(ManualSyncController::colorStatus(r), text);
        QCOMPARE(ManualSyncController::colorBackground(r), background);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("rowLine");
        QTest::addColumn<QString>("header");
        QTest::newRow("afternoon") << "en" << kStart << "Mar 05, 2026 - 02.07 PM" << "Last sync on 5 March 2026";
        QTest::newRow("morning") << "en" << QDateTime(QDate(2026, 11, 20), QTime(9, 30)) << "Nov 20, 2026 - 09.30 AM"
                                 << "Last sync on 20 November 2026";
        // The month name follows the language, short in the row (Agu) and full in the header
        // (Agustus). The order of the parts and the AM mark stay the same.
        QTest::newRow("Indonesian") << "id" << QDateTime(QDate(2026, 8, 17), QTime(8, 5))
                                    << "Agu 17, 2026 - 08.05 AM" << "Sinkronisasi terakhir pada 17 Agustus 2026";
    }

    void dates()
    {
        QFETCH(QString, language);
        QFETCH(QDateTime, when);
        QFETCH(QString, rowLine);
        QFETCH(QString, header);
        Lang::instance()->setLanguage(language);
        ManualSync r = row(std::nullopt, std::nullopt, true, QStringLiteral("success"));
        // Once a date is set, lastSyncDate() returns it in place of the percentage.
        r.lastSyncDate = when;
        QCOMPARE(ManualSyncController::lastSyncDate(r), rowLine);
        // markDone() takes its time from the clock, so the clock is moved first. The header can
        // then be compared with the same date as the row.
        m_clock.setNow(when);
        ConnectivityController *c = connectivity();
        c->onChange(QStringLiteral("isSync"), true);
        c->markDone(QStringLiteral("units"));
        ManualSyncController controller;
        QCOMPARE(controller.lastSyncLine(), header);
    }

    // The header's date is that of the first synced row in the rows' order, not the latest; a
    // failed row's time does not count, and with nothing synced there is no line.
    void anyLastSync()
    {
        ConnectivityController *c = connectivity();
        c->onChange(QStringLiteral("isSync"), true);
        ManualSyncController controller;
        // The two getters express "nothing synced" differently: no value here, and an empty string
        // for the whole line.
        QCOMPARE(controller.getAnyLastSync(), std::nullopt);
        QCOMPARE(controller.lastSyncLine(), QString());
        for (const QVariant &v : controller.rows())
            QCOMPARE(v.toMap().value(QStringLiteral("date")).toString(), QStringLiteral("Synchronizing 0%"));

        // This row fails at the start time, 5 March. That date must not turn up in the header.
        Sync::handleSyncError(QStringLiteral("company_settings"), QStringLiteral("boom"));
        m_clock.setNow(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
        c->markDone(QStringLiteral("taxes"));
        m_clock.setNow(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
        c->markDone(QStringLiteral("contacts"));
        // contacts comes before taxes in the rows, so its 9 March is taken although taxes was
        // marked earlier, on 7 March.
        QCOMPARE(controller.getAnyLastSync(), std::optional<QString>(QStringLiteral("9 March 2026")));
    }

    // What the download's bookkeeping leaves, as the screen reads it.
    void rowsOfADownload()
    {
        mixedRows();
        ManualSyncController controller;
        const QVariantMap contacts = rowOf(controller, QStringLiteral("contacts"));
        QCOMPARE(contacts.value(QStringLiteral("date")).toString(), QStringLiteral("Synchronizing 25.0%"));
        QCOMPARE(contacts.value(QStringLiteral("progress")).toDouble(), 0.25);
        QCOMPARE(contacts.value(QStringLiteral("colorStatus")).toString(), QStringLiteral("#2D98DA"));
        const QVariantMap taxes = rowOf(controller, QStringLiteral("taxes"));
        // The raw reason given to handleSyncError(), "timeout", is not what the row shows; it
        // carries a general request to sync again.
        QCOMPARE(taxes.value(QStringLiteral("errorMessage")).toString(),
                 Lang::t(QStringLiteral("something_went_wrong_please_resync")));
        QCOMPARE(taxes.value(QStringLiteral("status")).toString(), Lang::t(QStringLiteral("failed")));
        QCOMPARE(taxes.value(QStringLiteral("colorStatus")).toString(), QStringLiteral("#EB3B5A"));
        // A failure records its time as well, so the row shows a date where an unfinished one
        // shows its percentage.
        QCOMPARE(taxes.value(QStringLiteral("date")).toString(), QStringLiteral("Mar 05, 2026 - 02.07 PM"));
        QCOMPARE(taxes.value(QStringLiteral("progress")).toDouble(), 0.0);
        const QVariantMap units = rowOf(controller, QStringLiteral("units"));
        // units never had page numbers; being marked done is enough to fill its bar.
        QCOMPARE(units.value(QStringLiteral("progress")).toDouble(), 1.0);
        QCOMPARE(units.value(QStringLiteral("colorBackground")).toString(), QStringLiteral("#EAF9F1"));
        // The list holds all the areas and not just the four touched by mixedRows().
        QCOMPARE(controller.rows().size(), 12);
    }

    void backArrow_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<bool>("shown");
        QTest::newRow("from the drawer") << QVariant() << false;
        QTest::newRow("from the order screen") << QVariant(QVariantMap{{"disableFancyDrawer", true}}) << true;
        // The value of the flag counts, not its presence in the argument.
        QTest::newRow("flag false") << QVariant(QVariantMap{{"disableFancyDrawer", false}}) << false;
    }

    void backArrow()
    {
        QFETCH(QVariant, argument);
        QFETCH(bool, shown);
        // push() opens the page at once, but its task ends only when the page is closed. It is
        // therefore kept and awaited after back().
        auto open = Navigator::instance().push(QStringLiteral("/manual_sync_view"), argument);
        QCOMPARE(Navigator::instance().currentName(), QStringLiteral("/manual_sync_view"));
        // The test never creates the controller; opening the route has to put it into the
        // container.
        auto *controller = Container::instance().find<ManualSyncController>();
        QVERIFY(controller);
        QCOMPARE(controller->showBackArrow(), shown);
        controller->back();
        waitTask(std::move(open));
        QCOMPARE(Navigator::instance().depth(), 0);
    }

    // Offline, the download's request fails and clears the running flag: the button is usable
    // again and a second press starts a second download.
    void syncNowOffline()
    {
        SignedInOffice office;
        QVERIFY(office.start(QJsonObject{{"contacts", QJsonArray{}}}));
        // The request is dropped before it is handled but still enters the office's log, which is
        // what contactRequests() counts.
        office->addFault(QString(), QStringLiteral("/contacts.*"),
                         Fault{-1, 0, {}, 150, Fault::DropBeforeHandling, false});
        // One step replaces the real download list, so each started download sends exactly one
        // contacts request.
        Sync::setDownloadSteps({Sync::Step{QStringLiteral("contacts"), QStringLiteral("=== sync contacts ==="), [] {
                                               // The service is passed as a parameter and not
                                               // captured. A coroutine keeps its parameters in its
                                               // own frame, while captures would go with the
                                               // temporary lambda object at the first suspension.
                                               return [](DioService dio) -> QCoro::Task<> {
                                                   co_await dio.get(QStringLiteral("/contacts?page=1&per_page=100"));
                                               }(DioService());
                                           }}});
        ConnectivityController *c = connectivity();
        c->setConnected(false);
        // The walk's last call: the open orders after the role, or the role when it fails.
        bool walkEnded = false;
        // The connection is kept so that it can be cut by hand: the lambda writes to a local
        // variable, while its context object lives on after this case.
        const QMetaObject::Connection watch =
            connect(DioService::network(), &QNetworkAccessManager::finished, this, [&walkEnded](QNetworkReply *reply) {
                const QString path = reply->url().path();
                walkEnded = walkEnded || path.endsWith(QStringLiteral("/orders"))
                            || (path.contains(QStringLiteral("/users/")) && reply->error() != QNetworkReply::NoError);
            });
        ManualSyncController controller;
        controller.syncNow();
        QVERIFY(controller.isSync()); // the spinner shows at once
        controller.syncNow();         // a press while it runs starts nothing
        QTRY_VERIFY(!controller.isSync());
        auto contactRequests = [&] {
            int n = 0;
            for (const LoggedRequest &r : office->requests())
                n += r.path.startsWith(QStringLiteral("/contacts")) ? 1 : 0;
            return n;
        };
        QCOMPARE(contactRequests(), 1);
        // The running flag can fall before the row is marked as failed, so the status is polled
        // and not read once.
        QTRY_COMPARE(rowOf(controller, QStringLiteral("contacts")).value(QStringLiteral("status")).toString(),
                     Lang::t(QStringLiteral("failed")));
        // Other requests go on after the button is free again. Waiting for them keeps the first
        // walk from overlapping the second press.
        QTRY_VERIFY(walkEnded); // the first walk ends
        disconnect(watch);
        controller.syncNow();
        QVERIFY(controller.isSync());
        // The count covers the whole case, so 2 means that the second press added exactly one
        // request.
        QTRY_COMPARE(contactRequests(), 2);
        QTRY_VERIFY(!controller.isSync());
        // The step list is static and would otherwise reach the cases that follow.
        Sync::setDownloadSteps({});
    }

    // The page with mixed rows: header line, the failed row's message, the quarter bar, the
    // spinner while a download runs, the back arrow only from the order screen.
    void page_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fromOrder");
        QTest::newRow("desktop") << QSize(1920, 1080) << false;
        QTest::newRow("tablet") << QSize(1280, 800) << true;
        QTest::newRow("phone") << QSize(390, 844) << false;
    }

    void page()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fromOrder);
        // The rows are prepared before the page loads, so its first state already shows them.
        mixedRows();
        // The page is loaded straight into a view and not through the navigator, so the route
        // argument is handed to the controller here.
        Container::instance().findOrPut<ManualSyncController>()->setRouteArgument(
            fromOrder ? QVariant(QVariantMap{{"disableFancyDrawer", true}}) : QVariant());
        // Of the three widths only 1920 passes the 1300 limit and counts as a desktop system.
        Device::instance()->setDesktopSystem(size.width() > 1300);
        Device::instance()->setWindowSize(size.width(), size.height());
        FancyDrawerController::to(); // as the route registers it
        // From here on a warning that mentions a qrc:/ address, such as a failed binding in the
        // page, fails the case. It has to be set before the page loads.
        QTest::failOnWarning(QRegularExpression("qrc:/"));
        QQuickView view;
        // The engine must know where the modules lie in the resources before setSource() resolves
        // the imports.
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/ManualSync/ManualSync.qml")));
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *root = view.rootObject();

        QQuickItem *header = findItem(root, QStringLiteral("lastSyncLine"));
        QVERIFY(header && header->isVisible());
        QCOMPARE(header->property("text").toString(), QStringLiteral("Last sync on 5 March 2026"));
        // The open page has to follow the language by itself; nothing is reloaded between the two
        // checks.
        Lang::instance()->setLanguage(QStringLiteral("id"));
        QCOMPARE(header->property("text").toString(), QStringLiteral("Sinkronisasi terakhir pada 5 Maret 2026"));
        Lang::instance()->setLanguage(QStringLiteral("en"));
        QQuickItem *back = findItem(root, QStringLiteral("appBarBack"));
        QVERIFY(back);
        QCOMPARE(back->isVisible(), fromOrder);
        // Otherwise the app bar opens the navigation drawer.
        QQuickItem *menu = findItem(root, QStringLiteral("drawerButton"));
        // With the back arrow showing, the drawer button may be hidden or not exist at all; both
        // count as absent.
        QCOMPARE(menu && menu->isVisible(), !fromOrder);
        QQuickItem *drawer = findItem(root, QStringLiteral("drawerFrame"));
        QVERIFY(drawer && !drawer->isVisible());
        if (menu) {
            // Calls the button's signal by name, so the check doesn't depend on where the button
            // lies at each size.
            QVERIFY(QMetaObject::invokeMethod(menu, "clicked"));
            QVERIFY(drawer->isVisible());
            QVERIFY(QMetaObject::invokeMethod(drawer, "close"));
        }

        QQuickItem *taxes = findItem(root, QStringLiteral("row_taxes"));
        QQuickItem *error = taxes ? findItem(taxes, QStringLiteral("rowError")) : nullptr;
        QVERIFY(error && error->isVisible());
        QCOMPARE(error->property("color").value<QColor>(), QColor(QStringLiteral("#EB3B5A")));
        QQuickItem *contacts = findItem(root, QStringLiteral("row_contacts"));
        QQuickItem *bar = findItem(contacts, QStringLiteral("rowBar"));
        QQuickItem *fill = findItem(contacts, QStringLiteral("rowBarFill"));
        // contacts stands at page 1 of 4, so the fill takes a quarter of the bar at every window
        // size.
        QCOMPARE(fill->width(), bar->width() / 4);
        // The error item exists in a row without an error too and is only hidden, so it can be
        // looked up without a null check.
        QVERIFY(!findItem(contacts, QStringLiteral("rowError"))->isVisible());

        const QString shots = qEnvironmentVariable("POS_SHOT_DIR");
        if (!shots.isEmpty()) {
            QTest::qWait(300); // icons are drawn on canvases, after the first frame
            view.grabWindow().save(QStringLiteral("%1/manual-sync-%2x%3.png").arg(shots).arg(size.width()).arg(size.height()));
        }

        QQuickItem *spinner = findItem(root, QStringLiteral("syncSpinner"));
        QQuickItem *label = findItem(root, QStringLiteral("syncButtonText"));
        QVERIFY(!spinner->isVisible() && label->isVisible());
        // The flag is changed in the shared state and not by a press. Spinner, label and button
        // must follow at once, without a turn of the event loop.
        connectivity()->onChange(QStringLiteral("isSync"), true);
        QVERIFY(spinner->isVisible() && !label->isVisible());
        QVERIFY(!findItem(root, QStringLiteral("syncButton"))->isEnabled());
        connectivity()->resetIsSync();
        QVERIFY(!spinner->isVisible() && findItem(root, QStringLiteral("syncButton"))->isEnabled());
    }
};

// The class is declared in this source file, so its generated moc code has to be included below.
QTEST_MAIN(TestManualSync)
#include "tst_manualsync.moc"
