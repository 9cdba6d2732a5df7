// The drawer's "close cashier" entry on a till holding 20,000 local sales, 500 of them not uploaded
// and made after the shift's opening: from the entry's tap to the first frame of the closing sheet
// with its unsent count shown (the shift read from the stand-in back office, the unsent sales found
// in the store). Several runs, each on a sheet built anew; the goal is a median under 150 ms.
#include "backoffice.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/connectivityreactions.h"
#include "ui/navigation/navigator.h"

#include "../support/median.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// Times a chain of events that ends in a drawn frame. The main thread seeds the store and
// preferences, then each run calls the drawer's handler, the navigator's signal makes the page
// handler build the sheet, and the frame handler watches the controller until the sheet is filled.
// The two handlers and the starter share sheet, waiting and clock. Each finished run tears its
// sheet down and schedules the next, so the event loop drives the repetition until kRuns results
// are in.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_CloseCashierPlugin)

namespace {

using bench::median;

constexpr int kSales = 20000;
// Both the number of sales seeded as unsent and the count a frame must see before a run ends.
constexpr int kUnsent = 500;
constexpr int kRuns = 15;
const QString kSlug = QStringLiteral("toko.bench");

// Sales 0 to 499 are the unsent ones: sale 0 gets 08:01:00 and sale 499 gets 08:09:19, all after
// the opening. A sent sale can fall on the same day, as i = 540 does (540 % 60 = 0), but its
// 07:00:00 keeps it before the opening.
SalesInvoice localSale(int i, bool sent)
{
    SalesInvoice s;
    s.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    s.number = QStringLiteral("INV-%1").arg(i, 6, 10, QLatin1Char('0'));
    s.type = QStringLiteral("sales_invoices");
    s.status = QStringLiteral("approved");
    s.paymentStatus = QStringLiteral("paid");
    // The sent ones over the past weeks, the unsent ones today after the opening at 08:00.
    s.date = sent ? QDate(2026, 3, 10).addDays(-(i % 60)).toString(Qt::ISODate) : QStringLiteral("2026-03-10");
    s.time = sent ? QStringLiteral("07:00:00") : QTime(8, 0).addSecs(60 + i % 30000).toString(QStringLiteral("HH:mm:ss"));
    s.totalAmount = 15000 + i % 100;
    s.synced = sent;
    s.isEdit = false;
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    QTextStream err(stderr);

    // The back office answers from a thread of its own, as a server does from its own process.
    QThread officeThread;
    QObject officeSide;
    officeSide.moveToThread(&officeThread);
    officeThread.start();
    BackOffice *office = nullptr;
    QString apiUrl, token;
    // The call blocks until the lambda has run in the other thread, which is why it may fill
    // office, apiUrl and token by reference. The office is created inside it so that it belongs to
    // the thread whose event loop serves it.
    QMetaObject::invokeMethod(
        &officeSide,
        [&] {
            office = new BackOffice;
            const QJsonObject shift{{"id", "sh1"}, {"status", "on_process"}, {"date", "2026-03-10"}, {"time", "08:00:00"},
                                    {"cash_amount", QJsonObject{{"beginning_balance", 150000}, {"mutation_in", 50000}}}};
            office->seed(QJsonObject{
                {"companies", QJsonArray{QJsonObject{{"slug", kSlug}, {"name", "Toko"}}}},
                {"users", QJsonArray{QJsonObject{{"email", "a@toko.test"}, {"password", "x"}, {"companies", QJsonArray{kSlug}}}}},
                {"data", QJsonObject{{kSlug, QJsonObject{{"shift_managements", QJsonArray{shift}}}}}}});
            // Leaving here keeps token empty, which is how the main thread learns of the failure.
            if (!office->listen())
                return;
            apiUrl = office->apiUrl();
            token = office->issueToken(QStringLiteral("a@toko.test"));
        },
        Qt::BlockingQueuedConnection);
    if (token.isEmpty()) {
        err << "the stand-in back office did not start" << Qt::endl;
        return 1;
    }
    InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), apiUrl);
    Config::reload();
    Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    Preferences *prefs = Preferences::instance();
    prefs->setString(QStringLiteral("access_token"), token);
    // The slug is written out by hand and has to match kSlug, the key under which the shift was
    // seeded.
    prefs->setString(QStringLiteral("company"), QStringLiteral("{\"slug\":\"toko.bench\",\"company\":{\"name\":\"Toko\"}}"));
    prefs->setString(QStringLiteral("outlet"), QStringLiteral("{\"id\":\"out-1\",\"name\":\"Toko Pusat\"}"));
    ConnectivityController::to()->setConnected(true);
    ConnectivityReactions::install();
    Lang::instance()->setLanguage(QStringLiteral("id"));

    DBProvider::setDatabaseFolder(dir.path());
    // One transaction spans all the inserts, so the seeding does not pay for 20,000 separate
    // commits.
    DBProvider::db().inTransaction([] {
        for (int i = 0; i < kSales; ++i)
            DBProvider::db().salesInvoiceAdd(localSale(i, i >= kUnsent));
    });

    // The store's part alone, for the breakdown.
    std::vector<double> reads;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        QueryParam q;
        // Larger than kSales, so the page size cannot cut the count compared with kUnsent below.
        q.perPage = 100000;
        q.filter = QStringLiteral("synced != 1");
        const qsizetype n = DBProvider::db().localSaleMoments(q).size();
        reads.push_back(t.nsecsElapsed() / 1e6);
        if (n != kUnsent)
            return 1;
    }

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    // An empty root item, with %0A as the line break after the import; the view needs a scene to
    // draw and to hold the sheet.
    view.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick%0AItem {}")));
    view.setColor(Qt::white);
    view.show();

    DashboardsController *dashboards = DashboardsController::to();
    FancyDrawerController drawer;
    QElapsedTimer clock;
    std::vector<double> runs;
    QObject *sheet = nullptr;
    bool waiting = false;

    // The window's part: the dialog the navigator asks for is built and opened over the view.
    QObject::connect(&Navigator::instance(), &Navigator::pagePushed, &app,
                     [&](const QUrl &page, const QVariantMap &properties, const QString &, bool dialog, int) {
                         if (!dialog)
                             return;
                         QQmlComponent component(view.engine(), page);
                         sheet = component.createWithInitialProperties(properties);
                         if (!sheet) {
                             err << component.errorString() << Qt::endl;
                             QCoreApplication::exit(1);
                             return;
                         }
                         // The QObject parent settles ownership, while the "parent" property set
                         // next is the visual parent that places the popup in the window.
                         sheet->setParent(view.contentItem());
                         sheet->setProperty("parent", QVariant::fromValue<QObject *>(view.contentItem()));
                         QMetaObject::invokeMethod(sheet, "open");
                     });
    const auto startRun = [&] {
        waiting = true;
        clock.restart();
        runDetached(drawer.handleModalCashier(), QStringLiteral("close entry"));
    };
    // Runs at each frame swap, and the first frame to meet every condition ends the run. The null
    // check on sheet has to precede the property read, as frames can arrive before the sheet
    // exists. A popup's "opened" turns true only after its enter transition, so that time is
    // counted.
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&] {
        if (!waiting || !sheet || !sheet->property("opened").toBool() || dashboards->isLoadingCashier()
            || dashboards->unsyncInvoiceNumbers().size() != kUnsent)
            return;
        runs.push_back(clock.nsecsElapsed() / 1e6);
        // Stops later frames of the same sheet from being recorded as further runs.
        waiting = false;
        // Deferred to the event loop so that the sheet is not deleted inside the window's own
        // frame signal.
        QTimer::singleShot(0, &app, [&] {
            Navigator::instance().close();
            delete sheet;
            sheet = nullptr;
            if (int(runs.size()) == kRuns)
                QCoreApplication::exit(0);
            else
                QTimer::singleShot(20, &app, startRun);
        });
    });
    QTimer::singleShot(0, &app, startRun);
    // Ends a stalled bench after two minutes. Runs finished by then are still printed, but the
    // exit code is 1.
    QTimer::singleShot(120000, &app, [] { QCoreApplication::exit(1); });
    const int rc = app.exec();

    // Also protects the figures below, since the minimum, the maximum and front() need at least
    // one run.
    if (runs.empty()) {
        err << "the closing sheet never showed its unsent sales (held " << dashboards->unsyncInvoiceNumbers().size() << ")"
            << Qt::endl;
        return 1;
    }
    // The first run also builds the sheet's component; the figure is over all runs.
    std::printf("close entry to the filled closing sheet, %d local sales, %d unsent: median %.1f ms (min %.1f, max %.1f "
                "over %zu runs; first %.1f) (target: median < 150 ms)\n",
                kSales, kUnsent, median(runs), *std::min_element(runs.begin(), runs.end()),
                *std::max_element(runs.begin(), runs.end()), runs.size(), runs.front());
    std::printf("  of which reading the unsent sales from the store: median %.1f ms\n", median(reads));
    Container::instance().reset();
    // The office is deleted in its own thread, and before quit(): once that event loop has ended,
    // a blocking call to it would never return.
    QMetaObject::invokeMethod(&officeSide, [office] { delete office; }, Qt::BlockingQueuedConnection);
    officeThread.quit();
    officeThread.wait();
    return rc;
}
