// The order summary's screens (qml/tst_summary*.qml beside this file), offscreen, on the one cart
// with the live neighbours, a local store in a temporary folder and English texts.
#include "quicksetup.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/gfunction.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/contact/controllers/contactscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "app/live/liveorderneighbours.h"
#include "modules/order/orderroutes.h"
#include "modules/payment/controllers/paymentcontroller.h"
#include "store/dbprovider.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/keyboardshortcuts.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_OrderPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_ContactPlugin)

// What the cases drive outside QML: the cart's lines and figures, the device, the edition, the
// route stack, the keys and the warnings shown.
class Harness : public QObject
{
    Q_OBJECT
public:
    // An empty cart and route stack on a tablet of the main edition, no warning kept.
    Q_INVOKABLE void reset()
    {
        Navigator::instance().reset();
        Container::instance().reset();
        Navigator::instance().replace(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/order"));
        setRestaurant(false);
        setDevice(QStringLiteral("tablet"));
        // The company's format lives in the container too.
        GFunction::cmpc()->getCurrency();
        setRoundDigits(0);
        OrdersController::to();
        RawKeyboard::instance()->clearHeld();
        DBProvider::db().deleteAll(true);
        m_warnings.clear();
        QCoreApplication::processEvents();
    }
    // "tablet" (1280x800), "phone" (390x844) or "desktop" (1920x1080, Linux).
    Q_INVOKABLE void setDevice(const QString &kind)
    {
        const bool desktop = kind == u"desktop";
        const QSizeF size = desktop ? QSizeF(1920, 1080) : kind == u"phone" ? QSizeF(390, 844) : QSizeF(1280, 800);
        PlatformType::setOsOverride(desktop ? Os::linux : Os::android);
        PlatformType::setWindowSize(size);
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setOs(desktop ? QStringLiteral("linux") : QStringLiteral("android"));
        Device::instance()->setWindowSize(size.width(), size.height());
    }
    Q_INVOKABLE void setRestaurant(bool on)
    {
        InstallSettings::instance().set(QStringLiteral("app"), QStringLiteral("APP_KEY"),
                                        on ? Config::restaurantAppKey : QString());
        Config::reload();
    }
    Q_INVOKABLE void setRoundDigits(int digits)
    {
        GFunction::cmpc()->setCompanySettings({{QStringLiteral("format.number.round_digit"), QStringLiteral("string"),
                                                QString::number(digits)}});
        GFunction::cmpc()->getRoundDigit();
    }
    Q_INVOKABLE QObject *cart() const { return OrdersController::to(); }
    // Cart lines as their maps ("line_number", "parent_line_number", "product", "quantity", ...),
    // put in as a reloaded order's are: the summary rows told one by one.
    Q_INVOKABLE void setLines(const QVariantList &lines)
    {
        OrdersController *cart = OrdersController::to();
        cart->clearAllItems();
        for (const QVariant &v : lines)
            cart->items.append(OrderItems::fromJson(QJsonObject::fromVariantMap(v.toMap())));
        cart->addSumaryOrder();
        cart->update();
    }
    // The cart's figures by name: total, subTotal, totalTax, serviceCharge, serviceChargeRate,
    // openOrderCount.
    Q_INVOKABLE void setFigures(const QVariantMap &f)
    {
        OrdersController *cart = OrdersController::to();
        for (auto it = f.constBegin(); it != f.constEnd(); ++it) {
            const QString &k = it.key();
            if (k == u"total") cart->total = it.value().toDouble();
            else if (k == u"subTotal") cart->subTotal = it.value().toDouble();
            else if (k == u"totalTax") cart->totalTax = it.value().toDouble();
            else if (k == u"serviceCharge") cart->serviceCharge = it.value().toDouble();
            else if (k == u"serviceChargeRate") cart->serviceChargeRate = it.value().toDouble();
            else if (k == u"openOrderCount") cart->openOrderCount = it.value().toInt();
        }
        cart->update();
    }
    // The cart works its figures out from its lines and rate, as after any change.
    Q_INVOKABLE void recompute() { OrdersController::to()->recalculatePrice(); }
    Q_INVOKABLE void setOrderTypes(const QStringList &names)
    {
        OrdersController *cart = OrdersController::to();
        cart->orderTypes.clear();
        for (const QString &n : names)
            cart->orderTypes.append(TypeOrder{n, true});
        cart->update();
    }
    Q_INVOKABLE void setOrder(const QString &type, const QString &name)
    {
        OrdersController *cart = OrdersController::to();
        cart->orderType = type;
        cart->orderName = name;
        cart->update();
    }
    Q_INVOKABLE void chooseCustomer(const QString &name)
    {
        Contact c;
        c.id = QStringLiteral("c-") + name;
        c.name = name;
        ContactsController::to()->chooseCustomer(c);
    }
    // The final discount of a checkout open now (one is registered when none is).
    Q_INVOKABLE void setCheckoutDiscount(double amount)
    {
        PaymentController::to()->finalDiscountAmount = amount;
        OrdersController::to()->update();
    }
    // The transaction settings' default customer (the option on), as the settings screen stores it.
    Q_INVOKABLE void setDefaultCustomer(const QString &id, const QString &name)
    {
        DBProvider &db = DBProvider::db();
        db.settingTransactionSave({QStringLiteral("select_customer"), QStringLiteral("true")});
        db.settingTransactionSave({QStringLiteral("customer"), id});
        db.settingTransactionSave({QStringLiteral("customer_name"), name});
    }
    Q_INVOKABLE QString customerName() const
    {
        return ContactsController::to()->choosedCustomer().value_or(Contact{}).name;
    }
    Q_INVOKABLE QStringList stack() const { return Navigator::instance().stackNames(); }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    // Holds the keys down in order (a held modifier reported with the keys after it, as a real
    // keyboard does), then lets them all go.
    Q_INVOKABLE void press(const QVariantList &keys) const
    {
        Qt::KeyboardModifiers held;
        for (const QVariant &k : keys) {
            RawKeyboard::instance()->handleKey(true, k.toInt(), false, held);
            switch (ShortcutKeys::merged(k.toInt())) {
            case Qt::Key_Shift: held |= Qt::ShiftModifier; break;
            case Qt::Key_Control: held |= Qt::ControlModifier; break;
            case Qt::Key_Alt: held |= Qt::AltModifier; break;
            case Qt::Key_Meta: held |= Qt::MetaModifier; break;
            default: break;
            }
        }
        for (const QVariant &k : keys)
            RawKeyboard::instance()->handleKey(false, k.toInt(), false, held);
    }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }

private:
    QStringList m_warnings;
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
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        Navigator::instance().addRoute(QStringLiteral("/order"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerOrderRoutes(Navigator::instance());
        OrdersController::setStartNeighbours(LiveOrderNeighbours::instance());
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        GFunction::cmpc()->getCurrency();
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        QuickSetup::androidDevice();
    }
    void cleanupTestCase()
    {
        OrdersController::setStartNeighbours(nullptr);
        PlatformType::setOsOverride(std::nullopt);
        QuickSetup::release();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(summaryscreens, Setup)
#include "tst_summaryscreens.moc"
