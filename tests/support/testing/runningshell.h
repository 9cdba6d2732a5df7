#pragma once
// The application's shell running in a test: the store and preferences in a folder of its own, a
// clock that stands still (the splash never moves on), the app started and its window shown.
#include "app/application.h"
#include "core/clock.h"
#include "core/preferences.h"
#include "store/dbprovider.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

class RunningShell
{
public:
    // False when the window could not be made or shown.
    bool start()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Clock::setInstance(&m_clock);
        m_engine = new QQmlApplicationEngine;
        m_app = new Application(m_engine);
        m_app->start();
        m_window = m_app->load();
        return m_window && QTest::qWaitForWindowExposed(m_window);
    }
    void stop()
    {
        delete m_engine;
        delete m_app;
        m_engine = nullptr;
        m_app = nullptr;
        m_window = nullptr;
        Clock::setInstance(nullptr);
    }
    QQuickWindow *window() const { return m_window; }

private:
    QTemporaryDir m_dir;
    ManualClock m_clock;
    QQmlApplicationEngine *m_engine = nullptr;
    Application *m_app = nullptr;
    QQuickWindow *m_window = nullptr;
};
