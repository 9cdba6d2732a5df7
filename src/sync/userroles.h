#pragma once

#include "core/http/dioservice.h"
#include "records/user/user.h"

#include <QCoroTask>
#include <QString>

// The user's role record in the stored company: GET "/users/" + e-mail with the general headers,
// failures passed on as repositories do. The one read of it: the download here, the account
// module's getUserRoles above.
QCoro::Task<UserRole> fetchUserRole(DioService &dio, QString email);
