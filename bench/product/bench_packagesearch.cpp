// The package form's product picker searching 20,000 local catalogue entries (or BENCH_ENTRIES; the
// entries of bench_productsearch): from the end of the 500 ms typing pause to the first frame that
// shows the new page of ten. The pause runs on a hand-moved clock, so only the query, the list's
// update and the drawing are timed. Prints the median, fastest and slowest of the runs; the goal is
// a median under 100 ms.
#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/product/controllers/packageformcontroller.h"
#include "modules/product/controllers/productscontroller.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"
#include "../support/searchcatalogue.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

namespace {

using SteadyClock = std::chrono::steady_clock;
// BENCH_ENTRIES reads another number of entries.
const int kEntries = qEnvironmentVariableIsSet("BENCH_ENTRIES") ? qEnvironmentVariableIntValue("BENCH_ENTRIES") : 20000;
constexpr int kRuns = 15;
constexpr int kWarmUps = 2;

double msSince(SteadyClock::time_point t)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t).count();
}

QQuickItem *findNamed(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findNamed(child, name))
            return found;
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    Preferences::instance()->setString(QStringLiteral("outlet"), QStringLiteral(R"({"id": "o-1", "name": "Central"})"));
    DBProvider::setDatabaseFolder(dir.path());
    Lang::instance()->setLanguage(QStringLiteral("en"));
    DBProvider::db().productAddAll(searchCatalogue(kEntries));

    ManualClock clock;
    Clock::setInstance(&clock);
    ProductsController::to();
    Container::instance().findOrPut<PackageFormController>();
    Device::instance()->setDesktopSystem(true);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent host(&engine);
    host.setData("import QtQuick\nimport QtQuick.Window\nimport NeltoPos.Ui\nimport NeltoPos.Product\n"
                 "Window { id: root; width: 1280; height: 800; visible: true\n"
                 "  property alias picker: picker\n"
                 "  Component.onCompleted: { Device.attach(root); picker.open() }\n"
                 "  ProductListBuilder { id: picker } }",
                 QUrl(QStringLiteral("qrc:/bench/PackagePickerHost.qml")));
    std::unique_ptr<QObject> root(host.create());
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "host not built: %s\n", qPrintable(host.errorString()));
        return 1;
    }
    QObject *picker = root->property("picker").value<QObject *>();
    ProductsController &products = ProductsController::to();
    if (!spinUntil([&] { return products.packagePicker().count() == 10; }, 20000)) {
        std::fprintf(stderr, "the picker shows no page\n");
        return 1;
    }
    spinUntil([] { return false; }, 300);

    bool framed = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { framed = true; });
    static const char *const searches[] = {"coffee", "tea", "milk cake", "cheese", "bread 1", "soda",
                                           "sugar", "candy", "rice", "juice water"};
    QList<double> figures;
    for (int run = 0; run < kWarmUps + kRuns; ++run) {
        const QString text = QString::fromLatin1(searches[run % 10]);
        // The keystrokes: the field's text and its pending search.
        QMetaObject::invokeMethod(picker, "edited", Q_ARG(QVariant, text));
        spinUntil([] { return false; }, 50);
        framed = false;
        const auto start = SteadyClock::now();
        clock.advance(500);
        if (!spinUntil([&] { return framed; }, 10000)) {
            std::fprintf(stderr, "no frame after the search \"%s\"\n", qPrintable(text));
            return 1;
        }
        const double ms = msSince(start);
        if (products.packagePicker().count() == 0) {
            std::fprintf(stderr, "the search \"%s\" listed nothing\n", qPrintable(text));
            return 1;
        }
        if (run >= kWarmUps)
            figures << ms;
    }
    std::sort(figures.begin(), figures.end());
    std::printf("package picker search over %d entries, %d runs: median %.1f ms, fastest %.1f ms, slowest %.1f ms "
                "(goal: median under 100 ms)\n",
                kEntries, int(figures.size()), figures.at(figures.size() / 2), figures.first(), figures.last());
    root.reset();
    Clock::setInstance(nullptr);
    Container::instance().reset();
    DBProvider::db().close();
    return 0;
}
