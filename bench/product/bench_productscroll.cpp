// The products screen ("/products" over the registered controllers) scrolled by the mouse wheel
// from its first row to its last over 600 local catalogue entries, loading the next pages as it
// goes: every frame interval while the rows move, from the frames swapped (a frame counts from the
// previous one, or from the notch that set still rows moving; a frame that moved nothing ends the
// count; the two kinds are reported apart too), beside the floor: the same window drawing a moving
// bar and nothing else. The event loop's pauses (a 0 ms timer's gaps) are reported beside them; a
// frame can be late while the loop is free. The goal is no frame interval over 16 ms (60 Hz: over
// 16.7 ms a frame is late, over 25 ms one is missed).
#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "modules/product/productlistactions.h"
#include "modules/product/productroutes.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include "../support/frameclock.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kEntries = 600;
// One wheel notch every 50 ms, as a hand turning the wheel steadily.
constexpr int kWheelMs = 50;
constexpr int kLimitMs = 120000;

double msSince(SteadyClock::time_point t)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

// Entry i: one item (every fifth two, as variants), two selling prices a item, a box conversion
// on every third, stock on hand, names spread over the alphabet so the letter bands show.
Product storeEntry(int i)
{
    static const char *const words[] = {"Apel", "Bakso", "Cokelat", "Donat", "Es Teh", "Fanta", "Gula", "Hotdog",
                                        "Indomie", "Jahe", "Kopi", "Lemon", "Madu", "Nasi", "Oreo", "Pisang",
                                        "Roti", "Susu", "Teh", "Udang", "Vanila", "Wafer", "Yogurt", "Zaitun"};
    const QString id = QStringLiteral("entry-%1").arg(i, 4, 10, QLatin1Char('0'));
    const QString name = QString::fromLatin1(words[(i * 24) / kEntries]) + QStringLiteral(" %1").arg(i, 3, 10, QLatin1Char('0'));
    const QJsonObject pcs{{"id", "u-pcs"}, {"name", "Pcs"}, {"code", "pcs"}};
    const QJsonObject box{{"id", "u-box"}, {"name", "Box"}, {"code", "box"}};
    QJsonArray items;
    const int itemCount = i % 5 == 0 ? 2 : 1;
    for (int n = 0; n < itemCount; ++n) {
        const double price = 5000 + 250 * (i % 17) + 1000 * n;
        QJsonArray prices;
        for (int p = 0; p < 2; ++p)
            prices.append(QJsonObject{{"id", QStringLiteral("price-%1-%2-%3").arg(i).arg(n).arg(p)},
                                      {"price", QJsonObject{{"amount", price - 500 * (p + 1)}}}});
        QJsonObject item{{"id", QStringLiteral("item-%1-%2").arg(i).arg(n)},
                         {"code", QStringLiteral("E%1-%2").arg(i).arg(n)},
                         {"name", itemCount > 1 ? name + QStringLiteral(" %1").arg(QChar(u'A' + n)) : name},
                         {"unit_price", price},
                         {"unit", pcs},
                         {"is_active", true},
                         {"is_salable", true},
                         {"status", "available"},
                         {"quantity", QJsonObject{{"on_hand", (i % 9) - 1}}},
                         {"selling_prices", prices},
                         {"catalog", QJsonObject{{"id", id}, {"code", QStringLiteral("E%1").arg(i)}}}};
        if (i % 3 == 0)
            item.insert("unit_conversions", QJsonArray{QJsonObject{{"unit", box}, {"target", pcs}, {"value", 12}}});
        items.append(item);
    }
    QJsonObject entry{{"id", id}, {"code", QStringLiteral("E%1").arg(i)}, {"name", name},
                      {"status", i % 11 == 0 ? "sold_out" : "available"}, {"products", items}};
    return Product::fromJson(entry);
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

using bench::FrameClock;
using Figures = bench::FrameFigures;

void printFrames(const char *what, const Figures &f)
{
    std::printf("  %s: %d frames; interval median %.1f ms, p95 %.1f ms, p99 %.1f ms, longest %.1f ms; %d over 16.7 ms, "
                "%d over 25 ms, %d over 33 ms\n",
                what, int(f.values.size()), f.quantile(0.5), f.quantile(0.95), f.quantile(0.99), f.max(), f.over(16.7),
                f.over(25), f.over(33));
}

// Runs the event loop until done() or the time is up.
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the app draws on a machine without hardware OpenGL, unless the environment chooses.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
    GFunction::cmpc()->getCurrency();
    DBProvider::setDatabaseFolder(dir.path());
    Lang::instance()->setLanguage(QStringLiteral("en"));

    QList<Product> entries;
    for (int i = 0; i < kEntries; ++i)
        entries << storeEntry(i);
    DBProvider::db().productAddAll(entries);

    // The cart and its start-selling picker, which the list's rows ask, as in the running app.
    OrdersController::to();
    // The catalogue download the list starts is not part of scrolling.
    ProductListActions::setDownloader([](QString) -> QCoro::Task<> { co_return; });
    Navigator &nav = Navigator::instance();
    nav.addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
    registerProductRoutes(nav);
    nav.clearAndPush(QStringLiteral("/products"), QVariantMap{{"isFromDashboard", true}});
    Device::instance()->setDesktopSystem(true);
    Device::instance()->setOs(QStringLiteral("linux"));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent host(&engine);
    host.setData("import QtQuick\nimport QtQuick.Window\nimport NeltoPos.Ui\nimport NeltoPos.Product\n"
                 "Window { id: root; width: 1280; height: 800; visible: true\n"
                 "  Component.onCompleted: Device.attach(root)\n"
                 "  ProductsView { anchors.fill: parent } }",
                 QUrl(QStringLiteral("qrc:/bench/ProductScrollHost.qml")));
    std::unique_ptr<QObject> root(host.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "host not built: %s\n", qPrintable(host.errorString()));
        return 1;
    }
    ProductsController &ctl = ProductsController::to();
    QQuickItem *view = nullptr;
    if (!spinUntil([&] { return (view = findNamed(window->contentItem(), QStringLiteral("listRows"))) && ctl.listed().count() > 0; }, 10000)) {
        std::fprintf(stderr, "the list shows no rows\n");
        return 1;
    }
    spinUntil([] { return false; }, 500);

    // The floor: a bar moving over the window for 3 s, over the list shown.
    Figures floor;
    {
        QQmlComponent bar(&engine);
        bar.setData("import QtQuick\nRectangle { width: 1280; height: 800; color: \"white\"; z: 100\n"
                    "  Rectangle { id: bar; width: 200; height: 40; color: \"#2D98DA\"\n"
                    "    NumberAnimation on y { from: 0; to: 760; duration: 2000; loops: Animation.Infinite } } }",
                    QUrl(QStringLiteral("qrc:/bench/FloorBar.qml")));
        std::unique_ptr<QQuickItem> cover(qobject_cast<QQuickItem *>(bar.create()));
        FrameClock clock;
        // Every frame of the bar moves it.
        int drawn = 0;
        clock.position = [&drawn] { return ++drawn; };
        clock.attach(window);
        spinUntil([] { return false; }, 500);
        cover->setParentItem(window->contentItem());
        clock.start();
        clock.recording = true;
        spinUntil([] { return false; }, 3000);
        QObject::disconnect(clock.connection);
        floor = clock.frames;
    }
    Figures loopGaps;
    bool recording = false;
    auto lastTick = SteadyClock::now();
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const auto now = SteadyClock::now();
        if (recording)
            loopGaps.add(std::chrono::duration<double, std::milli>(now - lastTick).count());
        lastTick = now;
    });
    FrameClock frames;
    frames.position = [view] { return view->property("contentY").toDouble(); };
    // BENCH_TRACE: each late frame with where its time went (the steps of the frame are timed
    // from the window's signals; "before" is the time from the previous frame to this one's start).
    SteadyClock::time_point animated, synced, rendering, rendered;
    if (qEnvironmentVariableIsSet("BENCH_TRACE")) {
        QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] { animated = SteadyClock::now(); }, Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] { synced = SteadyClock::now(); }, Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::beforeRendering, window, [&] { rendering = SteadyClock::now(); }, Qt::DirectConnection);
        QObject::connect(window, &QQuickWindow::afterRendering, window, [&] { rendered = SteadyClock::now(); }, Qt::DirectConnection);
        frames.onLate = [&, view](double ms, double, bool) {
            const auto span = [](SteadyClock::time_point a, SteadyClock::time_point b) {
                return std::chrono::duration<double, std::milli>(b - a).count();
            };
            std::fprintf(stderr, "late frame %.1f ms at contentY %.0f, %d rows listed: before %.1f, polish %.1f, sync %.1f, render %.1f\n",
                         ms, view->property("contentY").toDouble(), int(ctl.listed().count()), ms - span(animated, SteadyClock::now()),
                         span(animated, synced), span(synced, rendering), span(rendering, rendered));
        };
        QObject::connect(&ctl.listed(), &ProductListModel::countChanged, [&ctl] {
            std::fprintf(stderr, "rows listed: %d\n", int(ctl.listed().count()));
        });
    }
    frames.attach(window);

    const QPointF centre = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
    int notches = 0;
    auto start = SteadyClock::now();
    const auto atEnd = [&] {
        return ctl.listed().count() >= ctl.totalCount() && !ctl.isLoadingMore() && view->property("atYEnd").toBool();
    };
    QTimer wheel;
    wheel.setInterval(kWheelMs);
    QObject::connect(&wheel, &QTimer::timeout, [&] {
        QWheelEvent event(centre, window->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Flickable tells a turn of the wheel from a repeat of the same event by its time.
        event.setTimestamp(ulong(msSince(start)));
        frames.start(!view->property("moving").toBool());
        QCoreApplication::sendEvent(window, &event);
        ++notches;
    });

    start = SteadyClock::now();
    lastTick = start;
    recording = true;
    frames.recording = true;
    probe.start();
    wheel.start();
    const bool reached = spinUntil(atEnd, kLimitMs);
    wheel.stop();
    // The last flick runs out.
    spinUntil([&] { return !view->property("moving").toBool(); }, 5000);
    recording = false;
    frames.recording = false;
    probe.stop();
    const double seconds = msSince(start) / 1000;
    const int restFrames = bench::framesAtRest(window);

    const QString backend = QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default") : QQuickWindow::sceneGraphBackend();
    std::printf("products list scrolled by the wheel to its end, %d entries, 1280x800 (%s scene graph)\n", kEntries,
                qPrintable(backend));
    std::printf("  %s in %.1f s: %d notches, %d rows listed of %d\n", reached ? "end reached" : "END NOT REACHED", seconds,
                notches, ctl.listed().count(), ctl.totalCount());
    printFrames("frames while moving", frames.frames);
    Figures moving;
    {
        QList<double> rest = frames.frames.values;
        for (double v : frames.fromRest.values)
            rest.removeOne(v);
        moving.values = rest;
    }
    printFrames("of them counted from the previous frame", moving);
    printFrames("of them counted from a notch that set still rows moving", frames.fromRest);
    std::printf("  frames drawn in the second after the rows stopped: %d (at rest: none but a text cursor's blink)\n", restFrames);
    printFrames("floor (a moving bar alone)", floor);
    printFrames("floor at rest (a still bar set moving by an animation every 150 ms, to its first frame)", bench::restFloor(engine, window));
    std::printf("  event-loop gaps: %d over 16 ms, %d over 30 ms; median of those over 16 ms %.1f ms; longest %.1f ms\n",
                loopGaps.over(16), loopGaps.over(30), loopGaps.median(16), loopGaps.max());
    root.reset();
    Navigator::instance().reset();
    Container::instance().reset();
    DBProvider::db().close();
    return reached ? 0 : 2;
}
