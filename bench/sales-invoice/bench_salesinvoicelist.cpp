// The completed-sales tab over 20,000 approved local sales (or the number given as the first
// argument), offline or, with "online" as the second, beside the stand-in back office answering
// its first page (on a thread of its own, as a server does from its own process). First: the time
// from the list's first load (the sales controller's initialData, run as the tab is built) to its
// first frame drawn with rows, to the whole list read (online: the page's copies stored in place of
// the synced sales and the local sales read again), the longest pause of the event loop meanwhile,
// and the parts the wait is made of (the connectivity answer, the store's read of the approved
// sales on the UI thread, the server's first page). Then the rows scrolled by the mouse
// wheel for 15 s (a notch every 50 ms, down and back), each frame interval measured from the
// frames swapped: a frame counts from the previous one, or from the notch that set still rows
// moving (those are also given apart: they include the render loop's wait for its next tick).
// Beside it the floor: the same window drawing a moving bar and nothing else. Goals: the
// first frame with rows under 200 ms, no frame interval over 16 ms while scrolling (60 Hz: over
// 16.7 ms a frame is late; over 25 ms one is missed).
#include "core/config.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/sales-invoice/controllers/salesinvoicecontroller.h"
#include "modules/sales-invoice/repositories/salesinvoicesrepository.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"

#include "../support/frameclock.h"
#include "backoffice.h"
#include "sync/connectivitycontroller.h"
#include "sync/connectivityreactions.h"
#include "wait.h"
#include "ui/navigation/navigator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SalesInvoicePlugin)

namespace {

int g_sales = 20000;

// Sale i: one of 200 days (100 a day), synced, two lines.
SalesInvoice storeSale(int i)
{
    const QDate day = QDate(2026, 3, 5).addDays(-(i / 100));
    const QJsonArray lines{
        QJsonObject{{"line_number", 1}, {"quantity", 2}, {"unit_price", 15000}, {"product", QJsonObject{{"name", "Kopi"}}}},
        QJsonObject{{"line_number", 2}, {"quantity", 1}, {"unit_price", 8000}, {"product", QJsonObject{{"name", "Roti"}}}}};
    const QJsonObject json{{"id", QStringLiteral("sale-%1").arg(i)},
                           {"number", QStringLiteral("INV-%1").arg(i, 5, 10, QLatin1Char('0'))},
                           {"date", day.toString(Qt::ISODate)},
                           {"time", QTime(8, 0).addSecs((i % 100) * 300).toString("HH:mm:ss")},
                           {"status", "approved"},
                           {"total_amount", 38000},
                           {"customer", QJsonObject{{"name", QStringLiteral("Pelanggan %1").arg(i % 37)}}},
                           {"line_items", lines},
                           {"synced", true},
                           {"isEdit", true}};
    return SalesInvoice::fromJson(json);
}

using SteadyClock = std::chrono::steady_clock;

double msSince(SteadyClock::time_point t)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name && item->isVisible())
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

template<class Fn>
bool spinUntil(Fn done, int ms)
{
    const auto start = SteadyClock::now();
    while (!done()) {
        if (msSince(start) > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

using bench::FrameClock;
using Frames = bench::FrameFigures;

void printFrames(const char *what, const Frames &f)
{
    std::printf("  %s: %d frames; interval median %.1f ms, p95 %.1f ms, p99 %.1f ms, longest %.1f ms; %d over 16.7 ms, "
                "%d over 25 ms, %d over 50 ms\n",
                what, int(f.values.size()), f.quantile(0.5), f.quantile(0.95), f.quantile(0.99), f.max(), f.over(16.7),
                f.over(25), f.over(50));
}

// With BENCH_LATE_FRAMES set, each frame over 16.7 ms is written to stderr as it comes: when, where
// the rows were, and whether it counted from a notch.
void logLateFrames(FrameClock &clock)
{
    if (!qEnvironmentVariableIsSet("BENCH_LATE_FRAMES"))
        return;
    const auto begun = SteadyClock::now();
    clock.onLate = [begun](double ms, double at, bool fromNotch) {
        std::fprintf(stderr, "late frame at %.3f s: %.1f ms, y %.0f%s\n",
                     std::chrono::duration<double>(SteadyClock::now() - begun).count(), ms, at,
                     fromNotch ? ", from a notch at rest" : "");
    };
}

// The floor: the window with a bar moving across it and nothing else, for the given time.
Frames floorFrames(QQmlEngine &engine, QQuickWindow &window, int ms)
{
    QQmlComponent bar(&engine);
    bar.setData("import QtQuick\nRectangle { width: 200; height: 40; color: \"#2D98DA\"\n"
                "  NumberAnimation on y { from: 0; to: 1000; duration: 2000; loops: Animation.Infinite } }",
                QUrl(QStringLiteral("qrc:/bench/FloorBar.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(bar.create()));
    FrameClock clock;
    // Every frame of the bar moves it.
    int drawn = 0;
    clock.position = [&drawn] { return ++drawn; };
    logLateFrames(clock);
    clock.attach(&window);
    spinUntil([] { return false; }, 200);
    item->setParentItem(window.contentItem());
    clock.start();
    clock.recording = true;
    spinUntil([] { return false; }, ms);
    clock.recording = false;
    QObject::disconnect(&window, &QQuickWindow::frameSwapped, &window, nullptr);
    return clock.frames;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the app draws on a machine without hardware OpenGL, unless the environment chooses.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    if (argc > 1)
        g_sales = std::max(1, std::atoi(argv[1]));
    const bool online = argc > 2 && std::strcmp(argv[2], "online") == 0;
    const int kSales = g_sales;
    QTemporaryDir dir;

    // The back office answers from a thread of its own.
    QThread officeThread;
    QObject officeSide;
    officeSide.moveToThread(&officeThread);
    officeThread.start();
    BackOffice *office = nullptr;
    QString apiUrl, token;
    quint16 officePort = 0;
    if (online) {
        QMetaObject::invokeMethod(
            &officeSide,
            [&] {
                office = new BackOffice;
                QJsonArray page;
                for (int i = 0; i < 30; ++i) {
                    QJsonObject sale = storeSale(i).toJson();
                    sale.remove("synced");
                    sale.remove("isEdit");
                    sale.insert("department", QJsonObject{{"id", "o1"}});
                    page.append(sale);
                }
                office->seed(QJsonObject{
                    {"companies", QJsonArray{QJsonObject{{"slug", "toko.bench"}, {"name", "Toko"}}}},
                    {"users", QJsonArray{QJsonObject{{"email", "a@toko.test"}, {"password", "x"}, {"companies", QJsonArray{"toko.bench"}}}}},
                    {"data", QJsonObject{{"toko.bench", QJsonObject{{"sales_invoices", page}}}}}});
                if (!office->listen()) {
                    delete office;
                    office = nullptr;
                    return;
                }
                apiUrl = office->apiUrl();
                officePort = office->port();
                token = office->issueToken(QStringLiteral("a@toko.test"));
            },
            Qt::BlockingQueuedConnection);
        if (!office) {
            std::fprintf(stderr, "the stand-in back office did not start\n");
            return 1;
        }
        InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), apiUrl);
        Config::reload();
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        Preferences *prefs = Preferences::instance();
        prefs->setString(QStringLiteral("access_token"), token);
        prefs->setString(QStringLiteral("company"), QStringLiteral("{\"slug\":\"toko.bench\",\"company\":{\"name\":\"Toko\"}}"));
        prefs->setString(QStringLiteral("outlet"), QStringLiteral("{\"id\":\"o1\",\"name\":\"Pusat\"}"));
        ConnectivityController::to()->setConnected(true);
        ConnectivityReactions::install();
    } else {
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    }
    DBProvider::setDatabaseFolder(dir.path());
    Lang::instance()->setLanguage(QStringLiteral("en"));
    // Offline: the reachability probe goes to a port where nothing listens.
    QTcpSocket held;
    held.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress);
    InstallSettings::instance().set("reachability", "CHECK_ADDRESSES",
                                    QStringLiteral("127.0.0.1:%1").arg(online ? officePort : held.localPort()));
    InstallSettings::instance().set("reachability", "TIMEOUT_MS", "500");
    Config::reload();

    DBProvider::db().inBulkTransaction([kSales] {
        for (int i = 0; i < kSales; ++i)
            DBProvider::db().salesInvoiceAdd(storeSale(i));
    });

    // The parts of the wait, alone: the store's read of the approved sales and the server's page.
    double localReadMs = 0;
    {
        QElapsedTimer t;
        t.start();
        QueryParam q;
        q.filter = QStringLiteral("status = ?");
        q.filterArgs = {QStringLiteral("approved")};
        const qsizetype n = DBProvider::db().getLocalSalesInvoice(q).size();
        localReadMs = t.nsecsElapsed() / 1e6;
        if (n != kSales)
            return 1;
    }
    double pageMs = -1;
    if (online) {
        SalesInvoicesRepository repository;
        QElapsedTimer t;
        t.start();
        QueryParam q = SalesInvoiceController::firstPage();
        q.filter = QStringLiteral("&status[$ne]=draft");
        waitTask(repository.get(q));
        pageMs = t.nsecsElapsed() / 1e6;
    }

    SalesInvoiceController::to();
    // The cart, which the list asks for the user's rights, as the running app has it.
    OrdersController::to();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1920, 1080);
    Device::instance()->setWindowSize(1920, 1080);
    Device::instance()->setDesktopSystem(true);
    window.show();
    const Frames floor = floorFrames(engine, window, 3000);

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/NeltoPos/SalesInvoice/SalesInvoiceListBuilder.qml")));
    if (component.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    SalesInvoiceController *sales = SalesInvoiceController::to();
    QElapsedTimer clock;
    double loadedMs = -1;
    double drawnMs = -1;
    double probedMs = -1; // the list's first change: initialData has the connectivity answer
    bool rowsInFrame = false;
    bool firstDone = false;
    const auto finishWhenDone = [&] { firstDone = loadedMs >= 0 && drawnMs >= 0; };
    const int expected = online ? 10 : kSales;
    QObject::connect(sales, &SalesInvoiceController::salesInvoiceListChanged, &app, [&] {
        if (probedMs < 0)
            probedMs = clock.nsecsElapsed() / 1e6;
        // Online the list is done once the store holds the page's copies and the local sales are read again.
        if (loadedMs < 0 && !sales->isLoading() && !sales->isReadingLocal() && sales->invoiceRows()->rowCount() >= expected
            && sales->invoiceCount() >= expected) {
            loadedMs = clock.nsecsElapsed() / 1e6;
            finishWhenDone();
        }
    });
    // The frame being made lays out the rows the model holds as it starts, once the list shows them.
    QQuickItem *item = nullptr;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &app, [&] {
        rowsInFrame = rowsInFrame || (item && sales->invoiceRows()->rowCount() > 0 && !sales->isLoading());
    });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        if (rowsInFrame && drawnMs < 0) {
            drawnMs = clock.nsecsElapsed() / 1e6;
            finishWhenDone();
        }
    });
    // The event loop's pauses while the list loads (from the page built on).
    double longestGapMs = 0;
    qint64 lastTick = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, &app, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (!firstDone)
            longestGapMs = std::max(longestGapMs, (now - lastTick) / 1e6);
        lastTick = now;
    });

    clock.start();
    // Building the tab runs its first load.
    item = qobject_cast<QQuickItem *>(component.create());
    if (!item)
        return 1;
    const double builtMs = clock.nsecsElapsed() / 1e6;
    lastTick = clock.nsecsElapsed();
    probe.start();
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(1920, 1080));
    if (!spinUntil([&] { return firstDone; }, 120000)) {
        std::fprintf(stderr, "the list did not load\n");
        return 1;
    }
    probe.stop();

    // Scrolling: the wheel turned a notch every 50 ms, down for 7.5 s and back up.
    // The grouped rows: the list view of the list body that is shown.
    QQuickItem *view = nullptr;
    if (QQuickItem *list = findNamed(item, QStringLiteral("invoiceList"))) {
        const QList<QQuickItem *> all = list->findChildren<QQuickItem *>();
        for (QQuickItem *c : all) {
            if (c->inherits("QQuickListView") && c->isVisible()) {
                view = c;
                break;
            }
        }
    }
    if (!view) {
        std::fprintf(stderr, "no list view shown\n");
        return 1;
    }
    FrameClock frames;
    frames.position = [view] { return view->property("contentY").toDouble(); };
    logLateFrames(frames);
    frames.attach(&window);
    const QPointF centre = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
    const auto scrollStart = SteadyClock::now();
    double deepest = 0;
    int notches = 0;
    QTimer wheel;
    wheel.setInterval(50);
    QObject::connect(&wheel, &QTimer::timeout, &app, [&] {
        const bool down = msSince(scrollStart) < 7500;
        QWheelEvent event(centre, window.mapToGlobal(centre), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        event.setTimestamp(ulong(msSince(scrollStart)));
        frames.start(!view->property("moving").toBool());
        QCoreApplication::sendEvent(&window, &event);
        ++notches;
        deepest = std::max(deepest, view->property("contentY").toDouble());
    });
    frames.recording = true;
    wheel.start();
    spinUntil([&] { return msSince(scrollStart) > 15000; }, 20000);
    wheel.stop();
    spinUntil([&] { return !view->property("moving").toBool(); }, 5000);
    frames.recording = false;
    const int restFrames = bench::framesAtRest(&window);

    std::printf("sales list, %d local sales %s, 1920x1080 (%s scene graph)\n", kSales, online ? "online" : "offline",
                qPrintable(QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default") : QQuickWindow::sceneGraphBackend()));
    std::printf("  first frame with rows %.1f ms (target < 200 ms), list done %.1f ms; connectivity answer at %.1f ms; "
                "longest event-loop pause %.1f ms; page built in %.1f ms; %d rows\n",
                drawnMs, loadedMs, probedMs, longestGapMs, builtMs, sales->invoiceRows()->rowCount());
    std::printf("  parts alone: the store's read of the %d approved sales %.1f ms (run here on the UI thread; the "
                "list reads them on a thread of its own)", kSales, localReadMs);
    if (online)
        std::printf(", the server's first page %.1f ms", pageMs);
    std::printf("\n");
    std::printf("  scrolled by the wheel 15 s: %d notches, down to y %.0f and back to %.0f\n", notches, deepest,
                view->property("contentY").toDouble());
    printFrames("frames while scrolling", frames.frames);
    printFrames("of them from a notch with the rows at rest", frames.fromRest);
    std::printf("  frames drawn in the second after the rows stopped: %d (at rest: none but a text cursor's blink)\n", restFrames);
    printFrames("floor (a moving bar alone)", floor);
    printFrames("floor at rest (a still bar set moving by an animation every 150 ms, to its first frame)", bench::restFloor(engine, &window));
    delete item;
    Container::instance().reset();
    DBProvider::db().close();
    if (office)
        QMetaObject::invokeMethod(&officeSide, [&] { delete office; }, Qt::BlockingQueuedConnection);
    officeThread.quit();
    officeThread.wait();
    return 0;
}
