// The outlet screens (tests qml/tst_*.qml), offscreen, against a stand-in back office started
// afresh by each case (Office.reset()).
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/controllers/companychoice.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "modules/outlet/outletroutes.h"

#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/http/httpreactions.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/outlet/outletsessionsteps.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/connectivityreactions.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)

// What the test cases drive outside QML: the back office and the registered controller.
class Office : public QObject
{
    Q_OBJECT
public:
    // A fresh back office holding the outlets ({id, name, code}), the admin signed in, a new
    // registered OutletsController and no route open.
    Q_INVOKABLE void reset(const QVariantList &outlets)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SignedInOffice::User me;
        me.email = QStringLiteral("a@toko.test");
        me.company = QStringLiteral(R"({"slug":"toko.demo","email":"a@toko.test","company":{"name":"Toko","slug":"toko.demo"}})");
        const QJsonObject admin{{"id", "u-me"}, {"email", "a@toko.test"}, {"name", "Ana"},
                                {"role", QJsonObject{{"id", "owner"}, {"name", "Owner"}, {"is_admin", true}}}};
        m_office.start(QJsonObject{{"departments", QJsonArray::fromVariantList(outlets)},
                                   {"user_roles", QJsonArray{admin}}},
                       me);
        OutletsController::to();
        // The last session's company and outlet: a choice of o-01 keeps the local data.
        Preferences *prefs = Preferences::instance();
        prefs->setString(QStringLiteral("userRole"), QStringLiteral(R"({"email":"a@toko.test","role":{"is_admin":true}})"));
        prefs->setString(QStringLiteral("last_logged_in"), QStringLiteral("toko.demo"));
        prefs->setString(QStringLiteral("last_logged_in_dept"), QStringLiteral("o-01"));
    }

    // Opens the route as the navigator does: its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {})
    {
        Navigator::instance().clearAndPush(route, argument);
    }

    // The company list's choice of the signed-in company (it has the seeded outlets), as a tap runs it.
    Q_INVOKABLE void chooseCompany()
    {
        Container::instance().findOrPut<DashboardsController>();
        CompaniesController::to();
        Company company;
        company.id = QStringLiteral("c-toko");
        company.slug = QStringLiteral("toko.demo");
        company.email = QStringLiteral("a@toko.test");
        company.company.name = QStringLiteral("Toko");
        company.company.slug = QStringLiteral("toko.demo");
        runDetached(CompanyChoice::to().handleChooseCompany(company), QStringLiteral("company choice"));
    }

    // The device's current outlet, as a finished choice stores it.
    Q_INVOKABLE void storeOutlet(const QVariantMap &outlet)
    {
        Preferences::instance()->setString(QStringLiteral("outlet"),
                                           QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(outlet)).toJson(QJsonDocument::Compact)));
    }
    Q_INVOKABLE QString storedOutlet() const { return Preferences::instance()->getString(QStringLiteral("outlet")); }

    // n outlets "Outlet 01", "Outlet 02", ... with ids o-01, ...
    Q_INVOKABLE QVariantList numbered(int n) const
    {
        QVariantList out;
        for (int i = 1; i <= n; ++i) {
            const QString two = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            out << QVariantMap{{"id", "o-" + two}, {"name", "Outlet " + two}, {"code", "C" + two}};
        }
        return out;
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

    Q_INVOKABLE void failNext(const QString &method, const QString &path, int status, const QString &message)
    {
        const QByteArray body = QStringLiteral(R"({"error":{"code":%1,"message":"%2"}})").arg(status).arg(message).toUtf8();
        m_office->addFault(method, path, Fault{.status = status, .body = body});
    }

    // A fault on the next matching request: {status, body} answered as given, {drop: true} cut
    // after the answer's head, {malformed: true} a cut-off 200 body.
    Q_INVOKABLE void addFault(const QString &method, const QString &path, const QVariantMap &fault)
    {
        Fault f;
        f.status = fault.value("status").toInt();
        f.body = fault.value("body").toString().toUtf8();
        f.malformedBody = fault.value("malformed").toBool();
        if (fault.value("drop").toBool())
            f.drop = Fault::DropBeforeHandling;
        m_office->addFault(method, path, f);
    }

    // The app's warnings of the HTTP layer (refusals, offline) on a clock that moves when told;
    // restoreApp() puts the silent client and the system clock back.
    Q_INVOKABLE void showHttpWarnings(bool online)
    {
        m_clock = std::make_unique<ManualClock>();
        Clock::setInstance(m_clock.get());
        ConnectivityReactions::install();
        ConnectivityController::to()->setConnected(online);
    }
    Q_INVOKABLE void passTime(int ms) { m_clock->advance(ms); }
    // Timers still waiting on the hand-moved clock go with it.
    Q_INVOKABLE void restoreApp()
    {
        HttpReactions::install(nullptr);
        Clock::setInstance(nullptr);
        m_clock.reset();
    }

private:
    SignedInOffice m_office;
    std::unique_ptr<ManualClock> m_clock;
};

class Setup : public QObject
{
    Q_OBJECT
    Office m_office;
    QTemporaryDir m_dir;
public slots:
    void applicationAvailable()
    {
        // The sign-in and the company choice open companies and outlets through the outlet feature, as in the app.
        OutletSessionSteps::install();
        DBProvider::setDatabaseFolder(m_dir.path());
        Navigator &nav = Navigator::instance();
        registerOutletRoutes(nav);
        for (const char *name : {"/home", "/order", "/companies", "/outlets_details", "/outlets_create", "/setting_outlets"})
            nav.addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Office"), &m_office);
        Device::instance()->setDesktopSystem(true);
        Device::instance()->setWindowSize(1280, 800);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(outletviews, Setup)
#include "tst_outletviews.moc"
