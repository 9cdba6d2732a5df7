// The barcode input as the order screens wire it (qml/tst_barcodewiring.qml beside this file),
// offscreen: the desktop grid's scanner keys, the tablet's barcode button and the phone's scan
// action with its quantity sheet, over a small catalogue, a manual clock and a fake camera.
#include "ean13picture.h"
#include "quicksetup.h"
#include "signedinoffice.h"
#include "tst_desktopfixture.h"

#include "core/config.h"
#include "core/preferences.h"
#include "app/live/liveorderneighbours.h"
#include "modules/order/orderroutes.h"
#include "platform/camera.h"
#include "sync/sync.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/routes.h"

#include <QBuffer>
#include <QImage>
#include <QQmlEngine>
#include <QSizeF>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#define ZX_USE_UTF8 1

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_DrawerPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_PaymentPlugin)

class Harness : public QObject
{
    Q_OBJECT
public:
    // The item of "milk" carries this code, printed as an EAN-13.
    static inline const QString milkCode = QStringLiteral("4006381333931");

    // No route, controller or warning; the catalogue "tea" (item "C-tea") and "milk" (item of the
    // EAN-13), each of one item; the clock manual, the camera present; the device of the layout
    // ("desktop", "tablet", "phone") at that size; the order screen's route pushed.
    Q_INVOKABLE bool reset(const QString &layout, int width, int height)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SnackbarQueue::instance()->reset();
        Clock::setInstance(&m_clock);
        m_camera.reset();
        disconnect(m_once);
        SignedInOffice::User me;
        me.outlet = QStringLiteral(R"({"id": "o-1", "name": "Central", "code": "OUT1"})");
        if (!m_office.start({}, me))
            return false;
        Preferences::instance()->setString(QStringLiteral("userRole"), QStringLiteral(R"({"id":"r1","name":"Sari"})"));
        Product milk = DesktopFixture::entry(QStringLiteral("milk"), 12000);
        milk.products.first().code = milkCode;
        DesktopFixture::storeCatalogue({DesktopFixture::entry(QStringLiteral("tea"), 10000), milk});
        const bool desktop = layout == u"desktop";
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setOs(desktop ? QStringLiteral("linux") : QStringLiteral("android"));
        PlatformType::setOsOverride(desktop ? Os::linux : Os::android);
        PlatformType::setWindowSize(QSizeF(width, height));
        Device::instance()->setWindowSize(width, height);
        Navigator::instance().clearAndPush(Routes::order);
        return true;
    }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    Q_INVOKABLE void setCamera(bool present) { m_camera.setPresent(present); }
    // The camera's next shot shows this EAN-13, the shots after it no code.
    Q_INVOKABLE void showCodeOnce(const QString &code)
    {
        m_camera.setShot(ean13Png(code.toStdString()));
        disconnect(m_once);
        m_once = connect(&m_camera, &PlatformCamera::captured, this, [this] { m_camera.setShot({}); },
                         Qt::SingleShotConnection);
    }
    Q_INVOKABLE bool cameraRunning() const { return m_camera.running(); }
    // The cart's lines as {item, quantity}: "v-tea", "v-milk".
    Q_INVOKABLE QVariantList lines() const
    {
        QVariantList out;
        for (const OrderItems &l : OrdersController::to()->items)
            out << QVariantMap{{"item", l.product ? l.product->id : QString()}, {"quantity", l.quantity}};
        return out;
    }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE QString shotDir() const { return qEnvironmentVariable("POS_SHOT_DIR"); }
    FakeCamera *camera() { return &m_camera; }

private:
    SignedInOffice m_office;
    ManualClock m_clock;
    FakeCamera m_camera;
    QMetaObject::Connection m_once;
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
        PlatformCamera::setInstance(m_harness.camera());
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
        Sync::setDownloadSteps({});
        Navigator &nav = Navigator::instance();
        registerOrderRoutes(nav);
        for (const QString &route : {Routes::home, Routes::payment, Routes::cartInvoiceView})
            nav.addRoute(route, QUrl(QStringLiteral("qrc:/none.qml")));
    }
    void qmlEngineAvailable(QQmlEngine *engine) { QuickSetup::expose(engine, &m_harness); }
    void cleanupTestCase()
    {
        QuickSetup::release();
        SnackbarQueue::instance()->reset();
        OrdersController::setStartNeighbours(nullptr);
        PlatformCamera::setInstance(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        Clock::setInstance(nullptr);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(barcodewiring, Setup)
#include "tst_barcodewiringscreens.moc"
