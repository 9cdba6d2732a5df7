#pragma once
// The set-up the promotion screen tests share: preferences and a local store in a temporary
// folder, English texts, the promotion routes, a phone device and the harness seen by QML.
#include "quicksetup.h"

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
        QuickSetup::useFolder(m_dir);
        if (m_withHome)
            Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerPromoRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, m_harness);
        QuickSetup::androidDevice();
    }
    void cleanupTestCase()
    {
        QuickSetup::release();
    }

private:
    QTemporaryDir m_dir;
    QObject *m_harness;
    bool m_withHome;
};
