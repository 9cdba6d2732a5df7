#include "application.h"

#include "core/config.h"
#include "core/lang.h"
#include "core/local/connectivitycontroller.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Nelto"));
    QCoreApplication::setApplicationName(QStringLiteral("NeltoVEMO"));
    QCoreApplication::setApplicationVersion(QStringLiteral(POS_VERSION));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption smoke(QStringLiteral("smoke-test"),
                             QStringLiteral("Start, show the first page and exit with status 0."));
    parser.addOption(smoke);
    parser.process(app);

    // Every value read before the environment is chosen is a production value.
    Config::setEnvironment(Environment::prod);

    QQmlApplicationEngine engine;
    Application application(&engine);
    application.start();

    engine.rootContext()->setContextProperty(QStringLiteral("application"), &application);
    engine.rootContext()->setContextProperty(QStringLiteral("lang"), Lang::instance());
    engine.rootContext()->setContextProperty(QStringLiteral("isDesktop"), PlatformType::isDesktop());

    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (window) {
        PlatformType::setWindowSize(window->size());
        QObject::connect(window, &QWindow::widthChanged, [window] { PlatformType::setWindowSize(window->size()); });
        QObject::connect(window, &QWindow::heightChanged, [window] { PlatformType::setWindowSize(window->size()); });
    }

    if (parser.isSet(smoke)) {
        // Exit once the first frame has been drawn, or after a grace period without one.
        if (window)
            QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); },
                             Qt::QueuedConnection);
        QTimer::singleShot(5000, &app, [] { QCoreApplication::exit(0); });
    }
    return app.exec();
}
