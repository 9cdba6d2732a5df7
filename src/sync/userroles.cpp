#include "sync/userroles.h"

QCoro::Task<UserRole> fetchUserRole(DioService &dio, QString email)
{
    // The e-mail is one path segment: "+", "/" or "#" in it must reach the server as typed.
    const QString path = QStringLiteral("/users/") + encodeQueryValue(email);
    HttpResponse r;
    try {
        r = co_await dio.get(path, RequestHeaders::general());
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return UserRole::fromJson(r.body.toObject());
}
