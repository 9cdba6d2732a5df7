// The drawer's "setting" entry on a 1920x1080 desktop signed in as the demo company's administrator,
// against the stand-in back office with its demo data: the time from the tap to the first frame drawn
// with the settings screen and all of its entries' pages built, over several openings (the screen is
// left between them). The goal is a median under 300 ms.
#include "app/application.h"
#include "backoffice.h"
#include "core/clock.h"
#include "core/config.h"
#include "core/preferences.h"
#include "demosignin.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "quickitems.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kOpenings = 9;
const char *const kEntries[] = {"user_information", "company_profile", "printer", "transaction",
                                "cash_management", "user_management", "outlet", "language"};

// The screen with every pane's page loaded, or null while it is not there yet; what is missing goes
// into missing.
QQuickItem *builtScreen(QQuickWindow *window, int *panes, QString *missing)
{
    QQuickItem *screen = findItem(window->contentItem(), QStringLiteral("settingView"));
    if (!screen || !screen->isVisible()) {
        *missing = QStringLiteral("the screen");
        return nullptr;
    }
    int ready = 0;
    for (const char *key : kEntries) {
        QQuickItem *pane = findItem(screen, QStringLiteral("pane_") + QLatin1String(key));
        *missing = QStringLiteral("the page of ") + QLatin1String(key);
        if (!pane)
            return nullptr;
        if (pane->property("source").toUrl().isEmpty())
            continue;
        if (pane->property("status").toInt() != 1) // Loader.Ready
            return nullptr;
        ++ready;
    }
    *panes = ready;
    return screen;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    QTextStream err(stderr);

    // The back office answers from a thread of its own, as a server does from its own process, so
    // its work is not counted as the screen's.
    QThread officeThread;
    QObject officeSide; // what the calls into the back office's thread run on
    officeSide.moveToThread(&officeThread);
    officeThread.start();
    BackOffice *office = nullptr;
    QString apiUrl;
    const QString prefs = dir.filePath(QStringLiteral("prefs.ini"));
    bool signedIn = false;
    QMetaObject::invokeMethod(
        &officeSide,
        [&] {
            office = new BackOffice;
            QTextStream officeErr(stderr);
            signedIn = office->loadDemoData() && office->listen()
                       && signInDemoClient(*office, QStringLiteral("admin@demo.test"), prefs, officeErr);
            apiUrl = office->apiUrl();
        },
        Qt::BlockingQueuedConnection);
    if (!signedIn) {
        err << "the stand-in back office did not start" << Qt::endl;
        return 1;
    }
    InstallSettings::instance().set(QStringLiteral("prod"), QStringLiteral("API"), apiUrl);
    Config::reload();
    DBProvider::setDatabaseFolder(dir.path());
    Preferences::setInstanceFile(prefs);
    // The splash waits on this clock, so the window stays on it until the drawer's tap.
    ManualClock clock;
    Clock::setInstance(&clock);

    QQmlApplicationEngine engine;
    Application application(&engine);
    application.start();
    QQuickWindow *window = application.load();
    if (!window)
        return 1;
    // A desktop holds its window maximised; here the screen is 1920x1080.
    window->showNormal();
    window->setMinimumSize(QSize(1920, 1080));
    window->setMaximumSize(QSize(1920, 1080));
    window->resize(1920, 1080);

    std::vector<double> samples;
    int panes = 0;
    QString missing;
    QElapsedTimer timer;
    bool measuring = false;
    QPointer<QQuickItem> left;
    QTimer leaving;
    leaving.setInterval(10);
    int waited = 0;
    const auto open = [&] {
        measuring = true;
        timer.start();
        FancyDrawerController::to()->tap(7); // "setting"
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (!measuring || !builtScreen(window, &panes, &missing))
            return;
        samples.push_back(timer.nsecsElapsed() / 1e6);
        measuring = false;
        if (int(samples.size()) == kOpenings) {
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
            return;
        }
        // Leave the screen (its controllers go with it) and open it again once the screen left is
        // gone: while it fades out it is still in the window and would be taken for the new one.
        left = findItem(window->contentItem(), QStringLiteral("settingView"));
        QTimer::singleShot(0, &app, [&] {
            Navigator::instance().replace(QStringLiteral("/splash"));
            leaving.start();
        });
    });
    QObject::connect(&leaving, &QTimer::timeout, &app, [&] {
        if (left && ++waited < 1000)
            return;
        leaving.stop();
        waited = 0;
        if (left) {
            err << "the settings screen left is still there" << Qt::endl;
            QCoreApplication::exit(1);
            return;
        }
        // A frame without it, then the tap.
        QTimer::singleShot(50, &app, open);
    });
    QTimer::singleShot(500, &app, open);
    // exit, not quit: quitting asks the window to close, which its guard refuses.
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(1); });
    app.exec();

    if (samples.empty()) {
        err << "the settings screen was never drawn with its pages: no " << missing << " (on "
            << Navigator::instance().currentName() << ")" << Qt::endl;
        return 1;
    }
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    std::printf("settings screen from the drawer's tap, 1920x1080, demo company, %d pages built: first %.1f ms, "
                "median %.1f ms, min %.1f ms, max %.1f ms over %zu openings (target: median < 300 ms)\n",
                panes, samples.front(), sorted[sorted.size() / 2], sorted.front(), sorted.back(), samples.size());
    Clock::setInstance(nullptr);
    QMetaObject::invokeMethod(&officeSide, [office] { delete office; },
                              Qt::BlockingQueuedConnection);
    officeThread.quit();
    officeThread.wait();
    return 0;
}
