#include "modules/drawer/fancydrawercontroller.h"

#include "core/analytics/analytic.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/models/company.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/drawer/menumodulecontroller.h"
#include "modules/drawer/sessionrefresh.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/notifications/repositories/notificationrepository.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/order/controllers/orderscontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "platform/externalsignin.h"
#include "store/dbprovider.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"
#include "sync/upload.h"
#include "sync/wipeguard.h"
#include "ui/navigation/navigator.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace {
const QString kCompanies = QStringLiteral("/companies");
const QString kSignin = QStringLiteral("/signin");
const QString kIndexKey = QStringLiteral("currentIndexDrawer");

QCoro::Task<> loadSummary(DashboardsController *dashboards)
{
    co_await dashboards->getSummaryCashier();
}

QCoro::Task<> askSwitch(FancyDrawerController *drawer)
{
    co_await drawer->showAlertChangeCompany();
}

QCoro::Task<> askLogout(FancyDrawerController *drawer)
{
    co_await drawer->handleLogoutAction();
}
} // namespace

const QStringList FancyDrawerController::keptFlags = Preferences::signOutFlags();

const QString FancyDrawerController::alertPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");
const QString FancyDrawerController::cashierSheetPage = QStringLiteral("qrc:/qt/qml/NeltoPos/CloseCashier/ModalCashierManagement.qml");

bool UrlLauncher::open(const QUrl &url)
{
    return url.isValid() && !url.isEmpty() && QDesktopServices::openUrl(url);
}

FancyDrawerController::FancyDrawerController(QObject *parent)
    : QObject(parent)
    , m_connectivity(ConnectivityController::to())
    , m_menu(MenuModuleController::registered())
{
    // Titles are translation keys, read when drawn, so the drawer follows a language that arrives
    // after it was made; "Dashboard" and "Master Data" are the same in every language.
    auto item = [](const QString &title, const QString &code, const QString &icon, const QString &path,
                   const QString &image = QString(), bool translated = true) {
        return DrawerItem{title, code, icon, image, path, translated};
    };
    m_items = {item(QStringLiteral("Dashboard"), QStringLiteral("dashboard"), QStringLiteral("dashboard"), QStringLiteral("/home"), QString(), false),
               item(QStringLiteral("start_selling"), QStringLiteral("start_selling"), QStringLiteral("cart"), QStringLiteral("/order")),
               item(QStringLiteral("transaction"), QStringLiteral("transaction"), QStringLiteral("receipt"), QStringLiteral("/sales_invoices")),
               item(QStringLiteral("Master Data"), QStringLiteral("master_data"), QStringLiteral("database"), QStringLiteral("/master_data"), QString(), false),
               item(QStringLiteral("report"), QStringLiteral("report"), QStringLiteral("chart"), QStringLiteral("/report_view")),
               item(QStringLiteral("close_cashier"), QStringLiteral("close_cashier"), QStringLiteral("check_circle"), QString(),
                    QStringLiteral("assets/images/close_cashier.png")),
               item(QStringLiteral("manual_sync"), QStringLiteral("manual_sync"), QStringLiteral("sync"), QStringLiteral("/manual_sync_view")),
               item(QStringLiteral("setting"), QStringLiteral("setting"), QStringLiteral("settings"), QStringLiteral("/setting")),
               item(QStringLiteral("logout"), QStringLiteral("logout"), QStringLiteral("logout"), QString())};
    connect(Lang::instance(), &Lang::languageChanged, this, &FancyDrawerController::changed);
    connect(m_connectivity, &ConnectivityController::changed, this, &FancyDrawerController::progressChanged);
}

FancyDrawerController *FancyDrawerController::to()
{
    return Container::instance().findOrPut<FancyDrawerController>(true);
}

void FancyDrawerController::installAsHost()
{
    DrawerHost::setFactory([]() -> DrawerHost * { return to(); });
}

void FancyDrawerController::onInit()
{
    runDetached(initState(), QStringLiteral("drawer state"));
    runDetached(SessionRefresh::initRefreshToken(), QStringLiteral("session refresh"));
}

QCoro::Task<> FancyDrawerController::initState()
{
    if (!Preferences::instance()->contains(QStringLiteral("company")))
        co_return;
    QPointer<FancyDrawerController> self(this);
    DashboardsController *dashboards = DashboardsController::to();
    const QJsonObject summary = co_await dashboards->getSummaryCashier();
    if (!self)
        co_return;
    m_cashierOpen = summary.value(QStringLiteral("status")).toString() == u"on_process";
    m_currentIndex = int(Preferences::instance()->getInt(kIndexKey, 0));
    if (const auto company = Company::stored())
        m_companyName = company->company.name;
    emit changed();
}

QVariantList FancyDrawerController::entries() const
{
    QVariantList out;
    for (int i = 0; i < m_items.size(); ++i) {
        const DrawerItem &e = m_items.at(i);
        out << QVariantMap{{QStringLiteral("title"), title(i)},       {QStringLiteral("code"), e.code},
                           {QStringLiteral("icon"), e.icon},          {QStringLiteral("imagePath"), e.imagePath},
                           {QStringLiteral("path"), e.path},          {QStringLiteral("current"), i == m_currentIndex}};
    }
    return out;
}

QString FancyDrawerController::title(int index) const
{
    if (index < 0 || index >= m_items.size())
        return QString();
    if (m_items.at(index).code == u"close_cashier")
        return Lang::t(m_cashierOpen ? QStringLiteral("close_cashier") : QStringLiteral("open_cashier"));
    const DrawerItem &e = m_items.at(index);
    return e.translated ? Lang::t(e.title) : e.title;
}

bool FancyDrawerController::isDownloading() const
{
    return m_connectivity->isSync();
}

QString FancyDrawerController::syncLabel() const
{
    return m_connectivity->typeSync();
}

double FancyDrawerController::syncShare() const
{
    return m_connectivity->calculatePercent().toDouble();
}

QString FancyDrawerController::syncLine() const
{
    return QStringLiteral("Synchronizing %1%").arg(qRound(syncShare() * 100));
}

QString FancyDrawerController::versionLine() const
{
    return QStringLiteral("Version: %1(%2)(%3)").arg(m_menu->version(), m_menu->buildNumber(), QStringLiteral(POS_INTERNAL_BUILD_CODE));
}

void FancyDrawerController::selectedItems(int index, bool navigate)
{
    if (index < 0 || index >= m_items.size())
        return;
    Preferences *prefs = Preferences::instance();
    m_currentIndex = index;
    prefs->setInt(kIndexKey, index);
    PromoDataController *promo = PromoDataController::to();
    promo->setIsPanelPromoTourClosed(prefs->getBool(QStringLiteral("isPanelPromoTourClosed")));
    promo->setIsPromoDataListTourClosed(prefs->getBool(QStringLiteral("isPromoDataListTourClosed")));
    if (index == 1) {
        runDetached(CompaniesRepository::switchAutoNumberingOff(), QStringLiteral("automatic numbering off"));
        OrdersController::to()->clearAllItems();
        runDetached(loadSummary(DashboardsController::to()), QStringLiteral("cashier summary"));
        CompaniesController::CompanyChanges inventoryOn;
        inventoryOn.inventory = QStringLiteral("1");
        CompaniesController::to().startUpdateCompanyData(inventoryOn);
        runDetached(Sync::onlineFirst(), QStringLiteral("download"));
        runDetached(Upload::postLocalTransaction(), QStringLiteral("upload"));
    }
    if (navigate) {
        // Not waited for: a caller opening the route itself has made it current by then.
        const QString path = m_items.at(index).path;
        QTimer::singleShot(0, this, [path] { Navigator::instance().replace(path); });
    }
    emit changed();
}

void FancyDrawerController::tap(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    const DrawerItem &e = m_items.at(index);
    if (!e.path.isEmpty())
        selectedItems(index);
    else if (e.code == u"close_cashier")
        runDetached(handleModalCashier(), QStringLiteral("cashier sheet"));
    else if (e.code == u"logout")
        logout();
}

QCoro::Task<> FancyDrawerController::handleModalCashier()
{
    // The sheet is a view over the dashboard controller, which leaves with the home page: a screen
    // that opens the sheet after the home has gone (the transaction screen on arrival) brings it back.
    DashboardsController::to();
    const QUrl page(cashierSheetPage);
    const QVariantMap props{{QStringLiteral("isClose"), true}};
    co_await Navigator::instance().showDialog(page, props);
}

void FancyDrawerController::openWhatsapp()
{
    UrlLauncher *launcher = Container::instance().findOrPut<UrlLauncher>(true);
    const QUrl link(InstallSettings::instance().value(QStringLiteral("app"), QStringLiteral("SUPPORT_CHAT_URL")));
    if (!launcher->open(link))
        Notifier::instance()->warning(QStringLiteral("Tidak bisa buka whatsapp"));
}

bool FancyDrawerController::hasUnsyncedInvoices()
{
    QueryParam q;
    q.perPage = 1;
    q.filter = QStringLiteral("synced != 1");
    return !DBProvider::db().getLocalSalesInvoice(q).isEmpty();
}

QVariantMap FancyDrawerController::alert(const QString &title, const QString &message, const QString &cancel,
                                         const QString &confirm, const QString &type)
{
    return {{QStringLiteral("title"), Lang::t(title)},
            {QStringLiteral("message"), Lang::t(message)},
            {QStringLiteral("cancelText"), Lang::t(cancel)},
            {QStringLiteral("confirmText"), Lang::t(confirm)},
            {QStringLiteral("type"), type}};
}

QCoro::Task<bool> FancyDrawerController::showAlertChangeCompany()
{
    const bool unsynced = hasUnsyncedInvoices();
    const QUrl page(alertPage);
    const QVariantMap props = alert(QStringLiteral("switch_company"), QStringLiteral("change_company_confirmation"),
                                    QStringLiteral("cancel"), QStringLiteral("switch"));
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    if (!answer.toBool())
        co_return false;
    if (unsynced) {
        const bool switched = co_await showAlertDataSync();
        co_return switched;
    }
    co_await switchCompany();
    co_return true;
}

QCoro::Task<bool> FancyDrawerController::showAlertDataSync()
{
    const QUrl page(alertPage);
    const QVariantMap props = alert(QStringLiteral("warning"), QStringLiteral("change_company_warning"),
                                    QStringLiteral("cancel"), QStringLiteral("confirm_change_company"),
                                    QStringLiteral("danger"));
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    if (!answer.toBool())
        co_return false;
    // The user has let the unsent sales go: the choice that follows does not ask again.
    WipeGuard::confirmDiscard();
    co_await switchCompany();
    co_return true;
}

QCoro::Task<bool> FancyDrawerController::handleLogoutAction()
{
    const QString message = hasUnsyncedInvoices() ? QStringLiteral("sync_data") : QStringLiteral("logout_confirmation");
    const QUrl page(alertPage);
    const QVariantMap props = alert(QStringLiteral("logout"), message, QStringLiteral("cancel"), QStringLiteral("logout"));
    const QVariant answer = co_await Navigator::instance().showDialog(page, props);
    if (!answer.toBool())
        co_return false;
    co_await signOut();
    co_return true;
}

void FancyDrawerController::changeCompany()
{
    runDetached(askSwitch(this), QStringLiteral("company switch"));
}

void FancyDrawerController::logout()
{
    runDetached(askLogout(this), QStringLiteral("sign-out"));
}

namespace {
struct Leaving
{
    QString slug;       // the nested company's
    QString outletId;
    QString email;
    QString companySlug;
    QString accessToken;
};

Leaving readLeaving()
{
    Preferences *prefs = Preferences::instance();
    Leaving l;
    if (const auto company = Company::stored()) {
        l.slug = company->company.slug;
        l.email = company->email;
        l.companySlug = company->slug;
    }
    l.outletId = QJsonDocument::fromJson(prefs->getString(QStringLiteral("outlet")).toUtf8())
                     .object()
                     .value(QStringLiteral("id"))
                     .toVariant()
                     .toString();
    l.accessToken = prefs->getString(QStringLiteral("access_token"));
    return l;
}

void unregister(const Leaving &l)
{
    runDetached(NotificationRepository::registerDevice(Flag::logout, l.email, l.accessToken, l.companySlug),
                QStringLiteral("notification service"));
}
} // namespace

QCoro::Task<> FancyDrawerController::switchCompany()
{
    Preferences *prefs = Preferences::instance();
    const Leaving l = readLeaving();
    prefs->setString(QStringLiteral("last_logged_in"), l.slug);
    prefs->setString(QStringLiteral("last_logged_in_dept"), l.outletId);
    prefs->setInt(kIndexKey, 0);
    for (const QString &key : prefs->keys()) {
        if (key == u"company" || key == u"outlet" || key.contains(QStringLiteral("lastNextLoadmore")))
            prefs->remove(key);
    }
    unregister(l);
    m_currentIndex = 0;
    emit changed();
    Navigator::instance().replace(kCompanies);
    co_return;
}

QCoro::Task<> FancyDrawerController::signOut()
{
    Preferences *prefs = Preferences::instance();
    const Leaving l = readLeaving();
    QList<bool> flags;
    for (const QString &key : keptFlags)
        flags << prefs->getBool(key, false);
    unregister(l);
    prefs->clear();
    prefs->setString(QStringLiteral("last_logged_in"), l.slug);
    prefs->setString(QStringLiteral("last_logged_in_dept"), l.outletId);
    for (int i = 0; i < keptFlags.size(); ++i)
        prefs->setBool(keptFlags.at(i), flags.at(i));
    prefs->setBool(QStringLiteral("is_onboarding_finished"), true);
    MixPanelAnalytic::logout();
    if (PlatformType::isAndroid()) {
        QPointer<FancyDrawerController> self(this);
        try {
            co_await ExternalSignIn::instance()->signOut();
        } catch (const std::exception &e) {
            // The device's own account stays signed in; the application signs out all the same.
            qCWarning(lcApp).noquote() << "external sign-out failed:" << e.what();
        }
        if (!self) {
            Navigator::instance().clearAndPush(kSignin);
            co_return;
        }
    }
    m_currentIndex = 0;
    m_companyName.clear();
    emit changed();
    Navigator::instance().clearAndPush(kSignin);
    co_return;
}

