#pragma once

#include "core/models/company.h"

#include <QCoroTask>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

// One usage-analytics screen view as the client sends it.
struct ScreenView
{
    QString trackingId;
    QString clientId;
    QString appName;
    QString appVersion;
    QString screenName;
};

// Sends usage-analytics screen views; replaced in tests by a recorder.
class UsageAnalyticsSender
{
public:
    virtual ~UsageAnalyticsSender() = default;
    virtual QCoro::Task<> sendScreenView(ScreenView view) = 0;
};

// Screen views of the Measurement Protocol (version 1) to the address of the installation
// settings ("analytics" USAGE_URL, TRACKING_ID); does nothing while those are not set.
class MeasurementProtocolSender : public UsageAnalyticsSender
{
public:
    QCoro::Task<> sendScreenView(ScreenView view) override;
};

// The product-analytics client of phones and tablets (events, people and super properties).
class ProductAnalyticsClient
{
public:
    virtual ~ProductAnalyticsClient() = default;
    virtual void track(const QString &event, const QVariantMap &properties = {}) = 0;
    virtual void identify(const QString &personId) = 0;
    virtual void setPeopleProperty(const QString &key, const QString &value) = 0;
    virtual void registerSuperProperties(const QVariantMap &properties) = 0;
    virtual void reset() = 0;
};

// The static wrapper of the product-analytics client; every call does nothing while no client
// exists, as on desktop systems.
class MixPanelAnalytic
{
public:
    // Installed by the application on phones and tablets; not owned; nullptr removes it.
    static void setClient(ProductAnalyticsClient *client);
    static ProductAnalyticsClient *client();

    static void screen(const QString &name);
    // The payment success dialog's event, "Modal Success Transaction".
    static void event(const QVariantMap &properties);
    static void identify(const QString &personId);
    static void setProperty(const QVariantMap &properties);
    static void registerSuperProperties(const QVariantMap &properties);
    static void logout();
};

// Usage analytics of the screens the user opens.
class Analytic
{
public:
    static inline const QString kAppName = QStringLiteral("VemoApp3");

    // Sends one screen view and, on phones and tablets, refreshes the people properties.
    // Failures end this screen view's work and are not reported.
    static QCoro::Task<> screen(QString name);

    // "VM3 - SALES INVOICES - <company name>" for "/sales_invoices" or "Sales Invoices".
    static QString screenName(const QString &name, const std::optional<Company> &company);
    // The people properties of the stored user and company, with the dashboard's count.
    static QVariantMap peopleProperties(const QJsonObject &user, const Company &company, qint64 totalOrderSuccess);

    // The client id kept in "." + app name in the documents folder, created when missing.
    static QString clientId();

    // Tests record screen views; nullptr restores the Measurement Protocol sender. Not owned.
    static void setSender(UsageAnalyticsSender *sender);
    // The dashboard's count of transactions, reloaded on phones and tablets before the people
    // properties are sent (set by the dashboard module).
    static void setTransactionCountSource(std::function<QCoro::Task<qint64>()> source);
};

// One route as the screen tracking sees it.
struct TrackedRoute
{
    std::optional<QString> name;
    bool isPage = true; // false for dialogs, sheets and popups
};

// Feeds screen views from the navigator: route pushes, replacements and pops, and the
// router's callback after every change of the route stack.
class ScreenObserver
{
public:
    static QCoro::Task<> didPush(TrackedRoute route);
    static QCoro::Task<> didReplace(TrackedRoute newRoute);
    static QCoro::Task<> didPop(TrackedRoute popped, TrackedRoute nowOnTop);

    // The router's callback: the current page's name (none when there is no routing state);
    // starts both analytics without waiting.
    static void sendScreenView(const std::optional<QString> &currentPageName);

private:
    static QCoro::Task<> screenView(TrackedRoute route);
};
