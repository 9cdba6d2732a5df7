#include "modules/home/homecontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/drawer/fancydrawercontroller.h"
#include "modules/home/outletdefaults.h"
#include "modules/drawer/sessionrefresh.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/account/repositories/userrepository.h"
#include "sync/connectivitycontroller.h"
#include "sync/sync.h"
#include "sync/upload.h"
#include "ui/helpers/exitconfirmation.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/routes.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QUrl>

namespace {
const QString kOrder = QStringLiteral("/order");
const QString kCustomTime = QStringLiteral("/custom_time_picker");

QCoro::Task<> loadSummary(DashboardsController *dashboards)
{
    co_await dashboards->getSummaryCashier();
}

QCoro::Task<> migrationGuard(QPointer<DashboardsController> dashboards)
{
    co_await Clock::instance()->sleep(500);
    if (dashboards)
        co_await dashboards->isMigrateData(0);
}

QCoro::Task<> companyData(QPointer<HomeController> home)
{
    if (!home)
        co_return;
    co_await home->initAsync();
    if (home && !PlatformType::isMobile())
        DashboardsController::to()->getExistingNPS();
}

QCoro::Task<> exitGuard(HomeController *home)
{
    co_await home->onExitApp();
}

// Outlives the screen: the refresh still happens after it is gone. The start tour is the home
// screen's: once the cashier has moved on (a sale begun within the 3 s) it waits for the next
// start of the home screen instead of opening over the sale.
QCoro::Task<> refreshThenTour()
{
    co_await SessionRefresh::initRefreshToken();
    if (Navigator::instance().currentName() != Routes::home)
        co_return;
    if (!Preferences::instance()->getBool(QStringLiteral("isModalStartPromoClosed")))
        PromoDataController::to()->handleModalStartPromoTour();
}
} // namespace

const QString HomeController::progressDialogPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Home/SyncProgressPage.qml");
const QString HomeController::exitDialogPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/ModalAlertGlobal.qml");

HomeController::HomeController(QObject *parent)
    : QObject(parent)
    , m_dashboards(DashboardsController::to())
    , m_promo(PromoDataController::to())
    , m_connectivity(ConnectivityController::to())
    , m_drawer(Container::instance().findOrPut<FancyDrawerController>(true))
    , m_users(Container::instance().findOrPut<UserRepository>(true))
{
    connect(m_connectivity, &ConnectivityController::changed, this, &HomeController::progressLineChanged);
    connect(m_dashboards, &DashboardsController::dashboardSection, this, &HomeController::layoutChanged);
}

void HomeController::initState(const QVariant &argument)
{
    runDetached(syncData(argument.toBool()), QStringLiteral("home sync"));
    QPointer<HomeController> self(this);
    Clock::instance()->singleShot(0, this, [self] { runDetached(companyData(self), QStringLiteral("home company data")); });
    // Not tied to the screen: leaving it cancels nothing.
    Clock::instance()->singleShot(3000, nullptr, [] { runDetached(refreshThenTour(), QStringLiteral("session refresh")); });
}

// The download marks its failed sets itself; its end, in success or failure, goes on here.
static QCoro::Task<> download()
{
    try {
        co_await Sync::onlineFirst();
    } catch (const std::exception &e) {
        qCWarning(lcApp) << "download ended with" << e.what();
    }
}

QCoro::Task<> HomeController::syncData(bool argument)
{
    QPointer<HomeController> self(this);
    DashboardsController *dashboards = m_dashboards;
    if (m_connectivity->isConnected()) {
        runDetached(migrationGuard(QPointer<DashboardsController>(dashboards)), QStringLiteral("migration guard"));
    }
    try {
        if (argument) {
            m_connectivity->onChange(QStringLiteral("isShowModalSyncing"), true);
            runDetached(showDialogLoading(), QStringLiteral("progress dialog"));
            runDetached(dashboards->convertCartOrder(), QStringLiteral("cart correction"));
            Clock::instance()->singleShot(5000, this, [this] {
                GFunction::getCurrencySymbol();
                emit layoutChanged();
            });
            co_await download();
            if (self)
                self->closeProgressDialog();
            ConnectivityController::to()->clearSync();
        } else if (m_connectivity->isConnected()) {
            runDetached(dashboards->convertCartOrder(), QStringLiteral("cart correction"));
            co_await download();
        }

        // Read the store after every wait: the store may have been pointed elsewhere meanwhile.
        const QString outlet = Preferences::instance()->getString(QStringLiteral("outlet"));
        Preferences::instance()->setString(QStringLiteral("outlet"), OutletDefaults::withSetting(outlet));

        CompaniesRepository companies;
        const QList<CompaniesSettingItem> settings = co_await companies.getCompanySetting();
        for (const CompaniesSettingItem &item : settings) {
            const QString value = item.value.isString() ? item.value.toString() : QString();
            if (item.key == u"image_url" && !value.isEmpty()) {
                const QString path = co_await GFunction::urlToFile(value);
                // The copy of the previous start is read no more: each start would leave one behind.
                const QString previous = Preferences::instance()->getString(QStringLiteral("image_url"));
                Preferences::instance()->setString(QStringLiteral("image_url"), path);
                if (previous != path)
                    GFunction::dropDownloadedCopy(previous);
            }
        }
        for (const CompaniesSettingItem &item : settings) {
            if (item.key == u"default.unit.id")
                Preferences::instance()->setString(QStringLiteral("default_unit_id"), item.value.toVariant().toString());
        }
        for (const CompaniesSettingItem &item : settings) {
            if (item.key == u"default.final_discount.type")
                Preferences::instance()->setString(QStringLiteral("finalDiscount"), item.value.toVariant().toString());
        }
    } catch (...) {
        qCWarning(lcApp) << "Error loading sync";
        Clock::instance()->singleShot(5000, nullptr, [self] {
            if (self)
                self->closeProgressDialog();
        });
        throw;
    }
}

QCoro::Task<> HomeController::initAsync()
{
    if (!m_connectivity->isConnected())
        co_return;
    QPointer<HomeController> self(this);
    // Looked up now: the controller may have gone with a route since the screen was built.
    co_await CompaniesController::to().dataCompanySetting();
    if (self)
        runDetached(self->getLanguage(), QStringLiteral("language setting"));
}

QCoro::Task<> HomeController::getLanguage()
{
    const QJsonValue answer = co_await m_users->getLanguageSetting();
    if (!answer.isObject())
        co_return;
    const QJsonObject setting = answer.toObject();
    Preferences::instance()->setString(QStringLiteral("lang"),
                                       QString::fromUtf8(QJsonDocument(setting).toJson(QJsonDocument::Compact)));
    const QString code = setting.value(QStringLiteral("value")).toString();
    Lang::instance()->setLanguage(code == u"us" ? QStringLiteral("en") : code);
}

QCoro::Task<> HomeController::initRefreshToken()
{
    co_await SessionRefresh::initRefreshToken();
    if (!Preferences::instance()->getBool(QStringLiteral("isModalStartPromoClosed")))
        m_promo->handleModalStartPromoTour();
}

QString HomeController::progressLine() const
{
    return m_connectivity->renderMessageSync();
}

QCoro::Task<> HomeController::showDialogLoading()
{
    QPointer<HomeController> self(this);
    m_dialogOpen = true;
    emit progressDialogChanged();
    const QUrl page(progressDialogPage);
    co_await Navigator::instance().showDialog(page);
    if (self && self->m_dialogOpen) {
        self->m_dialogOpen = false;
        emit self->progressDialogChanged();
    }
}

void HomeController::closeProgressDialog()
{
    if (!m_dialogOpen)
        return;
    m_dialogOpen = false;
    emit progressDialogChanged();
    Navigator::instance().close();
}

void HomeController::backgroundSync()
{
    closeProgressDialog();
}

bool HomeController::showBell() const
{
    return !PlatformType::isDesktop();
}

bool HomeController::showStartSelling() const
{
    return !PlatformType::isDesktop() && !m_dashboards->isEmpty();
}

QString HomeController::body() const
{
    if (!m_dashboards->isEmpty() || !(PlatformType::isAndroid() || PlatformType::isIOS()))
        return QStringLiteral("dashboard");
    return m_screenSize.width() > m_screenSize.height() ? QStringLiteral("landscapeChecklist") : QStringLiteral("portraitChecklist");
}

void HomeController::setScreenSize(const QSizeF &size)
{
    if (size == m_screenSize)
        return;
    m_screenSize = size;
    emit layoutChanged();
}

void HomeController::startFrame()
{
    runDetached(loadSummary(m_dashboards),
                QStringLiteral("cashier summary"));
    m_dashboards->getDailySales();
    m_dashboards->getStoreProfile();
    m_dashboards->getSelectedTime(Lang::t(QStringLiteral("daily")), QStringLiteral("day"));
}

void HomeController::getTotalSalesOnly()
{
    m_dashboards->get(1, 10, QString(), QString());
}

QCoro::Task<> HomeController::openAndReload(QString route, QVariant argument)
{
    QPointer<HomeController> self(this);
    co_await Navigator::instance().push(route, argument);
    if (self)
        self->getTotalSalesOnly();
}

QCoro::Task<> HomeController::goToOrder()
{
    prepareSelling();
    const QString route = kOrder;
    co_await openAndReload(route, QVariant());
}

void HomeController::prepareSelling()
{
    m_promo->setIsPanelPromoTourClosed(Preferences::instance()->getBool(QStringLiteral("isPanelPromoTourClosed")));
    runDetached(CompaniesRepository::switchAutoNumberingOff(), QStringLiteral("automatic numbering off"));
    CompaniesController::CompanyChanges inventoryOn;
    inventoryOn.inventory = QStringLiteral("1");
    CompaniesController::to().startUpdateCompanyData(inventoryOn);
    runDetached(Sync::onlineFirst(), QStringLiteral("download"));
    runDetached(Upload::postLocalTransaction(), QStringLiteral("upload"));
    m_drawer->selectedItems(1);
}

QCoro::Task<> HomeController::addProductFromGetStarted()
{
    QPointer<DashboardsController> dashboards(m_dashboards);
    const QString form = QStringLiteral("/product/products_form_view");
    co_await Navigator::instance().push(form);
    const QString list = QStringLiteral("/products");
    const QVariantMap args{{QStringLiteral("isFromGetStarted"), true}};
    co_await Navigator::instance().push(list, args);
    if (dashboards)
        dashboards->setEmptyData();
}

QCoro::Task<> HomeController::orderFromGetStarted()
{
    QPointer<HomeController> self(this);
    QPointer<DashboardsController> dashboards(m_dashboards);
    prepareSelling();
    const QString route = kOrder;
    const QVariantMap args{{QStringLiteral("isFromGetStarted"), true}};
    co_await Navigator::instance().push(route, args);
    // A page the sale left above home goes; home itself never does.
    Navigator &nav = Navigator::instance();
    if (nav.depth() > 1 && nav.currentName() != u"/home")
        nav.close();
    if (self)
        self->getTotalSalesOnly();
    if (dashboards)
        dashboards->finishGetStarted();
}

void HomeController::goToAddProduct()
{
    runDetached(addProductFromGetStarted(), QStringLiteral("get-started product"));
}

void HomeController::goToOrderFromGetStarted()
{
    runDetached(orderFromGetStarted(), QStringLiteral("get-started sale"));
}

QCoro::Task<> HomeController::goToProduct()
{
    const QString route = QStringLiteral("/products");
    const QVariantMap args{{QStringLiteral("isFromDashboard"), true}};
    co_await openAndReload(route, args);
}

QCoro::Task<> HomeController::goToTransactionList()
{
    m_drawer->selectedItems(2, false);
    const QString route = QStringLiteral("/sales_invoices");
    const QVariantMap args{{QStringLiteral("isFromDashboard"), true}};
    co_await openAndReload(route, args);
}

QCoro::Task<> HomeController::goToSalesReport()
{
    const QString route = QStringLiteral("/sales_report");
    co_await openAndReload(route, true);
}

QCoro::Task<> HomeController::goToBestSelling()
{
    const QString route = QStringLiteral("/best_selling");
    co_await openAndReload(route, true);
}

QCoro::Task<> HomeController::goToStockInfo()
{
    const QString route = QStringLiteral("/stock_info");
    co_await openAndReload(route, true);
}

QCoro::Task<> HomeController::redirectPromo()
{
    m_promo->setIsPromoDataListTourClosed(Preferences::instance()->getBool(QStringLiteral("isPromoDataListTourClosed")));
    const QString route = QStringLiteral("/promo_data");
    co_await openAndReload(route, QVariant());
}

QCoro::Task<> HomeController::goToNotification()
{
    const QString route = QStringLiteral("/notification");
    co_await openAndReload(route, QVariant());
}

void HomeController::run(const QString &action)
{
    if (action == u"order")
        runDetached(goToOrder(), action);
    else if (action == u"product")
        runDetached(goToProduct(), action);
    else if (action == u"transaction")
        runDetached(goToTransactionList(), action);
    else if (action == u"salesReport")
        runDetached(goToSalesReport(), action);
    else if (action == u"bestSelling")
        runDetached(goToBestSelling(), action);
    else if (action == u"stockInfo")
        runDetached(goToStockInfo(), action);
    else if (action == u"promo")
        runDetached(redirectPromo(), action);
    else if (action == u"notification")
        runDetached(goToNotification(), action);
    else if (action == u"refresh")
        runDetached(refresh(), action);
    else if (action == u"exit")
        runDetached(exitGuard(this), action);
}

bool HomeController::isCustomChoice(const QString &type, const QString &name)
{
    return (type == u"custom" && name == u"Custom") || name == u"Kustom";
}

QCoro::Task<> HomeController::selectTime(QString type, QString name)
{
    QPointer<HomeController> self(this);
    DashboardsController *d = m_dashboards;
    if (!isCustomChoice(type, name)) {
        m_periodType = type;
        m_periodName = name;
        d->clearPeriodSteps();
        d->getSelectedTime(name, type);
        runDetached(loadSummary(d),
                    QStringLiteral("cashier summary"));
        co_return;
    }
    const QString custom = Lang::t(QStringLiteral("custom"));
    QVariantMap args;
    if (d->periodName() == custom)
        args = {{QStringLiteral("fromDate"), d->fromDate()}, {QStringLiteral("toDate"), d->toDate()}};
    const QVariantMap chosen = (co_await Navigator::instance().push(kCustomTime, args)).toMap();
    const QString from = chosen.value(QStringLiteral("fromDate")).toString();
    const QString to = chosen.value(QStringLiteral("toDate")).toString();
    if (from.isEmpty() && to.isEmpty()) {
        d->getDailySales();
        d->getSelectedTime(Lang::t(QStringLiteral("daily")), QStringLiteral("day"));
    } else {
        d->setFromDate(from);
        d->setToDate(to);
        d->getSelectedTime(custom, QStringLiteral("custom"));
    }
    runDetached(loadSummary(d),
                QStringLiteral("cashier summary"));
}

QCoro::Task<> HomeController::refresh()
{
    DashboardsController *d = m_dashboards;
    QPointer<HomeController> self(this);
    ++m_refreshing;
    emit refreshingChanged();
    // The indicator stops once the upload and the download have ended, whichever way.
    const auto ended = qScopeGuard([self] {
        if (self && --self->m_refreshing == 0)
            emit self->refreshingChanged();
    });
    getTotalSalesOnly();
    runDetached(d->isMigrateData(0), QStringLiteral("migration guard"));
    d->setEmptyData();
    runDetached(loadSummary(d),
                QStringLiteral("cashier summary"));
    d->getDailySales();
    try {
        co_await Upload::postLocalTransaction();
    } catch (const std::exception &e) {
        qCWarning(lcApp) << "upload ended with" << e.what();
    }
    co_await download();
}

QCoro::Task<bool> HomeController::onExitApp()
{
    co_return co_await ExitConfirmation::ask();
}

