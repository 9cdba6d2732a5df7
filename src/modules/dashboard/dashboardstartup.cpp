#include "modules/dashboard/dashboardscontroller.h"

#include "core/config.h"
#include "core/clock.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/models/company.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/outlet/controllers/outletscontroller.h"
#include "platform/platform.h"
#include "ui/navigation/navigator.h"

#include <QDebug>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>

namespace {
Q_LOGGING_CATEGORY(lcStartup, "pos.dashboard.startup", QtInfoMsg)

const QString kHome = QStringLiteral("/home");

// A signed-in user with a company and an outlet: what the screens a link opens rely on.
bool hasSession()
{
    const Preferences *prefs = Preferences::instance();
    return prefs->contains(QStringLiteral("access_token")) && prefs->contains(QStringLiteral("company"))
           && prefs->contains(QStringLiteral("outlet"));
}

// The link the app was started with is followed once per process, by the first controller that
// sees the home screen (a start through the splash would otherwise bury it under the home).
QString g_followedStartLink;

bool g_migrationRunning = false;

// Closes the dialog route now when it is on top, or once the page pushed over it has gone (it
// would show again then); nothing once it has left the stack.
void closeWhenOnTop(const QString &route)
{
    Navigator &nav = Navigator::instance();
    const auto closeIfTop = [route]() -> bool {
        Navigator &n = Navigator::instance();
        const QStringList stack = n.stackNames();
        if (!stack.contains(route))
            return true;
        if (stack.last() != route)
            return false;
        n.close();
        return true;
    };
    if (closeIfTop())
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&nav, &Navigator::changed, &nav, [closeIfTop, connection] {
        if (closeIfTop())
            QObject::disconnect(*connection);
    });
}
} // namespace

const QStringList DashboardsController::linkRoutes = {
    QStringLiteral("/order"),        QStringLiteral("/products"),     QStringLiteral("/sales_invoices"),
    QStringLiteral("/report_view"),  QStringLiteral("/sales_report"), QStringLiteral("/best_selling"),
    QStringLiteral("/stock_info"),   QStringLiteral("/cashier_history"), QStringLiteral("/ingredients"),
    QStringLiteral("/promo_data"),   QStringLiteral("/contacts"),
};

const QString DashboardsController::migrationDialogPage = QStringLiteral("qrc:/qt/qml/NeltoPos/Ui/DialogMigrate.qml");

void DashboardsController::onInit()
{
    if (!PlatformType::isDesktop())
        initDeepLink();
    // Before sign-in there is no outlet to list and no figure to load; the controller registered
    // by the home screen does it.
    if (!hasSession())
        return;
    QCoro::connect(getListOutlet(), this, [] {});
}

QCoro::Task<> DashboardsController::getListOutlet()
{
    QPointer<DashboardsController> self(this);
    QPointer<OutletsController> outlets(&OutletsController::to());
    try {
        co_await outlets->get(newQuery());
        if (!self || !outlets)
            co_return;
        if (std::optional<Outlet> stored = storedOutlet())
            m_outlet = std::move(stored);
        if (const std::optional<Outlets> &page = outlets->page(); page) {
            for (const Outlet &o : page->results)
                m_outletItems.append(QVariantMap{{QStringLiteral("label"), o.name}, {QStringLiteral("value"), o.toJson().toVariantMap()}});
        }
        emit dashboardSection();
        co_await reapplyPeriod();
    } catch (const std::exception &e) {
        // Nobody waits for the start-up: the screens' own reloads show what failed.
        qCInfo(lcStartup).noquote() << "start-up load ended:" << e.what();
    }
}

void DashboardsController::initDeepLink()
{
    Platform *platform = Platform::instance();
    std::optional<QUrl> start;
    try {
        start = platform->initialLink();
    } catch (...) {
        qCWarning(lcStartup) << "ERROR ON OPEN DEEPLINK";
    }
    if (start && !start->isEmpty()) {
        const QUrl link = *start;
        const auto follow = [this, link] {
            if (g_followedStartLink == link.toString() || Navigator::instance().currentName() != kHome || !hasSession())
                return;
            g_followedStartLink = link.toString();
            handleDeepLink(link);
        };
        follow();
        connect(&Navigator::instance(), &Navigator::routingChanged, this, follow);
    }
    QPointer<DashboardsController> self(this);
    platform->listenForLinks([self](const QUrl &link) {
        if (self && !link.isEmpty())
            self->handleDeepLink(link);
    });
}

void DashboardsController::handleDeepLink(const QUrl &link)
{
    const QString host = InstallSettings::instance().value(QStringLiteral("app"), QStringLiteral("MOBILE_LINK_HOST"));
    if (host.isEmpty() || link.host().compare(host, Qt::CaseInsensitive) != 0)
        return;
    // Without a session the start screens decide where the user goes.
    if (!hasSession())
        return;
    const QStringList segments = link.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString route = segments.isEmpty() ? kHome : QStringLiteral("/") + segments.first();
    Navigator &nav = Navigator::instance();
    if (route == kHome || !linkRoutes.contains(route) || !nav.hasRoute(route)) {
        nav.replace(kHome);
        return;
    }
    nav.go(route);
}

QCoro::Task<> DashboardsController::convertCartOrder()
{
    const std::shared_ptr<DashboardRepository> repository = m_repository;
    co_await repository->convertCartOrder();
}

bool DashboardsController::isMigrating()
{
    return g_migrationRunning;
}

QCoro::Task<> DashboardsController::isMigrateData(int depth)
{
    // One chain in the process: a second caller (or another controller, the home screen's after
    // the company screen's) would only poll the same state again and open a second dialog.
    if (g_migrationRunning)
        co_return;
    g_migrationRunning = true;
    QPointer<DashboardsController> self(this);
    const std::shared_ptr<DashboardRepository> repository = m_repository;
    QString dialog; // the dialog's route while this chain has one open
    int misses = depth;
    QString failure;
    bool finished = false;
    bool inProgress = false;
    while (misses < migrationTries) {
        QJsonObject answer;
        bool answered = true;
        try {
            answer = co_await repository->migratingData();
        } catch (...) {
            answered = false;
            failure = failureText(std::current_exception());
        }
        if (!self)
            break;
        const QJsonValue version = answer.value(QStringLiteral("version"));
        if (!answered || !version.isObject()) {
            ++misses;
        } else {
            misses = 0;
            failure.clear();
            const QJsonObject steps = version.toObject();
            const int current = steps.value(QStringLiteral("current")).toInt();
            const int last = steps.value(QStringLiteral("last")).toInt();
            if (current >= last) {
                finished = true;
                break;
            }
            inProgress = true;
            if (!m_isMigrationDialogShown) {
                m_isMigrationDialogShown = true;
                Navigator &nav = Navigator::instance();
                QCoro::connect(nav.showDialog(QUrl(migrationDialogPage), {{QStringLiteral("current"), current},
                                                                          {QStringLiteral("last"), last}}),
                               this, [this](const QVariant &) {
                                   // However it closed (a route change may take it), it is gone.
                                   m_isMigrationDialogShown = false;
                               });
                dialog = nav.stackNames().value(nav.stackNames().size() - 1);
            }
        }
        if (misses >= migrationTries)
            break;
        co_await Clock::instance()->sleep(migrationPauseMs);
        if (!self)
            break;
    }
    g_migrationRunning = false;
    if (!dialog.isEmpty())
        closeWhenOnTop(dialog);
    if (!self)
        co_return;
    m_isMigrationDialogShown = false;
    if (finished)
        co_return;
    // Giving up on a migration in progress, or on a server that fails, is told; answers without a
    // version alone mean there is nothing to migrate.
    if (!failure.isEmpty())
        Notifier::instance()->warning(failure);
    else if (inProgress)
        Notifier::instance()->warning(Lang::t(QStringLiteral("migration_unfinished")));
}

QCoro::Task<> DashboardsController::loadStoreProfile()
{
    // No company chosen yet: there is no store profile to read (its id would be empty).
    const std::optional<Company> company = Company::stored();
    if (!company || company->company.id.isEmpty())
        co_return;
    const Profile profile = co_await CompaniesController::to().getCompanyStore();
    Preferences::instance()->setString(QStringLiteral("store_profiles"),
                                       QString::fromUtf8(QJsonDocument(profile.toJson()).toJson(QJsonDocument::Compact)));
}

void DashboardsController::getStoreProfile()
{
    runDetached(loadStoreProfile(), QStringLiteral("store profile"));
}
