// The product form's screens and sheets (form/tst_*.qml), offscreen: the multi-price sheet over a
// recording opener, the picker sheets and the product form over its controller, with a clock the
// cases move by hand and a camera scan the cases answer.
#include "signedinoffice.h"
#include "quicksetup.h"
#include "store/dbprovider.h"

#include "core/clock.h"
#include "core/detached.h"
#include "modules/product/productformhooks.h"
#include "modules/product/productroutes.h"
#include "platform/camera.h"
#include "records/tax/tax.h"
#include "records/product-categories/productcategory.h"
#include "records/unit/unit.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ProductAttributesPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_AccountingPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OutletPlugin)

// A camera that is there or not; it takes no pictures (the scan is the harness's).
class SwitchedCamera : public PlatformCamera
{
public:
    bool present = true;
    bool hasCamera() const override { return present; }
    void start(QObject *) override {}
    void capture(const QString &) override {}
    void stop() override {}
};

// What the cases drive outside QML.
class Harness : public QObject
{
    Q_OBJECT
public:
    explicit Harness(ManualClock *clock, SwitchedCamera *camera)
        : m_clock(clock)
        , m_camera(camera)
    {
    }

    // No route open and no controller registered.
    Q_INVOKABLE void reset()
    {
        Navigator::instance().reset();
        Container::instance().reset();
    }
    // Opens the route as the navigator does: its registrations first (the page is built by the case).
    Q_INVOKABLE void openRoute(const QString &route, const QVariant &argument)
    {
        Navigator::instance().clearAndPush(route, argument);
    }
    Q_INVOKABLE int openRoutes() const { return Navigator::instance().depth(); }
    // The window's size, and whether the system is a desktop one (the device type follows it).
    Q_INVOKABLE void setWindow(double width, double height, bool desktop)
    {
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setWindowSize(width, height);
    }
    Q_INVOKABLE void advance(int ms) { m_clock->advance(ms); }

    // The local units, categories and taxes the pickers list (maps as the server sends them).
    Q_INVOKABLE void store(const QVariantList &units, const QVariantList &categories, const QVariantList &taxes)
    {
        DBProvider::db().deleteAll(true);
        for (const QVariant &u : units)
            DBProvider::db().unitAdd(Unit::fromJson(QJsonObject::fromVariantMap(u.toMap())));
        for (const QVariant &c : categories)
            DBProvider::db().productCategoryAdd(ProductCategory::fromJson(QJsonObject::fromVariantMap(c.toMap())));
        for (const QVariant &t : taxes)
            DBProvider::db().taxAdd(Tax::fromJson(QJsonObject::fromVariantMap(t.toMap())));
    }

    // Opens a dialog page as a C++ opener does and keeps what its route answers.
    Q_INVOKABLE void openForResult(const QUrl &page, const QVariantMap &properties)
    {
        m_answered = false;
        m_result = QVariant();
        runDetached(waitForResult(page, properties), QStringLiteral("dialog for a result"));
    }
    Q_INVOKABLE bool answered() const { return m_answered; }
    Q_INVOKABLE QVariant result() const { return m_result; }

    // The camera scan: no camera, or a camera whose next scan answers `answer` ("-1": cancelled).
    Q_INVOKABLE void setCamera(bool present, const QString &answer)
    {
        m_camera->present = present;
        m_answer = answer;
        m_scans = 0;
    }
    Q_INVOKABLE int scans() const { return m_scans; }
    QCoro::Task<QString> scan()
    {
        ++m_scans;
        co_return m_answer;
    }

private:
    QCoro::Task<> waitForResult(QUrl page, QVariantMap properties)
    {
        m_result = co_await Navigator::instance().showDialog(page, properties);
        m_answered = true;
    }

    bool m_answered = false;
    QVariant m_result;
    ManualClock *m_clock;
    SwitchedCamera *m_camera;
    QString m_answer;
    int m_scans = 0;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    ManualClock m_clock;
    SwitchedCamera m_camera;
    Harness m_harness{&m_clock, &m_camera};
public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        Clock::setInstance(&m_clock);
        PlatformCamera::setInstance(&m_camera);
        ProductFormHooks::setCameraScan([this]() { return m_harness.scan(); });
        registerProductRoutes(Navigator::instance());
    }
    void qmlEngineAvailable(QQmlEngine *engine) { QuickSetup::expose(engine, &m_harness); }
    void cleanupTestCase()
    {
        QuickSetup::release();
        ProductFormHooks::setCameraScan({});
        PlatformCamera::setInstance(nullptr);
        Clock::setInstance(nullptr);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(productformscreen, Setup)
#include "tst_productformscreen.moc"
