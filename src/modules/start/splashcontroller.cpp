/*
 * Decides which page follows the splash. A delayed, single run of checkToken prepares orientation
 * and environment, then tests the stored preferences in turn: the token, the company and outlet,
 * and last the user's role. The first test that fails replaces the splash and ends the run. A
 * desktop cashier is the exception: goToOrder pushes the order screen over the splash and carries
 * on once it closes. Both coroutines watch the controller through a QPointer, since it can be
 * destroyed while they are suspended.
 */
#include "modules/start/splashcontroller.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "modules/company/repositories/companiesrepository.h"
#include "modules/notifications/controllers/notificationcontroller.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/dashboard/dashboardscontroller.h"
#include "modules/promo/controllers/promodatacontroller.h"
#include "modules/account/repositories/userrepository.h"
#include "platform/platform.h"
#include "platform/pushservice.h"
#include "sync/sync.h"
#include "sync/upload.h"
#include "ui/navigation/navigator.h"

#include <QPointer>

namespace {
const QString kSignin = QStringLiteral("/signin");
const QString kOnboarding = QStringLiteral("/onboarding");
const QString kCompanies = QStringLiteral("/companies");
const QString kHome = QStringLiteral("/home");
const QString kOrder = QStringLiteral("/order");

// What the push service keys its in-app messages on: this build.
QVariantMap buildTriggers()
{
    const Platform *platform = Platform::instance();
    return {{QStringLiteral("version"), platform->appVersion()},
            {QStringLiteral("version_code"), platform->buildNumber()},
            {QStringLiteral("build_number"), QStringLiteral(POS_INTERNAL_BUILD_CODE)}};
}
} // namespace

SplashController::SplashController(QObject *parent)
    : QObject(parent)
{
}

void SplashController::start()
{
    if (m_started)
        return;
    // Not cleared again, so a second start returns above whether the timer is still running or has
    // already fired.
    m_started = true;
    Clock::instance()->singleShot(kDelayMs, this, [this] { runDetached(checkToken(), QStringLiteral("start routing")); });
}

void SplashController::lockOrientation()
{
    // With Qt's flag values this is 1 | 4 = 5 on mobile and 2 | 8 = 10 elsewhere, passed on as a
    // plain int.
    const Qt::ScreenOrientations held = PlatformType::isMobile()
                                            ? (Qt::PortraitOrientation | Qt::InvertedPortraitOrientation)
                                            : (Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation);
    Platform::instance()->lockOrientation(int(held));
}

Environment SplashController::chooseEnvironment(const QString &env, const QString &localUrl)
{
    // The address is tested first: "kora" with an address gives local, while "dev" with one stays
    // dev.
    if (!localUrl.isEmpty())
        return env == u"dev" ? Environment::dev : Environment::local;
    if (env == u"dev")
        return Environment::dev;
    if (env == u"kora")
        return Environment::kora;
    return Environment::prod;
}

void SplashController::applyEnvironment()
{
    Preferences *prefs = Preferences::instance();
    const QString localUrl = prefs->getString(QStringLiteral("localUrl"));
    // Without a stored address the setter is not called, so an address set earlier in the process
    // is left alone.
    if (!localUrl.isEmpty())
        Config::setOnPremiseAddress(localUrl);
    Config::setEnvironment(chooseEnvironment(prefs->getString(QStringLiteral("env")), localUrl));
}

QCoro::Task<> SplashController::checkToken()
{
    // Taken before the first co_await; each co_await below is followed by a test of it before the
    // routing goes on.
    QPointer<SplashController> self(this);
    Preferences *prefs = Preferences::instance();
    const bool onboardingFinished = prefs->getBool(QStringLiteral("is_onboarding_finished"));
    const bool hasToken = prefs->contains(QStringLiteral("access_token"));
    const bool isGlobal = prefs->getBool(QStringLiteral("is_global"));

    lockOrientation();
    // The drawer starts at its first entry.
    prefs->remove(QStringLiteral("currentIndexDrawer"));
    // Comes before the push set-up, the session format and the role request, so that they start
    // with the stored environment already chosen.
    applyEnvironment();
    const bool phoneOrTablet = !PlatformType::isDesktop();
    if (phoneOrTablet)
        runDetached(NotificationController::setUpPush(), QStringLiteral("push set-up"));

    Navigator &nav = Navigator::instance();
    // A token stored together with is_global counts as no token.
    if (!hasToken || isGlobal) {
        Lang::instance()->setLanguage(QStringLiteral("en"));
        // Written back as it was read at the top, so the key exists from here on even if it was
        // not stored before.
        prefs->setBool(QStringLiteral("is_onboarding_finished"), onboardingFinished);
        // Only Android and iOS can get the onboarding, and only until it is finished; a desktop
        // without a token goes to sign-in.
        const bool onboarding = !onboardingFinished && (PlatformType::isAndroid() || PlatformType::isIOS());
        nav.replace(onboarding ? kOnboarding : kSignin);
        co_return;
    }
    // A signed-in start shows the user's stored language from the first page on; the home screen
    // reads the server's setting again later.
    Lang::instance()->applyStored();
    // A session kept without its language and money format (signed in by an older version, or
    // its reads failed then): read them now, before the first screen, as a sign-in does.
    if (prefs->contains(QStringLiteral("company")) && !prefs->contains(Lang::userLanguageKey)
        && !prefs->contains(Lang::companyLanguageKey)) {
        // Runs only when a company is stored and both language keys are missing; either key alone
        // is enough to skip it.
        co_await CompaniesController::to().loadSessionFormat();
        if (!self)
            co_return;
    }
    PushService *push = PushService::instance();
    const QString buildCode = QStringLiteral(POS_INTERNAL_BUILD_CODE);
    // Both must be stored: a company without an outlet still leads to the company choice. Past
    // this block the company is known to be present, which the slug tag below relies on.
    if (!prefs->contains(QStringLiteral("company")) || !prefs->contains(QStringLiteral("outlet"))) {
        if (phoneOrTablet) {
            // The company may be missing here, so the build number is the only tag sent.
            push->addTriggers(buildTriggers());
            push->sendTags({{QStringLiteral("build_number"), buildCode}});
        }
        nav.replace(kCompanies, QStringLiteral("fromSplash"));
        co_return;
    }

    const QJsonObject user = Json::parseObject(prefs->getString(QStringLiteral("user")).toUtf8());
    if (phoneOrTablet) {
        const QJsonObject company = Json::parseObject(prefs->getString(QStringLiteral("company")).toUtf8());
        push->addTriggers(buildTriggers());
        push->sendTags({{QStringLiteral("build_number"), buildCode},
                        {QStringLiteral("email"), Json::text(user, QStringLiteral("email"))},
                        {QStringLiteral("slug"), Json::text(company, QStringLiteral("slug"))}});
    }
    // Lives in the coroutine's frame, so it stays valid during the request even if the controller
    // is destroyed.
    UserRepository users;
    // Kept apart from admin, because admin == false alone could mean a cashier or a failed
    // request, and the two are routed differently.
    bool fetched = false;
    bool admin = false;
    try {
        const UserRole role = co_await users.getUserRoles(Json::text(user, QStringLiteral("email")));
        admin = role.role.isAdmin;
        fetched = true;
    } catch (const std::exception &e) {
        // Logged and not rethrown, so a start without a connection still reaches a page through
        // the stored role.
        qCInfo(lcApp).noquote() << "the role could not be fetched:" << e.what();
    } catch (...) {
        qCInfo(lcApp) << "the role could not be fetched";
    }
    // A splash that went away during the request must not replace the page now showing.
    if (!self)
        co_return;

    bool toOrder = false;
    if (fetched) {
        // Remembered for a later start whose request fails: a desktop cashier stores false here,
        // and the next start offline finds the key, reads false and still opens the order screen.
        prefs->setBool(QStringLiteral("isAdmin"), admin);
        toOrder = PlatformType::isDesktop() && !admin;
    } else {
        // Only a stored cashier role sends the desktop to the till; nothing stored means home.
        toOrder = PlatformType::isDesktop() && prefs->contains(QStringLiteral("isAdmin"))
                  && !prefs->getBool(QStringLiteral("isAdmin"));
    }
    if (toOrder)
        runDetached(goToOrder(), QStringLiteral("order screen from the splash"));
    else
        nav.replace(kHome);
}

QCoro::Task<> SplashController::goToOrder()
{
    QPointer<SplashController> self(this);
    Preferences *prefs = Preferences::instance();
    // Handed over before the push below, so the flag is set when the order screen opens; without a
    // registered controller the step is skipped.
    if (auto *promo = Container::instance().find<PromoDataController>())
        promo->setIsPanelPromoTourClosed(prefs->getBool(QStringLiteral("isPanelPromoTourClosed")));

    // The detached jobs from here on are not awaited, so the order screen does not wait for them
    // to finish.
    runDetached(CompaniesRepository::switchAutoNumberingOff(), QStringLiteral("automatic invoice numbering off"));
    CompaniesController::CompanyChanges inventoryOn;
    inventoryOn.inventory = QStringLiteral("1");
    CompaniesController::to().startUpdateCompanyData(inventoryOn);
    runDetached(Sync::onlineFirst(), QStringLiteral("download"));
    runDetached(Upload::postLocalTransaction(), QStringLiteral("invoice upload"));

    QCoro::Task<QVariant> order = Navigator::instance().push(kOrder);
    // Suspends until the order screen closes; the value it closes with is dropped.
    co_await std::move(order);
    if (!self)
        co_return;
    // The splash shows again under the closed order screen; it routes no second time.
    if (auto *dashboards = Container::instance().find<DashboardsController>())
        dashboards->get(1, 10, QString(), QString());
}
