// The role chooser (tests qml/tst_*.qml), offscreen, against a stand-in back office holding 25
// roles, started afresh by each case (Office.reset()).
#include "modules/user-role/controllers/userrolecontroller.h"

#include "signedinoffice.h"

#include "core/container.h"
#include "ui/helpers/bridges.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_UserRolePlugin)

class Office : public QObject
{
    Q_OBJECT
public:
    // A fresh office with "Role 01" to "Role 25" and a registered role controller, returned.
    Q_INVOKABLE QObject *reset()
    {
        QJsonArray roles;
        for (int i = 1; i <= 25; ++i)
            roles << QJsonObject{{"id", QStringLiteral("r-%1").arg(i)}, {"name", QStringLiteral("Role %1").arg(i, 2, 10, QChar('0'))},
                                 {"acl", QJsonObject{{"sales.invoices.list", true}}}};
        m_office.start(QJsonObject{{"roles", roles}});
        UserRoleController *c = Container::instance().findOrPut<UserRoleController>(true);
        QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership); // the container owns it
        return c;
    }

    // The queries of the role list asked so far.
    Q_INVOKABLE QStringList queries() const
    {
        QStringList out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.path == u"/user_roles")
                out << r.query;
        }
        return out;
    }

private:
    SignedInOffice m_office;
};

class Setup : public QObject
{
    Q_OBJECT
    Office m_office;
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Office"), &m_office);
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(userroleviews, Setup)
#include "tst_userroleviews.moc"
