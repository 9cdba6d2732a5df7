// The product menu's side sheet over an entry of 1,296 sellable items (four variant types of six
// options each, one item per combination): a tap on a variant option, with every other type
// picked, to the sheet drawn again. Each tap picks the chosen item among the 1,296 and the sheet
// redraws its tiles, header and total; timed from the press to the next frame the window swaps.
#include "core/clock.h"
#include "core/container.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "store/dbprovider.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

// Builds the entry as JSON, opens its sheet in a window of its own and picks one option of every
// type but the first straight through the cart. It then times two passes over the first type's
// options: mouse clicks up to the next swapped frame, and direct selectVariant calls with no wait
// for a frame. Both passes act on the one OrdersController, so the second starts from the choice
// the first left. Frames are let run out before the first click and after each one, so that a late
// frame isn't taken for the next click's result.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountingPlugin)

namespace {

// The first three letters must differ between types, since optionName builds the tile names from
// them and findNamed stops at the first match.
const QStringList kTypes{"Colour", "Material", "Size", "Style"};
constexpr int kOptions = 6;
// 120 taps over six options give 20 taps each, and no two taps in a row pick the same option.
constexpr int kTaps = 120;

// Type 0, option 3 gives "Col3". The same text names the option in the entry, in the tile looked
// up and in the direct picks, so they have to change together.
QString optionName(int type, int option)
{
    return kTypes.at(type).left(3) + QString::number(option);
}

// The entry: its four variant axes and one item per combination of their options.
QJsonObject entryJson()
{
    QJsonArray axes;
    for (int t = 0; t < kTypes.size(); ++t) {
        QJsonArray options;
        for (int o = 0; o < kOptions; ++o)
            options.append(QJsonObject{{"id", kTypes.at(t) + QString::number(o)}, {"name", optionName(t, o)}});
        axes.append(QJsonObject{{"category", QJsonObject{{"id", kTypes.at(t)}, {"name", kTypes.at(t)}}}, {"options", options}});
    }
    QJsonArray items;
    // 1296 is 6 to the power of 4, written out: it has to follow kOptions and the number of types,
    // or combinations go missing or repeat.
    for (int n = 0; n < 1296; ++n) {
        QJsonArray variants;
        int rest = n;
        // Reads n as a four-digit number in base 6, the last type being the lowest digit. For n =
        // 7, Style gets 7 % 6 = 1, Size gets 1, Material and Colour get 0.
        for (int t = int(kTypes.size()) - 1; t >= 0; --t) {
            const int o = rest % kOptions;
            rest /= kOptions;
            variants.append(QJsonObject{{"id", kTypes.at(t) + QString::number(o)},
                                        {"name", optionName(t, o)},
                                        {"category", QJsonObject{{"id", kTypes.at(t)}, {"name", kTypes.at(t)}}}});
        }
        // The price differs for each item, from 50000 to 51295, so every combination has a total
        // of its own.
        items.append(QJsonObject{{"id", QStringLiteral("i-%1").arg(n)},
                                 {"name", QStringLiteral("Kaos %1").arg(n)},
                                 {"unit_price", 50000 + n},
                                 {"unit", QJsonObject{{"id", "u1"}, {"name", "Pcs"}}},
                                 {"is_active", true},
                                 {"is_salable", true},
                                 {"catalog", QJsonObject{{"id", "e-1"}, {"name", "Kaos"}}},
                                 {"variants", variants}});
    }
    return {{"id", "e-1"}, {"name", "Kaos"}, {"products", items}, {"variants", axes}};
}

// Depth first, in child order. A hidden item is not returned even when its name matches.
QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Presses the tile and waits for the frame after it; the press-to-swap time in ms.
double tapToFrame(QQuickWindow *window, QQuickItem *tile)
{
    bool swapped = false;
    // Connected before the click, so a swap that happens while the click is being delivered counts
    // too. The lambda holds a reference to a local, hence the disconnect before returning.
    const QMetaObject::Connection link =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; }, Qt::DirectConnection);
    const QPoint centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint();
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    // With no swap the wait ends after five seconds, and the time returned is then about 5000 ms.
    const auto deadline = start + std::chrono::seconds(5);
    while (!swapped && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const auto end = std::chrono::steady_clock::now();
    QObject::disconnect(link);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void settle(QQuickWindow *window)
{
    // Frames until nothing more is pending (the opening and the previous tap's last frame).
    for (int i = 0; i < 5; ++i) {
        bool swapped = false;
        const QMetaObject::Connection link =
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&swapped] { swapped = true; });
        // Asks for a frame even when nothing changed; without it an idle window would swap nothing
        // and each round would wait its full two seconds.
        window->update();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!swapped && std::chrono::steady_clock::now() < deadline)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(link);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen while QGuiApplication is constructed, so this has to come
    // first. A value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    // Preferences and database live in a temporary folder, which is removed when dir goes out of
    // scope.
    Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    DBProvider::setDatabaseFolder(dir.path());
    ManualClock clock;
    Clock::setInstance(&clock);

    const QJsonObject entry = entryJson();
    OrdersController *cart = OrdersController::to();
    cart->clearAllChoosedItems();
    cart->setChosenItem(ProductVariantModel{});

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent host(&engine);
    host.setData("import QtQuick\nimport QtQuick.Window\nimport NeltoPos.Order\n"
                 "Window { id: root; width: 1280; height: 800; visible: true; required property var product\n"
                 "  ShowMenuProductLandscape { id: sheet; product: root.product; Component.onCompleted: open() } }",
                 QUrl(QStringLiteral("qrc:/bench/MenuSheetHost.qml")));
    // The product is a required property, so it must be given at creation and can't be set
    // afterwards.
    std::unique_ptr<QObject> root(host.createWithInitialProperties({{"product", entry.toVariantMap()}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    // The cast gives null both when creation failed and when the root is no window.
    if (!window) {
        std::fprintf(stderr, "host not built: %s\n", qPrintable(host.errorString()));
        return 1;
    }
    settle(window);
    QQuickItem *content = window->contentItem();
    // Every type but the colour picked first (below the window's fold, so not by taps), so each
    // colour tap ends in a full match.
    const Product parsed = Product::fromJson(entry);
    for (int t = 1; t < kTypes.size(); ++t) {
        IdCodeNameGeneral category;
        category.id = kTypes.at(t);
        category.name = kTypes.at(t);
        VariantOptions option;
        option.id = kTypes.at(t) + QStringLiteral("0");
        option.name = optionName(t, 0);
        QCoro::waitFor(cart->selectVariant(category, option, parsed));
    }
    settle(window);
    QList<double> times;
    for (int i = 0; i < kTaps; ++i) {
        // Looked up again for every tap, outside the timed part, so no pointer is kept across a
        // redraw.
        QQuickItem *tile = findNamed(content, QStringLiteral("variant ") + optionName(0, i % kOptions));
        times << tapToFrame(window, tile);
        settle(window);
    }
    // Read before the direct picks change the choice. The last tap is i = 119, option 5; with
    // option 0 of the other types that combination is item 5 * 216, "i-1080".
    const QString chosen = cart->selectedVariantProduct.id.value_or(QString());
    // The cart's part of a tap alone: the pick and the match over the 1,296 items, with the
    // sheet's redraw bindings run by its update signals.
    QList<double> cartTimes;
    for (int i = 0; i < kTaps; ++i) {
        IdCodeNameGeneral category;
        category.id = kTypes.at(0);
        category.name = kTypes.at(0);
        VariantOptions option;
        option.id = kTypes.at(0) + QString::number(i % kOptions);
        option.name = optionName(0, i % kOptions);
        const auto start = std::chrono::steady_clock::now();
        QCoro::waitFor(cart->selectVariant(category, option, parsed));
        cartTimes << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(cartTimes.begin(), cartTimes.end());
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / times.size();
    // With 120 sorted times, 0.5 reads index 60 and 0.95 index 114; the min keeps a q of 1 inside
    // the list.
    const auto at = [&](double q) { return times.at(std::min<qsizetype>(times.size() - 1, qsizetype(q * times.size()))); };
    std::printf("variant tap to the redrawn side sheet, 1296 items, %d taps (%s scene graph)\n", kTaps,
                qPrintable(QQuickWindow::sceneGraphBackend().isEmpty() ? QStringLiteral("default") : QQuickWindow::sceneGraphBackend()));
    // The budget is judged on the 95th percentile, so a few slow taps don't fail it.
    std::printf("  mean %.2f ms  median %.2f ms  p95 %.2f ms  max %.2f ms  (budget 16 ms: %s)\n", mean, at(0.5), at(0.95),
                times.last(), at(0.95) < 16.0 ? "met" : "missed");
    std::printf("  of which the cart's pick and match with the bindings it wakes: median %.2f ms  p95 %.2f ms\n",
                cartTimes.at(cartTimes.size() / 2), cartTimes.at(std::min<qsizetype>(cartTimes.size() - 1, qsizetype(0.95 * cartTimes.size()))));
    std::printf("  chosen item after the last tap: %s\n", qPrintable(chosen));
    // The window goes first, while the cart its bindings read still exists; the clock is a local
    // of main and is uninstalled before it is destroyed.
    root.reset();
    Container::instance().reset();
    DBProvider::db().close();
    Clock::setInstance(nullptr);
    return 0;
}
