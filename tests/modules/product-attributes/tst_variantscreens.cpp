// The variant screens (qml/tst_variant*.qml), offscreen, with their real controller over a stand-in
// back office started afresh by each case, the rights of the role set by the case and a clock the
// cases move by hand (the search waits on it).
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/product-attributes/productattributesroutes.h"

#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "store/dbprovider.h"
#include "ui/helpers/accessrights.h"
#include "grantedrights.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductAttributesPlugin)

// What the cases drive outside QML.
class Office : public QObject
{
    Q_OBJECT
public:
    explicit Office(ManualClock *clock, GrantedRights *rights)
        : m_clock(clock)
        , m_rights(rights)
    {
    }

    // A fresh back office holding the variant types, the role's rights, an empty container and
    // no route open.
    Q_INVOKABLE bool reset(const QVariantList &types, const QVariantMap &rights)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        m_rights->set(rights);
        return m_office.start(QJsonObject{{"product_variant_categories", QJsonArray::fromVariantList(types)}});
    }
    // Every variant right.
    Q_INVOKABLE QVariantMap allRights() const
    {
        return {{"data_stores.products.variants.create", true},
                {"data_stores.products.variants.edit", true},
                {"data_stores.products.variants.delete", true}};
    }
    // n types "Type 01", ... (ids t-01, ...), each with the options Small and Large.
    Q_INVOKABLE QVariantList numbered(int n) const
    {
        QVariantList out;
        for (int i = 1; i <= n; ++i) {
            const QString two = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            out << QVariantMap{{"id", "t-" + two},
                               {"name", "Type " + two},
                               {"options", QVariantList{QVariantMap{{"id", "o-" + two + "-s"}, {"name", "Small"}},
                                                        QVariantMap{{"id", "o-" + two + "-l"}, {"name", "Large"}}}}};
        }
        return out;
    }

    // Opens the route as the navigator does: its registrations first (the page is built by the case).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {})
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    // The controller as the master-data route registers it, for the list loaded alone.
    Q_INVOKABLE void registerPermanentController() { Container::instance().findOrPut<VariantController>(true); }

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
    Q_INVOKABLE void failNext(const QString &method, const QString &pathRegex, int status, const QString &message)
    {
        const QByteArray body =
            QStringLiteral(R"({"error":{"code":%1,"message":"%2"}})").arg(status).arg(message).toUtf8();
        m_office->addFault(method, pathRegex, Fault{.status = status, .body = body});
    }
    Q_INVOKABLE void advance(int ms) { m_clock->advance(ms); }

private:
    ManualClock *m_clock;
    GrantedRights *m_rights;
    SignedInOffice m_office;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ManualClock m_clock;
    GrantedRights m_rights;
    Office m_office{&m_clock, &m_rights};
public slots:
    void applicationAvailable()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Clock::setInstance(&m_clock);
        AccessRights::install(&m_rights);
        Navigator &nav = Navigator::instance();
        registerVariantRoutes(nav);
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
        Clock::setInstance(nullptr);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(variantscreens, Setup)
#include "tst_variantscreens.moc"
