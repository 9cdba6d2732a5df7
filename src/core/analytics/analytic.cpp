/*
 * Reports the screens a user opens to usage analytics and to product analytics. ScreenObserver
 * turns route changes into screen names; Analytic::screen() builds a ScreenView from the stored
 * company, the settings and the client id, awaits the sender and, off the desktop, refreshes the
 * user's properties through MixPanelAnalytic. The sender, the product client and the transaction
 * count source are file-wide variables set from outside; the two pointers are not owned and must
 * stay valid until replaced.
 */
#include "core/analytics/analytic.h"

#include "core/config.h"
#include "core/detached.h"
#include "core/folders.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/logging.h"
#include "core/preferences.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace {

UsageAnalyticsSender *g_sender = nullptr;
ProductAnalyticsClient *g_productClient = nullptr;
std::function<QCoro::Task<qint64>()> g_transactionCount;

UsageAnalyticsSender *sender()
{
    static MeasurementProtocolSender standard;
    return g_sender ? g_sender : &standard;
}

QString analyticsSetting(const char *key)
{
    return InstallSettings::instance().value(QStringLiteral("analytics"), QString::fromLatin1(key));
}

// Needed for each form value: "A & B" becomes "A%20%26%20B", where a bare "&" would start a new
// field.
QString encode(const QString &s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

} // namespace

QCoro::Task<> MeasurementProtocolSender::sendScreenView(ScreenView view)
{
    const QString url = analyticsSetting("USAGE_URL");
    if (url.isEmpty() || view.trackingId.isEmpty())
        co_return;
    HttpRequest request;
    request.method = QStringLiteral("POST");
    request.path = url;
    request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
    request.rawBody = (QStringLiteral("v=1&t=screenview&tid=") + encode(view.trackingId) + QStringLiteral("&cid=")
                       + encode(view.clientId) + QStringLiteral("&an=") + encode(view.appName)
                       + QStringLiteral("&av=") + encode(view.appVersion) + QStringLiteral("&cd=")
                       + encode(view.screenName))
                          .toUtf8();
    co_await sendPlain(request);
}

void MixPanelAnalytic::setClient(ProductAnalyticsClient *client)
{
    g_productClient = client;
}

ProductAnalyticsClient *MixPanelAnalytic::client()
{
    return g_productClient;
}

// The screen name itself is the event's name, so an empty one is dropped with a log line.
void MixPanelAnalytic::screen(const QString &name)
{
    if (!g_productClient)
        return;
    if (name.isEmpty()) {
        qCDebug(lcApp) << "analytics: an event needs a name; nothing tracked";
        return;
    }
    g_productClient->track(name);
}

void MixPanelAnalytic::event(const QVariantMap &properties)
{
    if (g_productClient)
        g_productClient->track(QStringLiteral("Modal Success Transaction"), properties);
}

void MixPanelAnalytic::identify(const QString &personId)
{
    if (g_productClient)
        g_productClient->identify(personId);
}

// An empty map sends nothing, not even the two application properties. Keys gain a "$", so "phone
// number" is set as "$phone number".
void MixPanelAnalytic::setProperty(const QVariantMap &properties)
{
    if (!g_productClient || properties.isEmpty())
        return;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        g_productClient->setPeopleProperty(QStringLiteral("$") + it.key(), it.value().toString());
    // Set after the loop, so these values win over entries of the same name in the map.
    g_productClient->setPeopleProperty(QStringLiteral("$Application Name"), QStringLiteral("VemoApp4"));
    g_productClient->setPeopleProperty(QStringLiteral("$Application Type"), QStringLiteral("Vemo4"));
}

void MixPanelAnalytic::registerSuperProperties(const QVariantMap &properties)
{
    if (g_productClient)
        g_productClient->registerSuperProperties(properties);
}

void MixPanelAnalytic::logout()
{
    if (g_productClient)
        g_productClient->reset();
}

// Drops the first slash, turns each run of characters other than letters and digits into one space
// and uppercases the result. "/orders/new-item" becomes "orders/new-item", then "VM3 - ORDERS NEW
// ITEM"; the company name is added afterwards and keeps its case.
QString Analytic::screenName(const QString &name, const std::optional<Company> &company)
{
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QString s = name;
    const qsizetype slash = s.indexOf(u'/');
    if (slash >= 0)
        s.remove(slash, 1);
    s = QStringLiteral("VM3 - ") + s.replace(separators, QStringLiteral(" ")).toUpper();
    if (company)
        s += QStringLiteral(" - ") + company->company.name;
    return s;
}

// Keys are written without the "$" because setProperty() adds it, while registerSuperProperties()
// passes them on as they are.
QVariantMap Analytic::peopleProperties(const QJsonObject &user, const Company &company, qint64 totalOrderSuccess)
{
    return QVariantMap{
        {QStringLiteral("email"), Json::text(user, QStringLiteral("email"))},
        {QStringLiteral("name"), Json::text(user, QStringLiteral("first_name"))},
        {QStringLiteral("status"), Json::text(user, QStringLiteral("product_type"))},
        {QStringLiteral("phone number"), company.mobileNumber},
        {QStringLiteral("company name"), company.company.name},
        {QStringLiteral("slug"), company.slug},
        {QStringLiteral("total order success"), QString::number(totalOrderSuccess)},
    };
}

// A file that cannot be opened, or that yields no client_id, leads to a new id and a rewritten
// file. If that write fails too, the id is still returned but not kept, so the next call makes
// another.
QString Analytic::clientId()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = folder + QStringLiteral("/.") + kAppName;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QString id = Json::text(QJsonDocument::fromJson(file.readAll()).object(), QStringLiteral("client_id"));
        if (!id.isEmpty())
            return id;
        // Closed first because a QFile that is already open cannot be opened again for writing.
        file.close();
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Folders::makeOwnerOnly(folder);
    // Owner-only whether it is new or an unreadable one rewritten.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // The permissions given to open() apply only when it creates the file, so one that already
        // exists needs this call.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QJsonObject settings{{QStringLiteral("client_id"), id}, {QStringLiteral("opt_in"), true},
                                   {QStringLiteral("enabled"), true}};
        file.write(QJsonDocument(settings).toJson(QJsonDocument::Compact));
    }
    return id;
}

void Analytic::setSender(UsageAnalyticsSender *s)
{
    g_sender = s;
}

void Analytic::setTransactionCountSource(std::function<QCoro::Task<qint64>()> source)
{
    g_transactionCount = std::move(source);
}

// The name is taken by value because the coroutine can suspend and outlive the caller's string.
// The steps run in order, so an exception while sending the view also skips the people properties.
QCoro::Task<> Analytic::screen(QString name)
{
    try {
        const std::optional<Company> company = Company::stored();
        bool userOk = false;
        const auto userText = Preferences::instance()->optString(QStringLiteral("user"));
        const QJsonObject user = userText ? Json::parseObject(userText->toUtf8(), &userOk) : QJsonObject();

        ScreenView view;
        view.trackingId = analyticsSetting("TRACKING_ID");
        view.clientId = clientId();
        view.appName = kAppName;
        view.appVersion = Platform::instance()->appVersion();
        view.screenName = screenName(name, company);
        co_await sender()->sendScreenView(view);

        if (PlatformType::isDesktop())
            co_return;
        qint64 totalOrderSuccess = 0;
        if (g_transactionCount)
            totalOrderSuccess = co_await g_transactionCount();
        // The count is awaited before this check, so it is asked for even when no user or company
        // is stored.
        if (!userOk || !company)
            co_return;
        const QVariantMap people = peopleProperties(user, *company, totalOrderSuccess);
        // Identifying comes first so that the properties set next belong to this user.
        MixPanelAnalytic::identify(Json::text(user, QStringLiteral("username")));
        MixPanelAnalytic::setProperty(people);
        MixPanelAnalytic::registerSuperProperties(people);
    } catch (...) {
        qCDebug(lcApp) << "analytics: screen view not sent";
    }
}

QCoro::Task<> ScreenObserver::screenView(TrackedRoute route)
{
    if (!route.name)
        co_return; // a route without a name has nothing to report
    qCDebug(lcApp).noquote() << "OBSERVER ScreenName === " + *route.name;
    co_await Analytic::screen(*route.name);
}

QCoro::Task<> ScreenObserver::didPush(TrackedRoute route)
{
    if (route.isPage)
        co_await screenView(route);
}

QCoro::Task<> ScreenObserver::didReplace(TrackedRoute newRoute)
{
    if (newRoute.isPage)
        co_await screenView(newRoute);
}

// Closing a dialog reports nothing, since the page beneath it stayed the current page; popping
// page B off page A reports A again.
QCoro::Task<> ScreenObserver::didPop(TrackedRoute popped, TrackedRoute nowOnTop)
{
    if (popped.isPage && nowOnTop.isPage)
        co_await screenView(nowOnTop);
}

void ScreenObserver::sendScreenView(const std::optional<QString> &currentPageName)
{
    // Without a current page the name is empty: usage analytics still gets a view made of the
    // prefix and any company name, while MixPanelAnalytic::screen() tracks nothing.
    const QString name = currentPageName ? GFunction::formatRoute(*currentPageName) : QString();
    runDetached(Analytic::screen(name), QStringLiteral("screen analytics"));
    MixPanelAnalytic::screen(name);
}
