// The add-on screens (qml/tst_addon*.qml), offscreen, with the registered AddonController against
// a stand-in back office started afresh by each case (Office.reset()).
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/productattributesroutes.h"

#include "signedinoffice.h"

#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "records/unit/unit.h"
#include "store/dbprovider.h"
#include "ui/helpers/accessrights.h"
#include "grantedrights.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductAttributesPlugin)

// What the cases drive outside QML: the back office, the rights, the company currency.
class Office : public QObject
{
    Q_OBJECT
public:
    GrantedRights rights;

    // A fresh back office holding the add-on groups, the client signed in with the rights given,
    // no route open and nothing registered.
    Q_INVOKABLE void reset(const QVariantList &groups, const QVariantMap &granted)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        m_office.start(QJsonObject{{"vemo/product_catalogs", QJsonArray::fromVariantList(groups)}});
        rights.set(granted);
    }
    // Units in the local table, for the option form's unit picker.
    Q_INVOKABLE void storeUnits(const QVariantList &units)
    {
        for (const QVariant &u : units)
            DBProvider::db().unitAdd(Unit::fromJson(QJsonObject::fromVariantMap(u.toMap())));
    }
    Q_INVOKABLE void grant(const QVariantMap &granted) { rights.set(granted); }

    // Opens the route as the navigator does, its registrations first (the test builds the page).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {})
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    // The controller as the master-data route registers it, for a list loaded alone.
    Q_INVOKABLE QObject *registerForMasterData() const
    {
        Container &c = Container::instance();
        if (!c.find<AddonController>())
            c.findOrPut<AddonTypeController>();
        return c.findOrPut<AddonController>(true);
    }

    // The requests of the method on paths starting with path so far: {target, body}.
    Q_INVOKABLE QVariantList requests(const QString &method, const QString &path) const
    {
        QVariantList out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith(path))
                out << QVariantMap{{"target", r.target}, {"body", r.json().toVariant()}};
        }
        return out;
    }
    // The add-on groups the office holds now.
    Q_INVOKABLE QVariantList stored() const
    {
        QVariantList out;
        for (const QJsonObject &g : m_office->records(SignedInOffice::kSlug, QStringLiteral("vemo/product_catalogs")))
            out << g.toVariantMap();
        return out;
    }
    Q_INVOKABLE void failNext(const QString &method, const QString &path, int status, const QString &message)
    {
        const QByteArray body = QStringLiteral(R"({"error":{"code":%1,"message":"%2"}})").arg(status).arg(message).toUtf8();
        m_office->addFault(method, path, Fault{.times = 1, .status = status, .body = body});
    }

    // The company's currency as the company choice stores it; read by the format helpers.
    Q_INVOKABLE void storeCurrency(const QString &code, const QString &symbol)
    {
        Preferences::instance()->setString(QStringLiteral("currency"),
                                           QStringLiteral(R"({"code":"%1","symbol":"%2"})").arg(code, symbol));
        GFunction::cmpc()->getCurrency();
    }
    Q_INVOKABLE QString currencyCode() const { return CompanyFormat::current()->currencyCode(); }
    Q_INVOKABLE QString currency(double amount) const { return GFunction::formatCurrency(amount); }

private:
    SignedInOffice m_office;
};

class Setup : public QObject
{
    Q_OBJECT
    Office m_office;
    QTemporaryDir m_dir;
public slots:
    void applicationAvailable()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        AccessRights::install(&m_office.rights);
        Navigator &nav = Navigator::instance();
        registerAddonRoutes(nav);
        nav.addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Office"), &m_office);
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
    }
    void cleanupTestCase()
    {
        AccessRights::install(nullptr);
        DBProvider::db().close();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(addonscreens, Setup)
#include "tst_addonscreens.moc"
