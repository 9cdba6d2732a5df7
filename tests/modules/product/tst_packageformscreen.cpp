// The package form screen, its line entries, product picker and add-on panel (package/*.qml),
// offscreen, with the real controllers over a stand-in back office and local store started afresh
// by each case, and a clock the cases move by hand (the searches wait on it).
#include "modules/product/controllers/productscontroller.h"
#include "modules/product/productroutes.h"

#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "store/dbprovider.h"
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
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

// What the cases drive outside QML.
class Office : public QObject
{
    Q_OBJECT
public:
    explicit Office(ManualClock *clock)
        : m_clock(clock)
    {
        connect(Notifier::instance(), &Notifier::shown, this, [this](const Notifier::Snack &s) { m_snacks << s.text; });
    }

    // A fresh back office and local store holding the catalogue entries, an empty container and
    // no route open.
    Q_INVOKABLE bool reset(const QVariantList &entries)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        m_snacks.clear();
        const QJsonArray catalogue = QJsonArray::fromVariantList(entries);
        if (!m_office.start(QJsonObject{{"vemo/product_catalogs", catalogue}}))
            return false;
        DBProvider::db().deleteAll(true);
        for (const QJsonValue &e : catalogue)
            DBProvider::db().productAdd(Product::fromJson(e.toObject()));
        return true;
    }
    // Opens the route as the navigator does: its registrations first (the page is built by the case).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {})
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    Q_INVOKABLE QStringList snacks() const { return m_snacks; }
    Q_INVOKABLE int gets(const QString &path) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += r.method == QLatin1String("GET") && r.path == path;
        return n;
    }
    Q_INVOKABLE void advance(int ms) { m_clock->advance(ms); }

private:
    ManualClock *m_clock;
    SignedInOffice m_office;
    QStringList m_snacks;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ManualClock m_clock;
    Office m_office{&m_clock};
public slots:
    void applicationAvailable()
    {
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Clock::setInstance(&m_clock);
        Navigator &nav = Navigator::instance();
        registerProductRoutes(nav);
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
        Navigator::instance().reset();
        Container::instance().reset();
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(packageformscreen, Setup)
#include "tst_packageformscreen.moc"
