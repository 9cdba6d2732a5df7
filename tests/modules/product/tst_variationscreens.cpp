// The variation screens, the variant and add-on choices and the multi-price list and form
// (variationscreens/tst_*.qml), offscreen, with their real controllers over a stand-in back office
// started afresh by each case and a clock the cases move by hand.
#include "modules/product-attributes/controllers/addoncontroller.h"
#include "modules/product-attributes/controllers/variantcontroller.h"
#include "modules/product-attributes/productattributesroutes.h"
#include "modules/product/controllers/productsformcontroller.h"
#include "modules/product/productroutes.h"

#include "signedinoffice.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/lang.h"
#include "records/unit/unit.h"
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
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductAttributesPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)

// What the cases drive outside QML.
class Office : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant lastResult MEMBER m_lastResult NOTIFY resultChanged)
    Q_PROPERTY(int results MEMBER m_results NOTIFY resultChanged)
public:
    explicit Office(ManualClock *clock)
        : m_clock(clock)
    {
    }

    // A fresh back office holding the collections ({"product_variant_categories": [...],
    // "vemo/product_catalogs": [...]}), an empty container, no route open and no snackbar.
    Q_INVOKABLE bool reset(const QVariantMap &collections = {})
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        ++m_generation;
        m_lastResult = QVariant();
        m_results = 0;
        emit resultChanged();
        return m_office.start(QJsonObject::fromVariantMap(collections));
    }

    // Opens the route as the navigator does: its registrations first (the case builds the page).
    Q_INVOKABLE void open(const QString &route, const QVariant &argument = {})
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    // Pushes the route over the current one and keeps what it closes with in lastResult.
    Q_INVOKABLE void push(const QString &route, const QVariant &argument = {}) { waitFor(route, argument); }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE QObject *variants() const { return Container::instance().findOrPut<VariantController>(); }
    Q_INVOKABLE QObject *addons() const { return &AddonController::to(); }
    // The variations list's state without going through the choice: active variations of the names.
    Q_INVOKABLE void variations(const QStringList &names)
    {
        VariantController *c = Container::instance().findOrPut<VariantController>();
        c->variationForms.clear();
        c->variationPriceFields.clear();
        c->multiPriceVariation.clear();
        for (const QString &name : names) {
            c->variationForms.append(VariationForm(true, name));
            c->variationPriceFields.append(QString());
            c->multiPriceVariation.append(QString());
        }
        emit c->variantListChanged();
    }
    Q_INVOKABLE double variationAmount(int index) const
    {
        return Container::instance().findOrPut<VariantController>()->variationForms.value(index).amount;
    }
    Q_INVOKABLE int variationRows(int index) const
    {
        return int(Container::instance().findOrPut<VariantController>()->variationForms.value(index).variationSellingPrice.size());
    }
    Q_INVOKABLE void markProductUsed(bool used)
    {
        Container::instance().findOrPut<VariantController>()->product.isUsed = used;
    }
    // The product's add-ons as the product form hands them over: {catalog, options}.
    Q_INVOKABLE void presetAddons(const QVariantList &groups)
    {
        QList<AddonCatalog> list;
        for (const QVariant &g : groups)
            list.append(AddonCatalog::fromJson(QJsonObject::fromVariantMap(g.toMap())));
        AddonController::to().setAddons(list);
    }
    // The product form's entry: the items given, stored when id is set.
    Q_INVOKABLE QObject *formItems(const QVariantList &items, const QString &id = QString())
    {
        ProductsFormController &c = ProductsFormController::to();
        c.product = Product{};
        if (!id.isEmpty())
            c.product.id = id;
        for (const QVariant &item : items)
            c.product.products.append(ProductVariantModel::fromJson(QJsonObject::fromVariantMap(item.toMap())));
        emit c.productFormSectionChanged();
        return &c;
    }
    Q_INVOKABLE void storeUnits(const QVariantList &units)
    {
        for (const QVariant &u : units)
            DBProvider::db().unitAdd(Unit::fromJson(QJsonObject::fromVariantMap(u.toMap())));
    }

    // The requests of the method on paths starting with path so far: {target, query}.
    Q_INVOKABLE QVariantList requests(const QString &method, const QString &path) const
    {
        QVariantList out;
        for (const LoggedRequest &r : m_office->requests()) {
            if (r.method == method && r.path.startsWith(path))
                out << QVariantMap{{"target", r.target}, {"query", r.query}};
        }
        return out;
    }
    Q_INVOKABLE void advance(int ms) { m_clock->advance(ms); }

signals:
    void resultChanged();

private:
    QCoro::Task<> waitFor(QString route, QVariant argument)
    {
        const int generation = m_generation;
        const QVariant result = co_await Navigator::instance().push(route, argument);
        // A push of an earlier case ends when its stack is reset.
        if (generation != m_generation)
            co_return;
        m_lastResult = result;
        ++m_results;
        emit resultChanged();
    }

    ManualClock *m_clock;
    SignedInOffice m_office;
    QVariant m_lastResult;
    int m_results = 0;
    int m_generation = 0;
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
        registerVariantRoutes(nav);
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
        Navigator::instance().reset();
        Container::instance().reset();
        Clock::setInstance(nullptr);
        DBProvider::db().close();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(variationscreens, Setup)
#include "tst_variationscreens.moc"
