// The category and unit pickers and forms (tests qml/tst_category*.qml, qml/tst_unit*.qml),
// offscreen, with their real controllers over the local tables and a stand-in back office
// started afresh by each case (Office.reset()).
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product-attributes/productattributesroutes.h"

#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "store/dbprovider.h"
#include "sync/sync.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductAttributesPlugin)

// What the test cases drive outside QML: the back office, the local tables and the navigator.
class Office : public QObject
{
    Q_OBJECT
public:
    // A fresh back office and local store holding the units and categories (maps as the server
    // sends them), no controller registered and no route open; false when the download a save
    // started did not end or the office did not start.
    Q_INVOKABLE bool reset(const QVariantList &units, const QVariantList &categories)
    {
        const bool settled = settle();
        manualClock(false);
        Navigator::instance().reset();
        Container::instance().reset();
        const QJsonArray unitRows = QJsonArray::fromVariantList(units);
        const QJsonArray categoryRows = QJsonArray::fromVariantList(categories);
        const bool started = m_office.start(QJsonObject{{"units", unitRows}, {"product_categories", categoryRows}});
        DBProvider::db().deleteAll(true);
        for (const QJsonValue &u : unitRows)
            DBProvider::db().unitAdd(Unit::fromJson(u.toObject()));
        for (const QJsonValue &c : categoryRows)
            DBProvider::db().productCategoryAdd(ProductCategory::fromJson(c.toObject()));
        // The application keeps the shared category controller for the whole run.
        Container::instance().findOrPut<ProductCategoriesController>(true);
        return settled && started;
    }

    // Opens the route as the navigator does: its registrations first (the page is built by the test).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {})
    {
        Navigator::instance().clearAndPush(route, argument);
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

    // A record the back office holds and the local table does not (yet).
    Q_INVOKABLE void storeOnServerOnly(const QString &resource, const QVariantMap &record)
    {
        m_office->insert(SignedInOffice::kSlug, resource, QJsonObject::fromVariantMap(record));
    }

    // The searches wait on the shared clock: a case may move a clock of its own by hand, from the
    // moment it asks for one until it gives it back (or the next reset).
    Q_INVOKABLE void manualClock(bool on)
    {
        Clock::setInstance(nullptr);
        m_clock.reset(on ? new ManualClock : nullptr);
        Clock::setInstance(m_clock.get());
    }
    Q_INVOKABLE void advance(int ms)
    {
        if (m_clock)
            m_clock->advance(ms);
    }

    Q_INVOKABLE void setWindow(double width, double height, bool desktop)
    {
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setWindowSize(width, height);
    }

private:
    // A save starts a download nobody waits for: let it end before the office and its
    // preferences are replaced under it.
    static bool settle()
    {
        return QTest::qWaitFor([] { return Sync::runningSets() == 0; }, 10000);
    }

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
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage("en");
        Navigator &nav = Navigator::instance();
        registerCategoryUnitRoutes(nav);
        nav.addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Office"), &m_office);
        Device::instance()->setDesktopSystem(false);
        Device::instance()->setWindowSize(390, 844);
    }
    void cleanupTestCase()
    {
        m_office.manualClock(false);
        DBProvider::db().close();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(categoryunitscreens, Setup)
#include "tst_categoryunitscreens.moc"
