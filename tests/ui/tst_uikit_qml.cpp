// The kit's component tests (tests/ui/qml/tst_*.qml), run offscreen with the module imported.
#include "modules/user-management/controllers/usermanagementcontroller.h"
#include "platform/camera.h"
#include "ui/helpers/bridges.h"

#include "core/preferences.h"
#include "animationprobe.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QTemporaryDir>

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)

// Writes the stored role ("userRole") whose acl the access gate reads.
class AccessTestRole : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void grant(const QVariantMap &acl)
    {
        const QJsonObject role{{QStringLiteral("acl"), QJsonObject::fromVariantMap(acl)}};
        Preferences::instance()->setString(QStringLiteral("userRole"),
                                           QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
    }
};

// Stores the company's currency ("currency") as the company settings read does.
class TestCurrency : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void store(const QString &code, const QString &symbol)
    {
        const QJsonObject currency{{QStringLiteral("code"), code}, {QStringLiteral("symbol"), symbol}};
        Preferences::instance()->setString(QStringLiteral("currency"),
                                           QString::fromUtf8(QJsonDocument(currency).toJson(QJsonDocument::Compact)));
    }
};

// Whether some animation of the application runs, shown or hidden.
class TestAnimations : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE bool running() const { return m_probe && m_probe->animating(); }
    void probe(bool on) { m_probe.reset(on ? new AnimationProbe : nullptr); }

private:
    std::unique_ptr<AnimationProbe> m_probe;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    AccessTestRole m_role;
    TestCurrency m_currency;
    FakeCamera m_camera;
    TestAnimations m_animations;
public slots:
    void applicationAvailable()
    {
        m_animations.probe(true);
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        // The icon-name check reads the screens' QML sources.
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
        // The picture picker's camera is the test's: present or not, shots of a chosen size.
        PlatformCamera::setInstance(&m_camera);
        // The swipe actions' gates read the rights cache of the users module.
        UserManagementController::installAccessRights();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("AccessTestRole"), &m_role);
        engine->rootContext()->setContextProperty(QStringLiteral("TestCamera"), &m_camera);
        engine->rootContext()->setContextProperty(QStringLiteral("TestCurrency"), &m_currency);
        engine->rootContext()->setContextProperty(QStringLiteral("TestAnimations"), &m_animations);
        // A tablet-sized desktop window (1280 x 800) unless a test resizes it.
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
    }
    void cleanupTestCase() { m_animations.probe(false); }
};

QUICK_TEST_MAIN_WITH_SETUP(uikit, Setup)
#include "tst_uikit_qml.moc"
