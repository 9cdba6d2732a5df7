#pragma once
// The set-up the promotion screen tests share: preferences and a local store in a temporary
// folder, English texts, the promotion routes, a phone device and the harness seen by QML.
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "modules/promo/promoroutes.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>

class PromoScreenSetup : public QObject
{
    Q_OBJECT
public:
    // harness is what the cases see as Harness; withHome adds a home route for pages that go back to it.
    PromoScreenSetup(QObject *harness, bool withHome)
        : m_harness(harness)
        , m_withHome(withHome)
    {
    }

public slots:
    void applicationAvailable()
    {
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        if (m_withHome)
            Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPromoRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Harness"), m_harness);
        Device::instance()->setDesktopSystem(false);
        Device::instance()->setOs(QStringLiteral("android"));
    }
    void cleanupTestCase()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        DBProvider::db().close();
    }

private:
    QTemporaryDir m_dir;
    QObject *m_harness;
    bool m_withHome;
};
