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
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/orderroutes.h"
#include "platform/camera.h"
#include "sync/sync.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/routes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QQmlEngine>
#include <QSizeF>
#include <QTimer>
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
        m_atPayment.clear();
        disconnect(m_payment);
        m_payment = connect(&Navigator::instance(), &Navigator::routePushed, this, [this](const QString &name) {
            if (name == Routes::payment)
                m_atPayment = codeLines();
        });
        Navigator::instance().clearAndPush(Routes::order);
        return true;
    }
    Q_INVOKABLE void advance(int ms) { m_clock.advance(ms); }
    // The demo shop's catalogue in the local store instead.
    Q_INVOKABLE bool loadDemoCatalogue()
    {
        QFile file(QStringLiteral(":/backoffice/demo.json"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QJsonArray catalogs = QJsonDocument::fromJson(file.readAll())
                                        .object()
                                        .value("data").toObject()
                                        .value("toko-demo.demo").toObject()
                                        .value("vemo/product_catalogs").toArray();
        QList<Product> entries;
        for (const QJsonValue &c : catalogs)
            entries << Product::fromJson(c.toObject());
        DesktopFixture::storeCatalogue(entries);
        return !entries.isEmpty();
    }
    // A customer chosen and the shift open: F1 goes on to the payment screen. False while the
    // screen still reads the shift, which would close it again.
    Q_INVOKABLE bool readyToPay()
    {
        if (OrdersController::to()->isLoadingCashier)
            return false;
        Contact c;
        c.id = QStringLiteral("c1");
        c.name = QStringLiteral("Budi");
        ContactsController::to()->chooseCustomer(c);
        OrdersController::to()->isCashierOpen = true;
        return true;
    }
    // Keys as a keyboard or scanner sends them, all queued into the window's event loop at once:
    // each entry of keys is a text typed a character at a time (a press and a release each), or
    // "Return" / "F1"; a key `gap` ms after the one before, `pause` ms more before each text.
    // The clock shows each key's time as it is delivered. paced: each key is queued at its time
    // (real timers), so the event loop runs between keys as under a real scanner.
    Q_INVOKABLE void postKeys(const QStringList &keys, int gap, int pause, bool paced = false)
    {
        QQuickWindow *window = nullptr;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (auto *q = qobject_cast<QQuickWindow *>(w); q && q->isVisible())
                window = q;
        }
        if (!window)
            return;
        if (!m_keyClock) {
            m_keyClock = true;
            qApp->installEventFilter(this);
        }
        const qint64 start = m_at;
        QPointer<QQuickWindow> target(window);
        const auto post = [&](int key, const QString &text) {
            m_at += gap;
            const qint64 at = m_at;
            const auto send = [target, key, text, at] {
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    auto *e = new QKeyEvent(type, key, Qt::NoModifier, text);
                    e->setTimestamp(quint64(at));
                    if (target)
                        QCoreApplication::postEvent(target, e);
                }
            };
            // Precise: from 2 s on a plain single shot is coarse, and a coarse timer may fire
            // up to 5 % early, ahead of the keys before it.
            if (paced)
                QTimer::singleShot(int(at - start), Qt::PreciseTimer, this, send);
            else
                send();
        };
        for (const QString &k : keys) {
            if (k == u"Return") {
                post(Qt::Key_Return, QStringLiteral("\r"));
            } else if (k == u"F1") {
                post(Qt::Key_F1, QString());
            } else {
                m_at += pause;
                for (const QChar ch : k) {
                    const int key = ch.isLetter() ? Qt::Key_A + (ch.toUpper().unicode() - 'A')
                                    : ch.isDigit() ? Qt::Key_0 + (ch.unicode() - '0')
                                                   : int(ch.unicode());
                    post(key, QString(ch));
                }
            }
        }
    }
    // While a quantity change runs, each product added waits half a second (on the clock).
    Q_INVOKABLE void setChangingQuantity(bool on) { OrdersController::to()->isChangingQuantity = on; }
    // Every key queued has been delivered.
    Q_INVOKABLE bool keysDelivered() const { return m_delivered == m_at; }
    // The cart emptied as a stored sale leaves it.
    Q_INVOKABLE void clearCart() { OrdersController::to()->clearAllItems(); }
    // The cart's lines as the payment screen was asked for: [{code, quantity}]; empty before.
    Q_INVOKABLE QVariantList linesAtPayment() const { return m_atPayment; }
    // The cart's lines as {code, quantity}.
    Q_INVOKABLE QVariantList codeLines() const
    {
        QVariantList out;
        for (const OrderItems &l : OrdersController::to()->items)
            out << QVariantMap{{"code", l.product ? l.product->catalog.code.value_or(QString()) : QString()},
                               {"quantity", l.quantity}};
        return out;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A queued key's time is the clock's as it arrives, before anyone sees it.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const qint64 at = qint64(static_cast<QKeyEvent *>(event)->timestamp());
            if (qobject_cast<QQuickWindow *>(watched) && at > m_delivered) {
                m_clock.advance(at - m_delivered);
                m_delivered = at;
            }
        }
        return QObject::eventFilter(watched, event);
    }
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
    QMetaObject::Connection m_payment;
    QVariantList m_atPayment;
    bool m_keyClock = false;
    // The time of the last queued key (ms), and of the last one delivered.
    qint64 m_at = 1000000;
    qint64 m_delivered = 1000000;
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
