#include "app/application.h"

#include "core/config.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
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
    QQuickWindow *window = application.load();
    if (!window)
        return 1;

    if (parser.isSet(smoke)) {
        // Exit once the first frame has been drawn, or after a grace period without one.
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::exit(0); },
                         Qt::QueuedConnection);
        QTimer::singleShot(5000, &app, [] { QCoreApplication::exit(0); });
    }
    return app.exec();
}
