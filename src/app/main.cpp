#include "app/application.h"
#include "app/democart.h"
#include "app/startup.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/logging.h"
#include "platform/connectionchecker.h"
#include "platform/pushservice.h"
#include "sync/connectivitycontroller.h"
#include "ui/navigation/navigator.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The demo cart first, then the route asked for, so the route's screen finds the cart filled.
QCoro::Task<> fillCartThenOpen(QList<DemoCart::Entry> entries, QString route, QVariant argument)
{
    const QStringList missing = co_await DemoCart::fill(entries);
    if (!missing.isEmpty())
        qCWarning(lcApp).noquote() << "POS_DEMO_CART: not in the local store:" << missing.join(QStringLiteral(", "));
    if (!route.isEmpty())
        Navigator::instance().go(route, argument);
}

} // namespace

int main(int argc, char *argv[])
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // POS_OS=android|ios|linux|windows|macos: behave as on that system (onboarding, bell, phone
    // layouts), a developer aid for demos and pictures; set before anything asks for the system.
    if (const QString os = env.value(QStringLiteral("POS_OS")); !os.isEmpty()) {
        const std::optional<Os> named = PlatformType::osNamed(os);
        if (!named) {
            std::fprintf(stderr, "POS_OS must be one of android, ios, linux, windows, macos, not '%s'\n", qPrintable(os));
            return 2;
        }
        PlatformType::setOsOverride(named);
    }
    // POS_DEMO_CART=CODE[:QTY],...: catalogue entries put in the cart once the splash has routed,
    // as product taps would, for demos of checkout while no order screen fills the cart.
    std::optional<QList<DemoCart::Entry>> demoCart;
    if (const QString cart = env.value(QStringLiteral("POS_DEMO_CART")); !cart.isEmpty()) {
        QString why;
        demoCart = DemoCart::parse(cart, &why);
        if (!demoCart) {
            std::fprintf(stderr, "POS_DEMO_CART must read CODE[:QTY],...: %s\n", qPrintable(why));
            return 2;
        }
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("neltovemo"))).fileName();
    // Qt aborts with a misleading text when the window system cannot be reached; say what to do instead.
    if (const QString hint = Startup::missingDisplay(arguments, env); !hint.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(hint));
        return 2;
    }
    Startup::installPlatformFailureHint(program);
    // The charts draw with the graphics view, which needs the widgets application.
    QApplication app(argc, argv);
    Startup::removePlatformFailureHint();
    QCoreApplication::setOrganizationName(QStringLiteral("Nelto"));
    QCoreApplication::setApplicationName(QStringLiteral("NeltoVEMO"));
    QCoreApplication::setApplicationVersion(QStringLiteral(POS_VERSION));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption smoke(QStringLiteral("smoke-test"),
                             QStringLiteral("Start, show the first page and exit: status 0 once a frame is drawn, "
                                            "1 when none is within 5 s."));
    parser.addOption(smoke);
    parser.process(app);

    if (const QString why = Startup::chooseSceneGraph(env); !why.isEmpty())
        qCInfo(lcApp).noquote() << "drawing with the software scene graph:" << why;

    // Every value read before the environment is chosen is a production value.
    Config::setEnvironment(Environment::prod);
    Application::preparePlatform();

    // POS_PUSH_FOLDER=DIR: the push channel of a system without one, for demos: a message's data
    // written as DIR/<name>.json is opened as if the user had tapped that notification.
    std::unique_ptr<FolderPushService> folderPush;
    if (const QString folder = env.value(QStringLiteral("POS_PUSH_FOLDER")); !folder.isEmpty()) {
        folderPush = std::make_unique<FolderPushService>(folder);
        PushService::setInstance(folderPush.get());
    }

    QQmlApplicationEngine engine;
    Application application(&engine);
    application.start();
    // POS_OFFLINE=1: the system reports no network from the start, for pictures of the screens'
    // offline states (the stand-in back office still answers what is asked of it).
    ManualConnectionChecker offline;
    if (env.value(QStringLiteral("POS_OFFLINE")) == u"1") {
        offline.set(false);
        ConnectivityController::to()->initConnectivity(&offline);
    }
    QQuickWindow *window = application.load();
    if (!window)
        return 1;

    // For the start-up benchmark: one line on standard output when the first frame is on screen.
    if (env.contains(QStringLiteral("POS_REPORT_FIRST_FRAME"))) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &app,
            [] {
                static bool reported = false;
                if (!std::exchange(reported, true)) {
                    std::fputs("first frame\n", stdout);
                    std::fflush(stdout);
                }
            },
            Qt::DirectConnection);
    }
    if (parser.isSet(smoke)) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); },
                         Qt::QueuedConnection);
        QTimer::singleShot(5000, &app, [] {
            qCCritical(lcApp, "smoke test: no frame was drawn within 5 s");
            QCoreApplication::exit(1);
        });
    }
    // POS_ROUTE=/name [POS_ROUTE_ARG=JSON]: once the splash has routed, the named route is pushed
    // over where it went, for demos and pictures of screens that no control opens.
    // With POS_DEMO_CART the route waits for the cart.
    if (const QString route = env.value(QStringLiteral("POS_ROUTE")); !route.isEmpty() || demoCart) {
        // Any JSON value: wrapped in a list, as a document must be an object or a list.
        const QByteArray json = env.value(QStringLiteral("POS_ROUTE_ARG")).toUtf8();
        const QVariant argument = json.trimmed().isEmpty()
                                      ? QVariant()
                                      : QJsonDocument::fromJson("[" + json + "]").array().at(0).toVariant();
        auto opened = std::make_shared<bool>(false);
        QObject::connect(&Navigator::instance(), &Navigator::routingChanged, &app,
                         [route, argument, opened, demoCart](const QString &name) {
            if (*opened || name == u"/splash" || name.isEmpty())
                return;
            *opened = true;
            QTimer::singleShot(0, [route, argument, demoCart] {
                if (demoCart)
                    runDetached(fillCartThenOpen(*demoCart, route, argument), QStringLiteral("demo cart"));
                else
                    Navigator::instance().go(route, argument);
            });
        });
    }
    // POS_SCREENSHOT=file.png: grab the window once it has settled (POS_SCREENSHOT_MS, default
    // 1500) and quit, for pictures of the running program.
    if (const QString shot = env.value(QStringLiteral("POS_SCREENSHOT")); !shot.isEmpty()) {
        const int ms = env.value(QStringLiteral("POS_SCREENSHOT_MS"), QStringLiteral("1500")).toInt();
        QTimer::singleShot(ms, &app, [window, shot] {
            const bool saved = window->grabWindow().save(shot);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
