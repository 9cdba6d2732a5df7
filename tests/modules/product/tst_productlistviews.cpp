// The product list's screens (qml/tst_*.qml), offscreen, over a fake products controller written
// in QML, the recording cart and a clock the cases move by hand.
#include "modules/product/productlistactions.h"
#include "modules/standins/orderscontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "store/dbprovider.h"
#include "ui/helpers/accessrights.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

// The rights of the stored role, set by each case.
class Rights : public QObject, public AccessRightsProvider
{
    Q_OBJECT
public:
    QVariant cached(const QString &key) const override { return m_rights.value(key, QVariant::fromValue(nullptr)); }
    void refresh(const QString &) override {}
    Q_INVOKABLE void set(const QVariantMap &rights)
    {
        QStringList keys = m_rights.keys() + rights.keys();
        m_rights = rights;
        for (const QString &k : keys)
            AccessRights::instance()->entryChanged(k, cached(k));
    }

private:
    QVariantMap m_rights;
};

// What the cases drive outside QML.
class Harness : public QObject
{
    Q_OBJECT
public:
    explicit Harness(ManualClock *clock) : m_clock(clock) {}

    // deviceType "desktop" is a desktop system; phone or tablet follow the window size.
    // A fresh container with the list's controllers (the recording cart among them), no route
    // open, no snackbar and the catalogue downloads only counted.
    Q_INVOKABLE void reset(const QString &deviceType = QStringLiteral("desktop"), double width = 1280, double height = 800)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        registerProductListControllers();
        m_downloads.clear();
        ProductListActions::setDownloader([this](QString set) -> QCoro::Task<> {
            m_downloads << set;
            co_return;
        });
        Device *device = Device::instance();
        device->setDesktopSystem(deviceType == QLatin1String("desktop"));
        device->setOs(deviceType == QLatin1String("desktop") ? QStringLiteral("linux") : QStringLiteral("android"));
        device->setWindowSize(width, height);
    }
    Q_INVOKABLE void advance(int ms) { m_clock->advance(ms); }
    Q_INVOKABLE QStringList downloads() const { return m_downloads; }
    Q_INVOKABLE QObject *cart() const { return Container::instance().findOrPut<OrdersController>(true); }
    Q_INVOKABLE int promotionChoices() const { return int(Container::instance().findOrPut<ProductDiscountController>(true)->chosenProducts().size()); }
    Q_INVOKABLE void setNegativeStock(bool allowed) { Preferences::instance()->setBool(QStringLiteral("inventory.is_allow_negative_stock"), allowed); }
    // The route table entries the list opens, without pages (their screens are not under test).
    Q_INVOKABLE void addRoute(const QString &name) { Navigator::instance().addRoute(name, QUrl(QStringLiteral("qrc:/none.qml"))); }

private:
    ManualClock *m_clock;
    QStringList m_downloads;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ManualClock m_clock;
    Rights m_rights;
    Harness m_harness{&m_clock};
public slots:
    void applicationAvailable()
    {
        Preferences::setInstanceFile(m_dir.filePath(QStringLiteral("prefs.ini")));
        DBProvider::setDatabaseFolder(m_dir.path());
        Lang::instance()->setLanguage(QStringLiteral("en"));
        Clock::setInstance(&m_clock);
        AccessRights::install(&m_rights);
        for (const char *name : {"/product/product_detail_view", "/product/products_form_view", "/package_form_view"})
            Navigator::instance().addRoute(QString::fromLatin1(name), QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("Harness"), &m_harness);
        engine->rootContext()->setContextProperty(QStringLiteral("Rights"), &m_rights);
    }
    void cleanupTestCase()
    {
        AccessRights::install(nullptr);
        Clock::setInstance(nullptr);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(productlistviews, Setup)
#include "tst_productlistviews.moc"
