#pragma once

#include <QObject>

class QQmlApplicationEngine;
class QQuickWindow;

// The application object: starts the services that live as long as the process and
// loads the shell window.
class Application : public QObject
{
    Q_OBJECT
public:
    explicit Application(QQmlApplicationEngine *engine, QObject *parent = nullptr);

    // Registers the shared controllers and starts watching reachability.
    void start();
    // Loads the root window; nullptr when it could not be created.
    QQuickWindow *load();

    // Ends the process with status 0 (the "exit" button of the close guard).
    Q_INVOKABLE void exitApplication();

signals:
    void exitRequested();

private:
    QQmlApplicationEngine *m_engine;
};
