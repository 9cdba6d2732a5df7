// The outlet forms, pages and receipt preview (forms/tst_*.qml), run offscreen with the outlet and kit modules imported.
#include "ui/helpers/bridges.h"

#include "core/lang.h"
#include "core/preferences.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

// A statically linked QML module has to be named like this, or the linker may drop it and the
// import in the forms fails.
Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
public slots:
    void applicationAvailable()
    {
        // Comes before the language is set, so that the tests work on a throwaway file and not on
        // the user's own preferences.
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }
    // Sets a fixed desktop of 1280 by 800, so layouts do not depend on the machine running the
    // tests.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setOs(QStringLiteral("linux"));
        Device::instance()->setWindowSize(1280, 800);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(outletforms, Setup)
#include "tst_outletforms.moc"
