/*
 * Gives the start routing just enough to call: dashboard reloads and inventory updates are
 * counted, and the role record is fetched over HTTP and kept.
 */
#include "modules/start/standins.h"

#include "core/http/dioservice.h"
#include "core/logging.h"

namespace start {

void DashboardsController::get(int page, int perPage, const QString &filter, const QString &search)
{
    ++m_loads;
    m_last = Query{page, perPage, filter, search};
}

QCoro::Task<QJsonObject> UserRepository::getUserRoles(QString email)
{
    DioService dio;
    HttpResponse r;
    try {
        r = co_await dio.get(QStringLiteral("/users/") + encodeQueryValue(email), RequestHeaders::general());
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_roles = r.body.toObject();
    QJsonObject copy = m_roles;
    co_return copy;
}

bool isAdminRole(const QJsonObject &userRole)
{
    // Missing levels read as empty, so {} and {"role": {}} both give false, and so does a value
    // that is not a boolean, such as 1.
    return userRole.value(QStringLiteral("role")).toObject().value(QStringLiteral("is_admin")).toBool(false);
}

namespace {
// One count for the whole process, shared by the static methods until reset.
int g_updates = 0;
}

void CompanyDataUpdates::updateCompanyData(const QString &inventory)
{
    // Only "1" counts; "0" is logged and leaves the count as it is.
    if (inventory == u"1")
        ++g_updates;
    qCDebug(lcApp).noquote() << "company data update, inventory" << inventory;
}

int CompanyDataUpdates::calls()
{
    return g_updates;
}

void CompanyDataUpdates::reset()
{
    g_updates = 0;
}

} // namespace start
