// The tablet product side and the product tiles on screen (qml/tst_tabletside*.qml and
// qml/tst_tile*.qml beside this file), offscreen, on the real cart over a store of a few entries.
#include "animationprobe.h"
#include "quicksetup.h"
#include "signedinoffice.h"
#include "wait.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/preferences.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/product-attributes/controllers/productcategoriescontroller.h"
#include "modules/product/controllers/productdiscountcontroller.h"
#include "store/dbprovider.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)

// What the cases drive outside QML: the office and the store's entries, the cart's lines and the
// clock the search waits on.
class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh office and store holding these entries and categories, the cart and its
    // neighbours registered, the first page loaded; the clock manual.
    Q_INVOKABLE bool reset(const QVariantList &entries, const QVariantList &categories)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Clock::setInstance(&m_clock);
        SignedInOffice::User me;
        me.outlet = QStringLiteral("{\"id\": \"o-1\", \"name\": \"Central\", \"code\": \"OUT1\"}");
        if (!m_office.start({}, me))
            return false;
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
        DBProvider::db().deleteAll(true);
        for (const QVariant &e : entries)
            DBProvider::db().productAdd(Product::fromJson(QJsonObject::fromVariantMap(e.toMap())));
        for (const QVariant &c : categories)
            DBProvider::db().productCategoryAdd(ProductCategory::fromJson(QJsonObject::fromVariantMap(c.toMap())));
        OrdersController *cart = OrdersController::to();
        ProductDiscountController::to();
        Container::instance().findOrPut<ProductCategoriesController>()->get();
        waitTask(cart->get());
        QCoreApplication::processEvents();
        return true;
    }
    // A cart line of that item with that quantity, as a tap would leave it.
    Q_INVOKABLE void addLine(const QString &itemId, double quantity)
    {
        OrdersController *cart = OrdersController::to();
        OrderItems line;
        line.lineNumber = cart->items.size() + 1;
        line.quantity = quantity;
        line.product->id = itemId;
        cart->items.append(line);
        cart->update({QStringLiteral("order_section")});
    }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE void realClock() { Clock::setInstance(nullptr); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    // Some animation runs, shown or hidden.
    Q_INVOKABLE bool animating() const { return m_probe && m_probe->animating(); }
    void probeAnimations(bool on) { m_probe.reset(on ? new AnimationProbe : nullptr); }

private:
    SignedInOffice m_office;
    ManualClock m_clock;
    std::unique_ptr<AnimationProbe> m_probe;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Harness m_harness;

public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        m_harness.probeAnimations(true);
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        QuickSetup::androidDevice();
    }
    void cleanupTestCase()
    {
        Clock::setInstance(nullptr);
        QuickSetup::release();
        m_harness.probeAnimations(false);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tabletsidescreens, Setup)
#include "tst_tabletsidescreens.moc"
