#pragma once

#include "core/http/dioservice.h"
#include "records/user-management/usermanagement.h"

#include <QCoroTask>
#include <QJsonObject>

// The client of the company's users ("/users"): the list of active and pending users with their
// outlets and photos, inviting, changing and deleting one, and the super administrators.
class UserManagementRepository
{
public:
    // One page ordered by e-mail: the page, its size, the filter as it is (empty or starting with
    // "&") and the name search.
    QCoro::Task<UserManagements> get(QueryParam param);
    // The page at a previous page's "next" link, as the server gave it.
    QCoro::Task<UserManagements> loadmore(QString url);
    // Invites a user with the body; the answer is the created user.
    QCoro::Task<UserManagement> create(QJsonObject body);
    QCoro::Task<UserManagement> edit(QJsonObject body, QString id);
    // The server's answer as it is; any failure passes on unchanged.
    QCoro::Task<HttpResponse> remove(QString id);
    QCoro::Task<UserManagements> getUserSuperAdmin();

    const HttpResponse &lastResponse() const { return m_last; }

private:
    QCoro::Task<HttpResponse> send(HttpRequest request);

    DioService m_dio;
    HttpResponse m_last;
};
