// The access gates and the user screens (tests qml/tst_*.qml), offscreen, against a stand-in back
// office started afresh by each case (Office.reset()).
#include "modules/user-management/controllers/usermanagementcontroller.h"
#include "modules/user-management/usermanagementroutes.h"

#include "signedinoffice.h"

#include "core/container.h"
#include "core/preferences.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_UserRolePlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_UserManagementPlugin)

namespace {

// Outlets A, B, C; the signed-in admin and three more users; roles Admin and Cashier.
const char *kFixture = R"({
    "departments": [{"id": "o-a", "name": "A", "code": "PA"}, {"id": "o-b", "name": "B", "code": "PB"},
                    {"id": "o-c", "name": "C", "code": "PC"}],
    "user_roles": [
        {"id": "u-me", "email": "a@toko.test", "name": "ana", "status": "active", "is_active": true,
         "role": {"id": "role-admin", "name": "Admin", "is_admin": true}, "acl": {}},
        {"id": "u-andi", "email": "b@toko.test", "name": "Andi", "status": "active", "is_active": true,
         "role": {"id": "role-cashier", "name": "Cashier", "is_admin": false}, "acl": {"sales.invoices.list": true},
         "restricted_departments": [{"id": "o-a", "name": "A", "code": "PA"}, {"id": "o-c", "name": "C", "code": "PC"}]},
        {"id": "u-budi", "email": "c@toko.test", "name": "Budi", "status": "pending", "is_active": false,
         "role": {"id": "role-cashier", "name": "Cashier", "is_admin": false}}
    ],
    "roles": [{"id": "role-admin", "name": "Admin", "isAdmin": true, "acl": {"settings.users.invite": true}},
              {"id": "role-cashier", "name": "Cashier", "isAdmin": false, "acl": {"sales.invoices.list": true}}]
})";

} // namespace

// What the test cases drive outside QML: the back office, the stored role and the routes.
class Office : public QObject
{
    Q_OBJECT
public:
    // A fresh back office with the fixture, the admin signed in with the given rights, nothing
    // registered and no route open.
    Q_INVOKABLE void reset(const QVariantMap &acl = {})
    {
        Navigator::instance().reset();
        SignedInOffice::User me;
        me.email = QStringLiteral("a@toko.test");
        me.company = QStringLiteral(R"({"slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko"}})");
        m_office.start(QJsonDocument::fromJson(kFixture).object(), me);
        storeRole(acl);
    }

    // The signed-in user's stored role ("userRole", id "u-me") with these rights.
    Q_INVOKABLE void storeRole(const QVariantMap &acl)
    {
        const QJsonObject role{{"id", "u-me"}, {"email", "a@toko.test"}, {"role", QJsonObject{{"is_admin", true}}},
                               {"acl", QJsonObject::fromVariantMap(acl)}};
        Preferences::instance()->setString(QStringLiteral("userRole"),
                                           QString::fromUtf8(QJsonDocument(role).toJson(QJsonDocument::Compact)));
    }

    // The stored role as a text; an empty text removes it.
    Q_INVOKABLE void storeRoleText(const QString &text)
    {
        if (text.isEmpty())
            Preferences::instance()->remove(QStringLiteral("userRole"));
        else
            Preferences::instance()->setString(QStringLiteral("userRole"), text);
    }

    // Opens the route as the navigator does: its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {})
    {
        Navigator::instance().clearAndPush(route, argument);
    }

    // Pushes the route over the open ones.
    Q_INVOKABLE void push(const QString &route, const QVariant &argument = {})
    {
        Navigator::instance().go(route, argument);
    }

    // The requests of the method on the path so far: {query, body}.
    Q_INVOKABLE QVariantList requests(const QString &method, const QString &path) const
    {
        QVariantList out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path == path)
                out << QVariantMap{{"query", r.query}, {"body", r.json().toVariant()}};
        }
        return out;
    }

    Q_INVOKABLE void clearRequests() { m_office->clearRequests(); }

private:
    SignedInOffice m_office;
};

class Setup : public QObject
{
    Q_OBJECT
    Office m_office;
public slots:
    void applicationAvailable()
    {
        registerUserManagementRoutes(Navigator::instance());
        UserManagementController::installAccessRights();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Office"), &m_office);
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(usermanagementviews, Setup)
#include "tst_usermanagementviews.moc"
