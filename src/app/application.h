#pragma once

#include <QObject>
#include <QUrl>

class Navigator;
class QQmlApplicationEngine;
class QQuickWindow;

// The application object: starts the services that live as long as the process and
// loads the shell window.
class Application : public QObject
{
    Q_OBJECT
public:
    explicit Application(QQmlApplicationEngine *engine, QObject *parent = nullptr);

    // The page transition time of the shell (ms).
    static constexpr int kTransitionMs = 300;

    // What main asks of the system before the window: the system bars' look, the background
    // task, the location and storage permissions (none of it waited for or read back).
    static void preparePlatform();
    // Registers the shared controllers and starts watching reachability.
    void start();
    // Loads the root window and opens the first route, "/splash"; nullptr when the window could
    // not be created.
    QQuickWindow *load();

    // The route table: each feature module adds its routes here.
    static void registerRoutes(Navigator &navigator);
    // The debug line of a link that reached the app (phones and tablets; opens no screen).
    static void handleDeepLink(const QUrl &link);

    // Ends the process with status 0 (the "exit" button of the close guard).
    Q_INVOKABLE void exitApplication();

signals:
    void exitRequested();

private:
    // Controllers registered before the first route, so they live for the process.
    static void registerProcessControllers();
    static void initDeepLink();

    QQmlApplicationEngine *m_engine;
};
