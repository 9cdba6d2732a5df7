// The account views' tests (qml/tst_*.qml), run offscreen with the account and kit modules imported.
#include "ui/helpers/bridges.h"

#include "core/clock.h"
#include "core/lang.h"
#include "core/preferences.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountPlugin)

// What the cases drive outside QML: the views' timers run on a clock the case moves with
// advance() between holdTime() and releaseTime().
class Harness : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void holdTime() { Clock::setInstance(&m_clock); }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE void releaseTime() { Clock::setInstance(nullptr); }

private:
    ManualClock m_clock;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Harness m_harness;
public slots:
    void applicationAvailable()
    {
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        Lang::instance()->setLanguage(QStringLiteral("en"));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Harness"), &m_harness);
        // A desktop window on Linux unless a test pretends otherwise.
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setOs(QStringLiteral("linux"));
        Device::instance()->setWindowSize(1280, 800);
    }
    void cleanupTestCase() { m_harness.releaseTime(); }
};

QUICK_TEST_MAIN_WITH_SETUP(accountviews, Setup)
#include "tst_accountviews.moc"
