#pragma once
// Stand-ins for the neighbours the start routing calls before their own modules land: the
// dashboard figures, the promotion tour flags, the user's role record and the company setting
// that the desktop till switches on. Each one's own module replaces it with the same names.

#include <QCoroTask>
#include <QJsonObject>
#include <QString>

namespace start {

// The dashboard figures' controller: only the reload the splash asks for, remembered.
class DashboardsController
{
public:
    struct Query
    {
        int page = 0;
        int perPage = 0;
        QString filter;
        QString search;
    };
    void get(int page, int perPage, const QString &filter, const QString &search);

    int loads() const { return m_loads; }
    Query lastQuery() const { return m_last; }

private:
    int m_loads = 0;
    Query m_last;
};

// The promotion controller's tour flag that the order screen reads.
class PromoDataController
{
public:
    bool isPanelPromoTourClosed = false;
};

// The user calls the routing needs: the role record by e-mail.
class UserRepository
{
public:
    // GET "/users/<email>"; the record, kept; throws as every repository does.
    QCoro::Task<QJsonObject> getUserRoles(QString email);
    QJsonObject userRoles() const { return m_roles; }

private:
    QJsonObject m_roles;
};

// Whether a role record is an administrator's: a record without a role is not.
bool isAdminRole(const QJsonObject &userRole);

// The company setting "sales_invoices.is_create_inventory_production" turned on; counted only.
class CompanyDataUpdates
{
public:
    static void updateCompanyData(const QString &inventory);
    static int calls();
    static void reset();
};

} // namespace start
