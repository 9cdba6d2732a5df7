/*
 * Decides which page an opened push message leads to, and sets up the push service on devices that
 * are not desktops. init() hooks handleOpened() to the push service, and the destructor unhooks
 * it. handleOpened() checks the session first, then the company and outlet, and only then looks at
 * the message itself. The receiver of an order id is one process-wide function, shared by all
 * instances.
 */
#include "modules/notifications/controllers/notificationcontroller.h"

#include "core/config.h"
#include "core/container.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "platform/pushservice.h"
#include "ui/navigation/navigator.h"

namespace {
const QString kSignin = QStringLiteral("/signin");
const QString kCompanies = QStringLiteral("/companies");
const QString kLoadingOrder = QStringLiteral("/deep_linking_loading_order");
const QString kNotification = QStringLiteral("/notification");

// An order id may come as text or as a number; none when absent or empty.
QString idText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    // Going through qint64 keeps long ids whole: 1234567 gives "1234567", while formatting the
    // double directly would give "1.23457e+06".
    if (v.isDouble())
        return QString::number(qint64(v.toDouble()));
    return QString();
}

// Clears the session but keeps what sign-out keeps. Local data stays: unsynced sales must
// survive until the same company signs in again.
void clearSession()
{
    Preferences *prefs = Preferences::instance();
    QList<QPair<QString, QString>> kept;
    for (const QString &key : NotificationController::keptAfterSignOut) {
        // Values are collected before the clear below wipes them. A key that was not set is
        // skipped, so it stays unset and does not come back as an empty text.
        if (const auto value = prefs->optString(key))
            kept.append({key, *value});
    }
    prefs->clear();
    for (const auto &[key, value] : kept)
        prefs->setString(key, value);
}
} // namespace

const QStringList NotificationController::keptAfterSignOut =
    QStringList{QStringLiteral("last_logged_in"), QStringLiteral("last_logged_in_dept")} + Preferences::signOutFlags()
    + QStringList{QStringLiteral("is_onboarding_finished")};

NotificationController::NotificationController(QObject *parent)
    : QObject(parent)
{
}

namespace {
NotificationController::PushedOrderTarget &pushedOrderTarget()
{
    // Built on the first call, so a target can be installed before a controller exists.
    static NotificationController::PushedOrderTarget target;
    return target;
}
} // namespace

void NotificationController::setPushedOrderTarget(PushedOrderTarget target)
{
    pushedOrderTarget() = std::move(target);
}

NotificationController::~NotificationController()
{
    // The handler captures this, so it must not outlive the object. An instance that never ran
    // init() leaves the handler of another one alone.
    if (m_handlerInstalled)
        PushService::instance()->setOpenedHandler({});
}

void NotificationController::init()
{
    if (PlatformType::isDesktop())
        return;
    PushService::instance()->setOpenedHandler([this](const QJsonObject &data) { handleOpened(data); });
    m_handlerInstalled = true;
}

QCoro::Task<> NotificationController::setUpPush()
{
    if (PlatformType::isDesktop())
        co_return;
    PushService *push = PushService::instance();
    push->showInForeground();
    const QString appId = Config::onesignalAppId();
    co_await push->setAppId(appId);
    const PushDeviceState state = co_await push->deviceState();
    // Without a subscription id the stored player_id is left as it was.
    if (state.subscriptionId && !state.subscriptionId->isEmpty()) {
        qCDebug(lcApp).noquote() << "playerId === " + *state.subscriptionId;
        Preferences::instance()->setString(QStringLiteral("player_id"), *state.subscriptionId);
    }
}

void NotificationController::handleOpened(const QJsonObject &additionalData)
{
    Preferences *prefs = Preferences::instance();
    const QString token = prefs->getString(QStringLiteral("access_token"));
    Navigator &nav = Navigator::instance();
    // A missing token and a set is_global flag are treated alike: the session is cleared before
    // sign-in opens.
    if (token.isEmpty() || prefs->getBool(QStringLiteral("is_global"))) {
        clearSession();
        nav.replace(kSignin);
        return;
    }
    // The session itself is kept here; just the choice of company or outlet is missing.
    if (!prefs->contains(QStringLiteral("company")) || !prefs->contains(QStringLiteral("outlet"))) {
        nav.replace(kCompanies);
        return;
    }
    // Missing levels become empty objects, so a message without an order falls through to the
    // inbox at the end.
    const QJsonObject order =
        additionalData.value(QStringLiteral("data")).toObject().value(QStringLiteral("order")).toObject();
    if (order.value(QStringLiteral("type")).toString() == u"reservation") {
        const QString id = idText(order.value(QStringLiteral("id")));
        if (id.isEmpty()) {
            qCDebug(lcApp) << "opened reservation message without an order id";
            return;
        }
        // The id is handed over before the navigation, so it is in place when the loading page
        // opens.
        if (pushedOrderTarget())
            pushedOrderTarget()(id);
        else
            qCWarning(lcApp) << "opened reservation message, but nothing takes its order";
        nav.go(kLoadingOrder);
        return;
    }
    nav.go(kNotification);
}
