// A list of 100 rows with two gated actions each (edit and delete, as the user list's swipe
// actions): from inserting the rows until every gate shows the stored role's value, with the
// rights cache already filled and empty, against the same rows without gates; and the same
// until the list is drawn.
#include "core/container.h"
#include "core/preferences.h"
#include "modules/user-management/controllers/usermanagementcontroller.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

// Times how long a QML window takes to fill a repeater with rows, using one window for all cases.
// main builds the Fixture, publishes it through g_fixture and only then starts the benchmarks,
// whose run() calls drive the window by its "gated" and "rows" properties. Each round clears the
// rows, times their insertion by hand, and afterwards asks the QML function wrong() whether the
// gates settled, so a round that ended too early fails instead of reporting a good time.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)

namespace {

constexpr int kRows = 100;

// At 56 pixels a row, 100 rows take 5600 of the window's 6000, so all of them lie inside it when
// it is drawn. A Tile starts with "on" false, which is also the expected delete value, so it is
// the edit gate that proves the stored role arrived.
const char *kList = R"(
import QtQuick
import NeltoPos.Ui

Window {
    id: window
    width: 800
    height: 6000
    property int rows: 0
    property bool gated: true
    // Gates whose shown value is not yet the stored one (edit granted, delete refused).
    function wrong() {
        let n = 0
        for (let i = 0; window.gated && i < repeater.count; ++i) {
            const row = repeater.itemAt(i)
            if (row.edit.item.on !== true || row.remove.item.on !== false)
                ++n
        }
        return n
    }
    component Tile: Rectangle {
        property bool on: false
        width: 80
        height: 56
        color: on ? "#F7B731" : "#EDEEF1"
    }
    Component {
        id: gatedRow
        Item {
            required property int index
            readonly property alias edit: edit
            readonly property alias remove: remove
            width: 800
            height: 56
            Text { text: "Row " + index; anchors.verticalCenter: parent.verticalCenter }
            UserManagementAuthorization {
                id: edit
                x: 600; width: 80; height: 56
                aclKey: "data_stores.contacts.edit"
                builder: Component { Tile { on: granted } }
            }
            UserManagementAuthorization {
                id: remove
                x: 700; width: 80; height: 56
                aclKey: "data_stores.contacts.delete"
                builder: Component { Tile { on: granted } }
            }
        }
    }
    Component {
        id: plainRow
        Item {
            required property int index
            width: 800
            height: 56
            Text { text: "Row " + index; anchors.verticalCenter: parent.verticalCenter }
            Tile { x: 600; on: true }
            Tile { x: 700; on: false }
        }
    }
    Column {
        Repeater {
            id: repeater
            model: window.rows
            delegate: window.gated ? gatedRow : plainRow
        }
    }
}
)";

// Members are destroyed in reverse order: the window goes before the engine that made it, and the
// temporary folder with the preferences goes last.
struct Fixture
{
    QTemporaryDir dir;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;

    Fixture()
    {
        Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
        // One right is granted and the other refused, matching what wrong() expects of each row.
        Preferences::instance()->setString(
            QStringLiteral("userRole"),
            QStringLiteral(R"({"id":"u-1","acl":{"data_stores.contacts.edit":true,"data_stores.contacts.delete":false}})"));
        UserManagementController::installAccessRights();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(kList, QUrl(QStringLiteral("qrc:/bench/List.qml")));
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        // The pointer is null when the QML fails to compile or its root is not a window; nothing
        // can be measured then, so the process aborts.
        if (!window)
            qFatal("%s", qPrintable(component.errorString()));
        window->show();
    }
};

Fixture *g_fixture = nullptr;

// Registers a controller with an empty rights cache (not started: no server to ask).
void emptyCache()
{
    Container::instance().reset();
    Container::instance().put(new UserManagementController(), true);
}

void run(benchmark::State &state, bool gated, bool cold, bool drawn)
{
    QQuickWindow *window = g_fixture->window.get();
    window->setProperty("gated", gated);
    emptyCache();
    for (auto _ : state) {
        window->setProperty("rows", 0);
        QCoreApplication::processEvents();
        // Outside a running event loop processEvents leaves deferred deletions pending, so they
        // are sent here; otherwise the old rows could be destroyed inside the timed part.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (cold)
            emptyCache();
        const auto start = std::chrono::steady_clock::now();
        window->setProperty("rows", kRows);
        QCoreApplication::processEvents();
        // grabWindow renders the scene and reads the image back before it returns, so the drawn
        // cases include that readback.
        if (drawn)
            window->grabWindow();
        const auto end = std::chrono::steady_clock::now();
        // The clock has already stopped, so the check below costs the result nothing.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        QVariant wrong;
        QMetaObject::invokeMethod(window, "wrong", Q_RETURN_ARG(QVariant, wrong));
        if (wrong.toInt() != 0) {
            state.SkipWithError("a gate shows the wrong value");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    state.counters["gates"] = gated ? 2 * kRows : 0;
}

} // namespace

// The flags are gated, cold and drawn. The drawn gated case also runs cold, so its counterpart
// without drawing is gated_cache_empty.
BENCHMARK_CAPTURE(run, gated_cache_filled, true, false, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, gated_cache_empty, true, true, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, without_gates, false, false, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, gated_until_drawn, true, true, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, without_gates_until_drawn, false, false, true)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // This must precede QGuiApplication, which picks its platform plugin on construction; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Fixture fixture;
    g_fixture = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_fixture = nullptr;
    Container::instance().reset();
    return 0;
}
