#pragma once
// Stand-ins for the neighbours home and the drawer call before their own modules land. Each
// keeps its neighbour's names; the neighbour's module replaces it and its tests take over.

#include "core/config.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace home {

// The dashboard's controller: cart correction, migration guard, cashier summary and figures.
class DashboardsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY dashboardSection)
    Q_PROPERTY(bool isNoProducts READ isNoProducts NOTIFY dashboardSection)
public:
    // POST "/cart_correction" without a body.
    virtual QCoro::Task<> convertCartOrder();
    // POST "/migration?" until the server's current version reaches the last; four tries
    // for an answer without a version; a failed request ends the guard.
    virtual QCoro::Task<> isMigrateData(int attempt);
    // The summary of the outlet's current shift; here the one held in "cashierManagement".
    virtual QCoro::Task<QJsonObject> getSummaryCashier();
    // Reloads the figures.
    virtual void get(int page, int perPage, const QString &filter, const QString &search);
    virtual void getDailySales() {}
    virtual void getStoreProfile() {}
    virtual void getExistingNPS() {}
    virtual void getSelectedTime(const QString &name, const QString &type);
    virtual void setEmptyData() {}
    virtual void setFromDate(const QString &date) { m_fromDate = date; }
    virtual void setToDate(const QString &date) { m_toDate = date; }
    // Clears the next and previous period-step flags.
    virtual void clearPeriodSteps() {}

    bool isEmpty() const { return m_isEmpty; }
    bool isNoProducts() const { return m_isNoProducts; }
    void setEmpty(bool empty, bool noProducts);
    QString fromDate() const { return m_fromDate; }
    QString toDate() const { return m_toDate; }
    QString periodName() const { return m_periodName; }

signals:
    void dashboardSection();

protected:
    bool m_isEmpty = false;
    bool m_isNoProducts = false;
    QString m_fromDate, m_toDate, m_periodName;
};

// The promotion tours' flags.
class PromoDataController : public QObject
{
    Q_OBJECT
public:
    bool isPanelPromoTourClosed = false;
    bool isPromoDataListTourClosed = false;
    virtual void handleModalStartPromoTour() {}
};

// The cart of the order screen.
class OrdersController : public QObject
{
    Q_OBJECT
public:
    virtual void clearAllItems() {}
};

// The sign-in calls home uses: the token refresh and the language setting.
class UserRepository
{
public:
    virtual ~UserRepository() = default;
    // Signs in again with a grant ("refresh_token" and the stored token), storing the session.
    virtual QCoro::Task<> loginWithEmail(QString grantType, QString value);
    // GET "/user_settings/language".
    virtual QCoro::Task<QJsonValue> getLanguageSetting();
};

// The company calls of the preparation for selling and the company data reload.
class CompanyCalls
{
public:
    virtual ~CompanyCalls() = default;
    // PATCH "/reference_numbers/sales_invoices?" turning the server's automatic numbering off.
    virtual QCoro::Task<> isAutoReferenceNumber();
    // Turns "sales_invoices.is_create_inventory_production" on (inventory "1").
    virtual QCoro::Task<> updateCompanyData(QString inventory) { co_return; }
    // Reloads the company profile from its settings.
    virtual QCoro::Task<> dataCompanySetting() { co_return; }
};

// The device's registration at the notification service.
class NotificationRepository
{
public:
    virtual ~NotificationRepository() = default;
    // Registers (login) or removes (logout) this device for the given company; on desktop
    // systems nothing is sent.
    virtual QCoro::Task<> setNotificationService(Flag flag, QString companyEmail, QString accessToken,
                                                 QString companySlug);
};

// The application's version and build number for the drawer's footer.
class MenuModuleController : public QObject
{
    Q_OBJECT
public:
    MenuModuleController();
    QString version;
    QString buildNumber;
};

} // namespace home
