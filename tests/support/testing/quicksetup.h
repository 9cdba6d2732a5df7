#pragma once
// The steps the QML screen tests' set-up objects share; each runner keeps its own routes,
// device and doubles around them.
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QString>
#include <QTemporaryDir>

namespace QuickSetup {

// Before the engine: preferences and the local store in dir, the screens in English.
inline void useFolder(const QTemporaryDir &dir)
{
    Preferences::setInstanceFile(dir.filePath(QStringLiteral("prefs.ini")));
    DBProvider::setDatabaseFolder(dir.path());
    Lang::instance()->setLanguage(QStringLiteral("en"));
}

// The app's QML modules, and harness as what the cases call Harness.
inline void expose(QQmlEngine *engine, QObject *harness)
{
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine->rootContext()->setContextProperty(QStringLiteral("Harness"), harness);
}

// A touch device on Android rather than the desktop the tests run on.
inline void androidDevice()
{
    Device::instance()->setDesktopSystem(false);
    Device::instance()->setOs(QStringLiteral("android"));
}

// After the cases, while the engine still lives: the routes and the controllers the cases
// registered go, then the store closes.
inline void release()
{
    Navigator::instance().reset();
    Container::instance().reset();
    DBProvider::db().close();
}

} // namespace QuickSetup
