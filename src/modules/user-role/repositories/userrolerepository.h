#pragma once

#include "core/http/dioservice.h"
#include "records/user-role/roles.h"

#include <QCoroTask>

// The client of the company's roles ("/user_roles"), read and written in camelCase.
class UserRoleRepository
{
public:
    // One page by name with the restricted reports: the page, its size, the filter as it is
    // (empty or starting with "&") and the name search.
    QCoro::Task<UserRoles> get(QueryParam param);
    // The page at a previous page's "next" link, as the server gave it.
    QCoro::Task<UserRoles> loadmore(QString url);
    // Creates the role; the answer is the stored role.
    QCoro::Task<Roles> create(Roles role);

private:
    DioService m_dio;
};
