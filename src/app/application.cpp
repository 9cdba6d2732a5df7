#include "app/application.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/reports/telegramerrorcatcher.h"
#include "modules/manual-sync/downloadplan.h"
#include "modules/payment/repositories/repositoryuploadcalls.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/connectivityreactions.h"
#include "sync/sync.h"
#include "sync/upload.h"

#include <QCoreApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickWindow>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)

Application::Application(QQmlApplicationEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

void Application::start()
{
    // Registered before the first route, so it lives for the whole process. Coming online with a
    // session starts the download, the order upload and the invoice upload, none waited for.
    Sync::setDownloadSteps(DownloadPlan::steps());
    static RepositoryUploadCalls uploadCalls;
    Upload::setCalls(&uploadCalls);
    ConnectivityController *connectivity = ConnectivityController::to();
    ConnectivityReactions::install();
    connect(connectivity, &ConnectivityController::syncRequested, this, [] {
        runDetached(Sync::onlineFirst(), QStringLiteral("download"));
        runDetached(Upload::postLocalOrderTransaction(), QStringLiteral("order upload"));
        runDetached(Upload::postLocalTransaction(), QStringLiteral("invoice upload"));
    });
    connectivity->initConnectivity();

    // Failed writes of the local sales store are reported; the file is opened (created or
    // upgraded) once and held for the process.
    DBProvider::setSqlErrorReporter([](const QString &text) { GFunction::sendErrorSQL(text); });
    try {
        DBProvider::db().initDB();
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "local store: " + QString::fromUtf8(e.what());
    }
}

QQuickWindow *Application::load()
{
    // Every error the UI framework reports goes to the crash report instead of the console.
    m_engine->setOutputWarningsToStandardError(false);
    QObject::connect(m_engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &errors) {
        for (const QQmlError &e : errors)
            TelegramErrorCatcher::report(FrameworkError{e.description(), e.toString(), e.toString()});
    });

    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlContext *ctx = m_engine->rootContext();
    ctx->setContextProperty(QStringLiteral("application"), this);
    ctx->setContextProperty(QStringLiteral("lang"), Lang::instance());
    ctx->setContextProperty(QStringLiteral("isDesktop"), PlatformType::isDesktop());
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (!window)
        return nullptr;

    PlatformType::setWindowSize(window->size());
    QObject::connect(window, &QWindow::widthChanged, window, [window] { PlatformType::setWindowSize(window->size()); });
    QObject::connect(window, &QWindow::heightChanged, window, [window] { PlatformType::setWindowSize(window->size()); });

    window->setMinimumSize(QSize(600, 600));
    if (PlatformType::isDesktop()) {
        // Maximised and then held at that size: the till's window is not resized by hand.
        auto lock = [window] {
            if (window->windowStates() & Qt::WindowMaximized) {
                window->setMinimumSize(window->size());
                window->setMaximumSize(window->size());
            }
        };
        QObject::connect(window, &QWindow::windowStateChanged, window, lock);
        QObject::connect(window, &QWindow::widthChanged, window, lock);
        QObject::connect(window, &QWindow::heightChanged, window, lock);
        window->showMaximized();
    } else {
        window->show();
    }
    return window;
}

void Application::exitApplication()
{
    emit exitRequested();
    QCoreApplication::exit(0);
}
