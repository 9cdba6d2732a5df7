#include "application.h"

#include "core/container.h"
#include "core/local/connectivitycontroller.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>

Application::Application(QQmlApplicationEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

void Application::start()
{
    // Registered before the first route, so it lives for the whole process.
    ConnectivityController::to();
}

void Application::exitApplication()
{
    QCoreApplication::exit(0);
}
