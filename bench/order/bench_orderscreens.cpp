// The order screens as the cashier's hand meets them, on the real "/order" screen (OrderView) in a
// window, each figure timed to the frame the window swaps with the result, beside the floor of an
// empty frame (an update with nothing changed):
//  - desktop grid over 20,000 catalogue entries: Enter in the entry row's PLU cell, a typed code
//    committed, to the frame that shows the new line and to the one that shows the new total (as
//    on the tablet), with 1, 50 and 200 lines in the cart and the demo's two active promotions in
//    the promotion column, beside a typed character's frame in the same cell;
//  - tablet side over 20,000 entries: a tile tap to the frame that shows the line, then to the
//    frame showing the totals, from the tap (the cart recomputes them 500 ms after the change, a
//    wait the bench sits out in real time) and from the end of that wait;
//  - tablet grid over 20,000 entries scrolled by the wheel, loading its pages as it goes: every
//    frame interval while it moves, and the cost of the first pages beside the last ones reached.
//    The script heap's collections while it moves are counted too (the engine's own report of each
//    mark phase: its time and the objects it marked), with the entries loaded when each ran.
//  - the tablet grid's tiles: two rows built at once, to the frame that shows them.
// Arguments pick the parts: desktop, tap, scroll, tiles (all four without any); BENCH_ENTRIES changes
// the catalogue's size, BENCH_LINES (desktop) and BENCH_TAP_LINES (tablet, a list) the cart's;
// BENCH_TRACE prints the long frames and the engine's collection reports as they come.
#include "grantedrights.h"
#include "quicksetup.h"

#include "app/live/liveorderneighbours.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/preferences.h"
#include "modules/order/controllers/cartgridmodel.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/order/orderroutes.h"
#include "records/promo/productdiscount.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/helpers/accessrights.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include "../support/frameclock.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentPlugin)

namespace {

using SteadyClock = std::chrono::steady_clock;
// The catalogue's size: BENCH_ENTRIES, 20,000 without it.
int catalogueSize()
{
    const int n = qEnvironmentVariableIntValue("BENCH_ENTRIES");
    return n > 0 ? n : 20000;
}
constexpr int kRepeats = 9;
constexpr int kWheelMs = 50;
constexpr int kScrollLimitMs = 30000;

double msSince(SteadyClock::time_point t)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

// One collection of the script heap: its mark phase's time, the objects marked, the entries
// loaded when it ran.
struct Collection
{
    double markMs = 0;
    int marked = 0;
    int entries = 0;
};
// Collected while set: the scroll part's list and how it reads the entries loaded.
QList<Collection> *g_collections = nullptr;
std::function<int()> g_entries;
QtMessageHandler g_previousHandler = nullptr;

// Reads the engine's collection reports ("Marked object in N us.", "N objects marked"); they
// reach the output only with BENCH_TRACE.
void collectionReports(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "qt.qml.gc.allocatorStats") == 0) {
        if (g_collections) {
            static const QRegularExpression markedIn(QStringLiteral("Marked object in (\\d+) us"));
            static const QRegularExpression objects(QStringLiteral("(\\d+) objects marked"));
            if (const auto m = markedIn.match(message); m.hasMatch())
                g_collections->append({m.captured(1).toDouble() / 1000, 0, g_entries ? g_entries() : 0});
            else if (const auto m = objects.match(message); m.hasMatch() && !g_collections->isEmpty())
                g_collections->last().marked = m.captured(1).toInt();
        }
        if (!qEnvironmentVariableIsSet("BENCH_TRACE"))
            return;
    }
    g_previousHandler(type, context, message);
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

double maxOf(const QList<double> &v)
{
    return v.isEmpty() ? 0 : *std::max_element(v.cbegin(), v.cend());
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

QQuickItem *findShown(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findShown(child, name))
            return found;
    }
    return nullptr;
}

// A catalogue entry with one item; its code is the id upper-cased.
Product entry(const QString &id, const QString &name, double price)
{
    return Product::fromJson(QJsonObject{
        {"id", id}, {"code", id.toUpper()}, {"name", name}, {"status", "available"},
        {"products", QJsonArray{QJsonObject{{"id", "v-" + id}, {"code", "C-" + id}, {"name", "Item " + name},
                                            {"unit_price", price}, {"is_salable", true}, {"is_active", true},
                                            {"catalog", QJsonObject{{"id", id}, {"code", id.toUpper()}, {"name", name}}},
                                            {"unit", QJsonObject{{"id", "pcs"}, {"name", "Pcs"}}}}}}});
}

OrderItems line(qint64 number, const Product &e)
{
    OrderItems l;
    l.lineNumber = number;
    l.product = OrdersController::productReference(e.products.first(), e);
    l.quantity = 1;
    l.unitPrice = e.products.first().unitPrice;
    l.unit = e.products.first().unit;
    l.discount.type = QStringLiteral("rate");
    return l;
}

// The frame after whatever runs in act, once done() holds (checked as each frame is swapped).
// The frames toFrame last saw swapped, the one that showed the result included.
int g_framesSeen = 0;

double toFrame(QQuickWindow *window, const std::function<void()> &act, const std::function<bool()> &done)
{
    bool seen = false;
    g_framesSeen = 0;
    const QMetaObject::Connection link = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            if (!seen)
                ++g_framesSeen;
            seen = seen || done();
        },
        Qt::DirectConnection);
    const auto start = SteadyClock::now();
    act();
    window->update();
    spinUntil([&] { return seen; }, 10000);
    const double ms = msSince(start);
    QObject::disconnect(link);
    return ms;
}

// The Enter's frame on its own, for a profiler told to count only inside it
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*enterToFrame*').
[[gnu::noinline]] double enterToFrame(QQuickWindow *window, const std::function<void()> &act, const std::function<bool()> &done)
{
    return toFrame(window, act, done);
}

// Frames until nothing more is pending.
void settle(QQuickWindow *window)
{
    for (int i = 0; i < 4; ++i)
        toFrame(window, [] {}, [] { return true; });
}

double floorFrame(QQuickWindow *window)
{
    QList<double> t;
    for (int i = 0; i < kRepeats; ++i)
        t << toFrame(window, [] {}, [] { return true; });
    return median(t);
}

struct Screen
{
    QTemporaryDir dir;
    GrantedRights rights;
    LiveOrderNeighbours neighbours;
    ManualClock clock;
    QQmlEngine *engine = nullptr;
    std::unique_ptr<QObject> root;
    QQuickWindow *window = nullptr;
};

void prepare(Screen &s, bool desktop, int width, int height, const QList<Product> &catalogue,
             const std::function<void()> &alsoStore = {})
{
    Clock::setInstance(&s.clock);
    Navigator::instance().reset();
    Container::instance().reset();
    SnackbarQueue::instance()->reset();
    Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"r1","name":"Sari"})"));
    Preferences::instance()->setString(QStringLiteral("outlet"), QStringLiteral(R"({"id":"o-1","name":"Central","code":"OUT1"})"));
    Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
    GFunction::cmpc()->getCurrency();
    DBProvider::db().deleteAll(true);
    QSqlQuery(DBProvider::db().database()).exec(QStringLiteral("DELETE FROM setting_transactions"));
    DBProvider::db().productAddAll(catalogue);
    if (alsoStore)
        alsoStore();
    Device::instance()->setDesktopSystem(desktop);
    Device::instance()->setOs(desktop ? QStringLiteral("linux") : QStringLiteral("android"));
    PlatformType::setOsOverride(desktop ? Os::linux : Os::android);
    Device::instance()->setWindowSize(width, height);
    Navigator::instance().clearAndPush(QStringLiteral("/order"));
    QQmlComponent host(s.engine);
    host.setData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport NeltoPos.Order\n"
                                "Window { width: %1; height: %2; visible: true\n"
                                "  OrderView { anchors.fill: parent } }")
                     .arg(width)
                     .arg(height)
                     .toUtf8(),
                 QUrl(QStringLiteral("qrc:/bench/OrderScreensHost.qml")));
    s.root.reset(host.create());
    s.window = qobject_cast<QQuickWindow *>(s.root.get());
    if (!s.window)
        std::fprintf(stderr, "host not built: %s\n", qPrintable(host.errorString()));
    else // The app's engine builds views' rows out of sight between frames through its window, as here.
        s.engine->setIncubationController(s.window->incubationController());
}

void finish(Screen &s)
{
    s.engine->setIncubationController(nullptr);
    s.root.reset();
    s.window = nullptr;
    Navigator::instance().reset();
    Container::instance().reset();
    QCoreApplication::processEvents();
}

QList<Product> bigCatalogue()
{
    static const char *const words[] = {"Apel", "Bakso", "Cokelat", "Donat", "Es Teh", "Fanta", "Gula", "Hotdog",
                                        "Indomie", "Jahe", "Kopi", "Lemon", "Madu", "Nasi", "Oreo", "Pisang"};
    QList<Product> out;
    out << entry(QStringLiteral("tea"), QStringLiteral("tea"), 10000);
    for (int i = 1; i < catalogueSize(); ++i)
        out << entry(QStringLiteral("e%1").arg(i, 5, 10, QLatin1Char('0')),
                     QString::fromLatin1(words[i % 16]) + QStringLiteral(" %1").arg(i, 5, 10, QLatin1Char('0')), 5000 + 250 * (i % 17));
    return out;
}

void typeKey(Screen &s, Qt::Key key, char c = 0)
{
    s.clock.advance(200);
    if (c)
        QTest::keyClick(s.window, c);
    else
        QTest::keyClick(s.window, key);
}

QList<int> benchLines()
{
    const QString only = qEnvironmentVariable("BENCH_LINES");
    return only.isEmpty() ? QList<int>{1, 50, 200} : QList<int>{only.toInt()};
}

// The demo's active promotions at the bench's outlet: one on every order, one on two of an item.
void storeDemoPromotions()
{
    const QJsonObject always{{"start", "2024-01-01"}, {"end", "2099-12-31"}};
    const QJsonObject allDay{{"start", "00:00:00"}, {"end", "23:59:00"}};
    const QJsonObject everyDay{{"sunday", true}, {"monday", true}, {"tuesday", true}, {"wednesday", true},
                               {"thursday", true}, {"friday", true}, {"saturday", true}};
    const QJsonArray outlet{QJsonObject{{"id", "o-1"}, {"name", "Central"}}};
    const QJsonObject quota{{"allocation", 0}, {"used", 0}, {"remaining", 0}, {"reset", QJsonObject{{"day_cycle", 1}}}};
    const QJsonObject special{{"id", "promo-1"}, {"type", "special"}, {"name", "Promo Spesial"}, {"code", "SPESIAL10"},
                              {"description", "Potongan 10% untuk seluruh belanja"},
                              {"discount", QJsonObject{{"type", "rate"}, {"rate", 10}}}, {"restricted_products", QJsonArray{}},
                              {"discounted_products", QJsonArray{}}, {"is_active", true}, {"is_discount_for_other_product", false},
                              {"valid_date", always}, {"valid_time", allDay}, {"valid_day", everyDay}, {"quota", quota},
                              {"restricted_departments", outlet}, {"reward", QJsonObject{{"type", "discount"}}}};
    QJsonObject byQuantity = special;
    byQuantity[QStringLiteral("id")] = QStringLiteral("promo-2");
    byQuantity[QStringLiteral("type")] = QStringLiteral("by_quantity");
    byQuantity[QStringLiteral("name")] = QStringLiteral("Beli 2 Rice");
    byQuantity[QStringLiteral("code")] = QStringLiteral("RICE2");
    byQuantity[QStringLiteral("discount")] = QJsonObject{{"type", "rate"}, {"rate", 15}};
    byQuantity[QStringLiteral("restricted_products")] = QJsonArray{QJsonObject{
        {"id", "group-1"},
        {"products", QJsonArray{QJsonObject{{"product", QJsonObject{{"id", "v-rice"}, {"code", "C-rice"}, {"name", "Item rice"}}},
                                            {"minimum_quantity", 2}}}}}};
    for (const QJsonObject &promo : {special, byQuantity})
        DBProvider::db().productDiscountAdd(ProductDiscount::fromJson(promo));
}

void benchDesktop(Screen &s)
{
    // The cart's lines are rice; the code typed is tea's, so each Enter adds a line of its own.
    const Product rice = entry(QStringLiteral("rice"), QStringLiteral("rice"), 10500);
    QList<Product> catalogue = bigCatalogue();
    catalogue << rice;
    prepare(s, true, 1920, 1080, catalogue, storeDemoPromotions);
    if (!s.window)
        return;
    OrdersController *cart = OrdersController::to();
    QQuickItem *grid = nullptr;
    if (!spinUntil([&] { return (grid = findShown(s.window->contentItem(), QStringLiteral("orderDesktopListBuilder"))) != nullptr; }, 10000)) {
        std::fprintf(stderr, "no desktop grid\n");
        return;
    }
    auto *rows = qobject_cast<CartGridModel *>(grid->property("rows").value<QObject *>());
    settle(s.window);
    const double floor = floorFrame(s.window);
    std::printf("desktop grid, %d entries: Enter in the PLU cell (a typed code) to the frames showing its line and the "
                "new total, %d times each\n", int(catalogue.size()), kRepeats);
    std::printf("  floor (an empty frame): median %.2f ms\n", floor);
    QList<double> typed;
    for (int lines : benchLines()) {
        QList<double> times;
        QList<double> totals;
        QList<double> fromEnter;
        for (int r = 0; r < kRepeats; ++r) {
            cart->clearAllItems();
            for (int i = 1; i < lines; ++i)
                cart->items.append(line(i, rice));
            cart->update({QStringLiteral("order_section")});
            spinUntil([&] { return rows->rowCount() == lines; }, 5000);
            settle(s.window);
            // The entry row in sight, as it is for the cashier who typed the lines before.
            if (auto *table = grid->property("table").value<QQuickItem *>()) {
                QMetaObject::invokeMethod(table, "forceLayout");
                table->setProperty("contentY", table->property("originY").toDouble()
                                                   + std::max(0.0, table->property("contentHeight").toDouble() - table->height()));
                settle(s.window);
            }
            QMetaObject::invokeMethod(grid, "focusGrid");
            rows->setCurrent(rows->rowCount() - 1, QStringLiteral("plu"));
            settle(s.window);
            typeKey(s, Qt::Key_Return);
            for (char c : {'T', 'E'})
                typeKey(s, Qt::Key_unknown, c);
            settle(s.window);
            // The last character of the code, to the frame that shows it in the cell.
            s.clock.advance(200);
            QQuickItem *content = s.window->contentItem();
            typed << toFrame(s.window, [&] { QTest::keyClick(s.window, 'A'); }, [] { return true; });
            settle(s.window);
            s.clock.advance(200);
            const qsizetype before = cart->items.size();
            QQuickItem *shownTotal = findShown(content, QStringLiteral("totalPriceAmount"));
            const double totalBefore = shownTotal ? shownTotal->property("count").toDouble() : 0;
            const auto totalShown = [&] {
                QQuickItem *total = findShown(content, QStringLiteral("totalPriceAmount"));
                return total && total->property("count").toDouble() > totalBefore;
            };
            SteadyClock::time_point enterAt;
            int frames = 0;
            times << enterToFrame(
                s.window,
                [&] {
                    enterAt = SteadyClock::now();
                    QTest::keyClick(s.window, Qt::Key_Return);
                },
                [&] { return cart->items.size() > before && rows->rowCount() == lines + 1; });
            frames = g_framesSeen;
            // The cart computes its totals 500 ms after a change: that time passes in real time,
            // then the cart's clock (the manual one here) moves over it.
            spinUntil([&] { return msSince(enterAt) >= 500; }, 1000);
            const double waited = msSince(enterAt);
            totals << (totalShown() ? 0.0 : toFrame(s.window, [&] { s.clock.advance(500); }, totalShown));
            fromEnter << waited + totals.last();
            settle(s.window);
            if (qEnvironmentVariableIsSet("BENCH_TRACE"))
                std::fprintf(stderr, "lines %d: items %d rows %d current %d %s; row %.1f ms (frame %d), total %.1f ms after the wait\n",
                             lines, int(cart->items.size()), rows->rowCount(), rows->currentRow(),
                             qPrintable(rows->currentCell()), times.last(), frames, totals.last());
        }
        std::printf("  %3d lines: line shown median %.2f ms  longest %.2f ms (goal 16 ms: %s)\n", lines, median(times),
                    maxOf(times), median(times) < 16 ? "met" : "missed");
        std::printf("             total shown from the Enter median %.2f ms  longest %.2f ms; from the end of the cart's "
                    "500 ms wait median %.2f ms  longest %.2f ms (goal 16 ms: %s)\n",
                    median(fromEnter), maxOf(fromEnter), median(totals), maxOf(totals), median(totals) < 16 ? "met" : "missed");
    }
    std::printf("  a typed character to the frame showing it in the cell: median %.2f ms  longest %.2f ms\n", median(typed),
                maxOf(typed));
    cart->clearAllItems();
    finish(s);
}

QQuickItem *tabletGrid(Screen &s)
{
    QQuickItem *grid = nullptr;
    spinUntil([&] {
        grid = findShown(s.window->contentItem(), QStringLiteral("gridOrderProduct"));
        return grid && !OrdersController::to()->product.isEmpty();
    }, 20000);
    return grid;
}

// The lines already in the cart at a tablet tap: BENCH_TAP_LINES, a list such as "0,50,200".
QList<int> tapCarts()
{
    QList<int> out;
    for (const QString &n : qEnvironmentVariable("BENCH_TAP_LINES").split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << n.toInt();
    return out.isEmpty() ? QList<int>{0} : out;
}

void benchTap(Screen &s, const QList<Product> &catalogue)
{
    prepare(s, false, 1280, 800, catalogue);
    if (!s.window)
        return;
    OrdersController *cart = OrdersController::to();
    if (!tabletGrid(s)) {
        std::fprintf(stderr, "no tablet grid\n");
        return;
    }
    settle(s.window);
    const double floor = floorFrame(s.window);
    for (int lines : tapCarts()) {
        QList<double> lineTimes;
        QList<double> totalTimes;
        QList<double> fromTapTimes;
        for (int r = 0; r < kRepeats; ++r) {
            cart->clearAllItems();
            // The cart's other lines are entries from the end of the catalogue, none of them tapped.
            for (int i = 0; i < lines; ++i)
                cart->items.append(line(i + 1, catalogue.at(catalogue.size() - 1 - i)));
            if (lines > 0) {
                cart->addSumaryOrder();
                cart->update({QStringLiteral("order_section")});
                s.clock.advance(500);
                // The total's count-up runs out before the tap.
                spinUntil([] { return false; }, 600);
            }
            settle(s.window);
            const QString name = cart->product.at(r % 4).name.value_or(QString());
            QQuickItem *tile = findShown(s.window->contentItem(), QStringLiteral("productGridTile ") + name);
            if (!tile) {
                std::fprintf(stderr, "no tile %s\n", qPrintable(name));
                return;
            }
            const QPoint centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() * 0.75)).toPoint();
            QQuickItem *content = s.window->contentItem();
            SteadyClock::time_point tapAt;
            const double lineMs = toFrame(
                s.window,
                [&] {
                    tapAt = SteadyClock::now();
                    QTest::mouseClick(s.window, Qt::LeftButton, {}, centre);
                },
                [&] {
                    QQuickItem *list = findShown(content, QStringLiteral("summaryList"));
                    return list && list->property("count").toInt() == lines + 1;
                });
            // The cart computes its totals 500 ms after a change: the bench lets that time pass
            // (frames go on), then moves the cart's clock (the manual one here) over it and times
            // the frame that shows the new total's count start, from the end of the wait and from the tap.
            QQuickItem *shownTotal = findShown(content, QStringLiteral("totalAmount"));
            const double before = shownTotal ? shownTotal->property("count").toDouble() : 0;
            spinUntil([&] { return msSince(tapAt) >= 500; }, 1000);
            const double waited = msSince(tapAt);
            const double totalMs = toFrame(
                s.window, [&] { s.clock.advance(500); },
                [&] {
                    QQuickItem *total = findShown(content, QStringLiteral("totalAmount"));
                    return total && total->property("count").toDouble() > before;
                });
            lineTimes << lineMs;
            totalTimes << totalMs;
            fromTapTimes << waited + totalMs;
            if (qEnvironmentVariableIsSet("BENCH_TRACE"))
                std::fprintf(stderr, "tap %d (%s): line %.1f ms, totals %.1f ms after the wait, %.1f ms after the tap\n", r,
                             qPrintable(name), lineMs, totalMs, waited + totalMs);
            // The total's count-up runs out before the next tap.
            spinUntil([] { return false; }, 600);
        }
        std::printf("tablet side, %d entries, %d lines in the cart: a tile tap to the frame showing its line, %d taps\n",
                    catalogueSize(), lines, kRepeats);
        std::printf("  floor (an empty frame): median %.2f ms\n", floor);
        std::printf("  line shown: median %.2f ms  longest %.2f ms  (goal 16 ms: %s)\n", median(lineTimes), maxOf(lineTimes),
                    median(lineTimes) < 16 ? "met" : "missed");
        std::printf("  totals shown, from the tap: median %.2f ms  longest %.2f ms\n", median(fromTapTimes), maxOf(fromTapTimes));
        std::printf("  totals shown, from the end of the cart's 500 ms wait: median %.2f ms  longest %.2f ms\n",
                    median(totalTimes), maxOf(totalTimes));
        std::fflush(stdout);
    }
    cart->clearAllItems();
    finish(s);
}

void benchScroll(Screen &s, const QList<Product> &catalogue)
{
    prepare(s, false, 1280, 800, catalogue);
    if (!s.window)
        return;
    OrdersController *cart = OrdersController::to();
    QQuickItem *grid = tabletGrid(s);
    if (!grid) {
        std::fprintf(stderr, "no tablet grid\n");
        return;
    }
    settle(s.window);
    const double floor = floorFrame(s.window);
    // Each frame interval while moving, with the number of entries loaded when it ended. An
    // interval runs from one swap to the next: the first swap while recording only starts one.
    QList<QPair<int, double>> frames;
    std::optional<SteadyClock::time_point> lastFrame;
    bool recording = false;
    QObject::connect(s.window, &QQuickWindow::frameSwapped, s.window, [&] {
        const auto now = SteadyClock::now();
        if (recording && lastFrame)
            frames << qMakePair(int(cart->product.size()), std::chrono::duration<double, std::milli>(now - *lastFrame).count());
        lastFrame = recording ? std::optional(now) : std::nullopt;
    }, Qt::DirectConnection);
    const QPointF centre = grid->mapToScene(QPointF(grid->width() / 2, grid->height() / 2));
    const auto start = SteadyClock::now();
    QTimer wheel;
    wheel.setInterval(kWheelMs);
    QObject::connect(&wheel, &QTimer::timeout, [&] {
        QWheelEvent event(centre, s.window->mapToGlobal(centre), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        event.setTimestamp(ulong(msSince(start)));
        QCoreApplication::sendEvent(s.window, &event);
    });
    const int pages = 80;
    const int target = 16 * pages;
    QList<Collection> collections;
    g_entries = [cart] { return int(cart->product.size()); };
    lastFrame.reset();
    recording = true;
    g_collections = &collections;
    wheel.start();
    const bool reached = spinUntil([&] { return cart->product.size() >= target; }, kScrollLimitMs);
    wheel.stop();
    g_collections = nullptr;
    recording = false;
    const double seconds = msSince(start) / 1000;
    const int loaded = int(cart->product.size());
    // The grid left at rest where the wheel stopped.
    QQuickItem *view = grid->findChild<QQuickItem *>(QStringLiteral("gridOrderProductView"));
    spinUntil([view] { return !view || !view->property("moving").toBool(); }, 5000);
    const int restFrames = bench::framesAtRest(s.window);
    QList<double> all;
    QList<double> first;
    QList<double> last;
    for (const auto &f : std::as_const(frames)) {
        all << f.second;
        if (f.first <= 16 * 10)
            first << f.second;
        if (f.first > loaded - 16 * 10)
            last << f.second;
    }
    if (qEnvironmentVariableIsSet("BENCH_TRACE")) {
        // The long frames, and whether a page came in during them.
        for (qsizetype i = 0; i < frames.size(); ++i) {
            if (frames.at(i).second > 16.7)
                std::fprintf(stderr, "frame %d: %.1f ms, entries %d%s\n", int(i), frames.at(i).second, frames.at(i).first,
                             i > 0 && frames.at(i).first != frames.at(i - 1).first ? " (a page came in)" : "");
        }
    }
    std::printf("tablet grid, %d entries, scrolled by the wheel (a notch every %d ms) towards %d pages of 16\n", catalogueSize(),
                kWheelMs, pages);
    std::printf("  floor (an empty frame): median %.2f ms\n", floor);
    std::printf("  %s: %d entries loaded in %.1f s, %d frames\n", reached ? "target reached" : "TARGET NOT REACHED", loaded,
                seconds, int(all.size()));
    const auto longFrames = std::count_if(all.cbegin(), all.cend(), [](double ms) { return ms > 16.7; });
    std::printf("  frame interval: median %.2f ms  longest %.2f ms  (goal 20 ms at the longest: %s); %d over 16.7 ms\n",
                median(all), maxOf(all), maxOf(all) <= 20 ? "met" : "missed", int(longFrames));
    std::printf("  per page: first 10 pages median %.2f / longest %.2f ms; last 10 pages median %.2f / longest %.2f ms\n",
                median(first), maxOf(first), median(last), maxOf(last));
    std::printf("  frames drawn in the second after the grid stopped: %d (at rest: none but a text cursor's blink)\n", restFrames);
    QList<double> marks;
    QStringList marked;
    for (const Collection &c : std::as_const(collections)) {
        marks << c.markMs;
        marked << QStringLiteral("%1 (%2 entries)").arg(c.marked).arg(c.entries);
    }
    std::printf("  script heap collections while moving: %d; longest mark %.2f ms; objects marked: %s\n", int(collections.size()),
                maxOf(marks), marked.isEmpty() ? "-" : qPrintable(marked.join(QStringLiteral(", "))));
    // The floor of a moving frame: the same window with a bar moving over the grid and nothing
    // else moving, as long as a third of the scroll took.
    QQmlComponent barComponent(s.engine);
    barComponent.setData("import QtQuick\nRectangle { width: 200; height: 40; color: \"#2D98DA\"\n"
                         "  NumberAnimation on y { from: 0; to: 700; duration: 2000; loops: Animation.Infinite } }",
                         QUrl(QStringLiteral("qrc:/bench/FloorBar.qml")));
    std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem *>(barComponent.create()));
    frames.clear();
    if (bar) {
        bar->setParentItem(s.window->contentItem());
        spinUntil([] { return false; }, 200);
        lastFrame.reset();
        recording = true;
        spinUntil([] { return false; }, int(seconds * 1000 / 3));
        recording = false;
        bar.reset();
    }
    QList<double> barFrames;
    for (const auto &f : std::as_const(frames))
        barFrames << f.second;
    const auto longBarFrames = std::count_if(barFrames.cbegin(), barFrames.cend(), [](double ms) { return ms > 16.7; });
    std::printf("  floor (a bar moving over the grid alone, %.1f s): median %.2f ms  longest %.2f ms; %d over 16.7 ms\n",
                seconds / 3, median(barFrames), maxOf(barFrames), int(longBarFrames));
    finish(s);
}

// The tiles' build on its own, for a profiler told to count only inside it
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*buildTiles*').
[[gnu::noinline]] QQuickItem *buildTiles(QQmlComponent &rows, const QVariantList &records, double tileWidth)
{
    return qobject_cast<QQuickItem *>(
        rows.createWithInitialProperties({{QStringLiteral("records"), records}, {QStringLiteral("tileWidth"), tileWidth}}));
}

// Two rows of the tablet grid's tiles (8) built at once over the window's grid, as the first pages
// bring them: the build alone (bindings, the entries' reads) and the build to the frame that shows
// them (their text laid out and drawn), each round with entries not shown before.
void benchTiles(Screen &s, const QList<Product> &catalogue)
{
    prepare(s, false, 1280, 800, catalogue);
    if (!s.window)
        return;
    QQuickItem *grid = tabletGrid(s);
    if (!grid) {
        std::fprintf(stderr, "no tablet grid\n");
        return;
    }
    settle(s.window);
    const double tileWidth = grid->property("tileWidth").toDouble();
    QQmlComponent rows(s.engine);
    rows.setData("import QtQuick\nimport NeltoPos.Order\n"
                 "Column { id: rows; property var records: []; property real tileWidth; spacing: 12\n"
                 "  Repeater { model: 2\n"
                 "    Row { id: row; required property int index; spacing: 12\n"
                 "      Repeater { model: 4\n"
                 "        ProductGridTile { required property int index; record: rows.records[row.index * 4 + index];\n"
                 "                          layout: \"tablet\"; width: rows.tileWidth; height: implicitHeight } } } } }",
                 QUrl(QStringLiteral("qrc:/bench/TileRows.qml")));
    constexpr int kTiles = 8;
    constexpr int kRounds = 40;
    QList<double> builds;
    QList<double> shown;
    for (int r = 0; r < kRounds; ++r) {
        QVariantList records;
        for (int i = 0; i < kTiles; ++i)
            records << QVariant::fromValue(catalogue.at((1000 + r * kTiles + i) % catalogue.size()));
        std::unique_ptr<QQuickItem> built;
        double buildMs = 0;
        const double frameMs = toFrame(
            s.window,
            [&] {
                const auto start = SteadyClock::now();
                built.reset(buildTiles(rows, records, tileWidth));
                if (built)
                    built->setParentItem(grid);
                buildMs = msSince(start);
            },
            [] { return true; });
        if (!built) {
            std::fprintf(stderr, "tiles not built: %s\n", qPrintable(rows.errorString()));
            return;
        }
        builds << buildMs;
        shown << frameMs;
        built.reset();
        settle(s.window);
    }
    std::printf("tablet grid's tiles, %d built at once over the grid, %d rounds\n", kTiles, kRounds);
    std::printf("  build: median %.2f ms (%.3f ms a tile)  longest %.2f ms\n", median(builds), median(builds) / kTiles,
                maxOf(builds));
    std::printf("  build to the frame showing them: median %.2f ms  longest %.2f ms\n", median(shown), maxOf(shown));
    finish(s);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    // The engine reads whether to report its collections as it is made.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.gc.allocatorStats.debug=true"));
    g_previousHandler = qInstallMessageHandler(collectionReports);
    QStringList parts = app.arguments().mid(1);
    if (parts.isEmpty())
        parts = {QStringLiteral("desktop"), QStringLiteral("tap"), QStringLiteral("scroll"), QStringLiteral("tiles")};
    Screen s;
    QuickSetup::useFolder(s.dir);
    AccessRights::install(&s.rights);
    OrdersController::setStartNeighbours(&s.neighbours);
    Sync::setDownloadSteps({});
    Navigator &nav = Navigator::instance();
    QQmlEngine engine;
    QuickSetup::expose(&engine, nullptr);
    s.engine = &engine;
    registerOrderRoutes(nav);
    for (const char *name : {"/home", "/payment", "/products", "/sales_invoices", "/signin"})
        nav.addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
    const QString backend = QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default") : QQuickWindow::sceneGraphBackend();
    std::printf("order screens (%s scene graph)\n", qPrintable(backend));
    QList<Product> catalogue;
    if (parts.contains(QStringLiteral("tap")) || parts.contains(QStringLiteral("scroll")) || parts.contains(QStringLiteral("tiles")))
        catalogue = bigCatalogue();
    for (const QString &part : std::as_const(parts)) {
        if (part == QLatin1String("desktop"))
            benchDesktop(s);
        else if (part == QLatin1String("tap"))
            benchTap(s, catalogue);
        else if (part == QLatin1String("scroll"))
            benchScroll(s, catalogue);
        else if (part == QLatin1String("tiles"))
            benchTiles(s, catalogue);
        std::fflush(stdout);
    }
    QuickSetup::release();
    Clock::setInstance(nullptr);
    OrdersController::setStartNeighbours(nullptr);
    AccessRights::install(nullptr);
    PlatformType::setOsOverride(std::nullopt);
    return 0;
}
