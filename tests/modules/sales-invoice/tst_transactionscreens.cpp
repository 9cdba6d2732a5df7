// The transaction screen (qml/tst_transaction*.qml beside this file), offscreen, over the real
// sales-document controllers and the stand-in back office; the two tab lists are small stand-ins.
#include "countingdrawer.h"
#include "signedinoffice.h"
#include "quicksetup.h"

#include "core/container.h"
#include "core/config.h"
#include "core/preferences.h"
#include "modules/sales-invoice/controllers/salesordercontroller.h"
#include "modules/sales-invoice/salesinvoiceroutes.h"
#include "records/sales-invoice/order.h"
#include "ui/helpers/bridges.h"
#include "ui/helpers/drawerhost.h"
#include "ui/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QJsonObject>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(NeltoPos_UiPlugin)
Q_IMPORT_QML_PLUGIN(NeltoPos_SalesInvoicePlugin)

namespace {

// The tab lists other blocks build are replaced by the stand-ins of this folder.
class StandInLists : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType) override
    {
        const QString name = url.fileName();
        if (url.scheme() == u"qrc" && url.path().startsWith(u"/qt/qml/NeltoPos/SalesInvoice/") &&
            (name == u"SalesOrderListBuilder.qml" || name == u"SalesInvoiceListBuilder.qml"))
            return QUrl::fromLocalFile(QStringLiteral(POS_STANDINS_DIR "/") + name);
        return url;
    }
};


} // namespace

// What the cases drive outside QML: the office, the route stack, the form factor, the edition,
// the stored cash settings, the order chosen into the pane and the requests sent.
class Harness : public QObject
{
    Q_OBJECT
public:
    // A fresh signed-in office holding these orders; "/home" below "/sales_invoices"; no cash
    // settings stored; the general edition.
    Q_INVOKABLE bool reset(const QVariantList &orders)
    {
        Navigator::instance().reset();
        Container::instance().reset();
        SignedInOffice::User user;
        user.outlet = QStringLiteral("{\"id\":\"d1\",\"name\":\"Pusat\"}");
        if (!m_office.start(QJsonObject{{"orders", QJsonArray::fromVariantList(orders)}, {"sales_invoices", QJsonArray()}}, user))
            return false;
        Preferences::instance()->setString(QStringLiteral("currency"), QStringLiteral(R"({"code":"IDR","symbol":"Rp"})"));
        Preferences::instance()->remove(QStringLiteral("setOpeningAndClosingBalance"));
        Preferences::instance()->remove(QStringLiteral("cashierManagement"));
        m_office->route("PATCH", "/orders/([^/]+)/line_items/([^/]+)", [](const Request &r) {
            return Reply::json(QJsonObject{{"id", r.captures.value(2)}, {"status", r.json().toObject().value("status")}});
        });
        setRestaurant(false);
        m_drawer.cashierSheets = 0;
        Navigator::instance().go(QStringLiteral("/home"));
        Navigator::instance().go(QStringLiteral("/sales_invoices"));
        QCoreApplication::processEvents();
        return true;
    }
    // "desktop" (a Linux window), "tablet" or "phone" (Android).
    Q_INVOKABLE void form(const QString &kind)
    {
        const bool desktop = kind == u"desktop";
        Device::instance()->setDesktopSystem(desktop);
        Device::instance()->setOs(desktop ? QStringLiteral("linux") : QStringLiteral("android"));
        if (kind == u"phone")
            Device::instance()->setWindowSize(390, 844);
        else if (kind == u"tablet")
            Device::instance()->setWindowSize(1280, 800);
        else
            Device::instance()->setWindowSize(1920, 1080);
    }
    Q_INVOKABLE void setRestaurant(bool on)
    {
        InstallSettings::instance().set(QStringLiteral("app"), QStringLiteral("APP_KEY"),
                                        on ? QStringLiteral("nelto-vemo-resto") : QString());
        Config::reload();
    }
    Q_INVOKABLE void setCash(bool on, const QString &shiftStatus)
    {
        Preferences::instance()->setBool(QStringLiteral("setOpeningAndClosingBalance"), on);
        Preferences::instance()->setString(QStringLiteral("cashierManagement"),
                                           QStringLiteral("{\"status\":\"%1\"}").arg(shiftStatus));
    }
    // The next request of the method to paths matching the pattern is answered after delayMs.
    Q_INVOKABLE void hold(const QString &method, const QString &pathPattern, int delayMs)
    {
        Fault f;
        f.delayMs = delayMs;
        m_office->addFault(method, pathPattern, f);
    }
    Q_INVOKABLE int cashierSheets() const { return m_drawer.cashierSheets; }
    // The order as the open-orders list chooses it into the pane.
    Q_INVOKABLE void choose(const QVariantMap &order)
    {
        SalesOrderController::to()->changeDataDetail(0, std::optional(Order::fromJson(QJsonObject::fromVariantMap(order))));
    }
    Q_INVOKABLE void clearChoice() { SalesOrderController::to()->changeDataDetail(0, std::nullopt); }
    Q_INVOKABLE QString current() const { return Navigator::instance().currentName(); }
    Q_INVOKABLE QString env(const QString &name) const { return qEnvironmentVariable(name.toUtf8().constData()); }
    // The line-state changes sent, as "order/line=status".
    Q_INVOKABLE QStringList lineChanges() const
    {
        QStringList out;
        const QRegularExpression path(QStringLiteral("^/orders/([^/]+)/line_items/([^/]+)$"));
        for (const LoggedRequest &r : m_office->requests()) {
            const auto m = path.match(r.path);
            if (r.method == u"PATCH" && m.hasMatch())
                out << m.captured(1) + u'/' + m.captured(2) + u'=' +
                           QJsonDocument::fromJson(r.body).object().value(QStringLiteral("status")).toString();
        }
        return out;
    }
    Q_INVOKABLE int requests(const QString &method, const QString &path) const
    {
        int n = 0;
        for (const LoggedRequest &r : m_office->requests())
            n += (r.method == method && r.path == path) ? 1 : 0;
        return n;
    }

    CountingDrawer m_drawer;

private:
    SignedInOffice m_office;
};

class Setup : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    Harness m_harness;
    StandInLists m_standIns;

public slots:
    void applicationAvailable()
    {
        QuickSetup::useFolder(m_dir);
        Navigator::instance().addRoute(QStringLiteral("/home"), QUrl(QStringLiteral("qrc:/none.qml")));
        registerTransactionPages(Navigator::instance());
        DrawerHost::setFactory([this] { return &m_harness.m_drawer; });
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickSetup::expose(engine, &m_harness);
        engine->addUrlInterceptor(&m_standIns);
    }
    void cleanupTestCase()
    {
        DrawerHost::setFactory({});
        QuickSetup::release();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(transactionscreens, Setup)
#include "tst_transactionscreens.moc"
