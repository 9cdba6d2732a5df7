#include "modules/account/repositories/userrepository.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/http/attachmentform.h"
#include "core/json.h"
#include "core/models/company.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "sync/userroles.h"


const QString UserRepository::uploadFailedText = QStringLiteral("Upload failed, photo size is too large");

namespace {
const QString kWithoutGlobal = QStringLiteral("withoutglobal");
const QString kJson = QStringLiteral("application/json");

// Headers of the identity calls that carry a token of their own instead of the session's.
Headers ownTokenHeaders(const QString &token)
{
    return Headers{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token},
                   {QStringLiteral("Content-Type"), kJson},
                   {kWithoutGlobal, QStringLiteral("true")}};
}


} // namespace

Headers UserRepository::meHeaders(const LoginInput &input, const QDateTime &at)
{
    const QByteArray credentials = (input.email + QLatin1Char(':') + input.password).toUtf8().toBase64();
    const QString client = Config::clientId() + QLatin1Char(':') + at.toLocalTime().toString(QStringLiteral("MMyy"))
                           + Config::clientSecret();
    return Headers{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + QString::fromLatin1(credentials)},
                   {QStringLiteral("client"),
                    QString::fromLatin1(client.toUtf8().toBase64(QByteArray::Base64UrlEncoding))},
                   {QStringLiteral("Content-Type"), kJson},
                   {kWithoutGlobal, QStringLiteral("true")}};
}

const QStringList UserRepository::sessionKeys = {
    QStringLiteral("access_token"), QStringLiteral("refresh_token"), QStringLiteral("expired_at"), QStringLiteral("email"),
    QStringLiteral("first_name"),   QStringLiteral("last_name"),     QStringLiteral("id"),         QStringLiteral("username"),
    QStringLiteral("product_type"), QStringLiteral("mobile_phone"),  QStringLiteral("is_admin"),   QStringLiteral("is_local_token_only"),
    QStringLiteral("user_session"),
};

bool UserRepository::isHeaderWord(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QCoro::Task<HttpResponse> UserRepository::me(LoginInput input)
{
    // The answer carries tokens: nothing here writes it to the log.
    HttpResponse r = co_await m_dio.get(QStringLiteral("/me"), meHeaders(input, Clock::instance()->now()));
    m_answer = r.body;
    co_return r;
}

void UserRepository::refuseUnusableSession(const HttpResponse &answer)
{
    QString fault;
    const QJsonObject body = answer.body.toObject();
    const QJsonValue token = body.value(QStringLiteral("access_token"));
    const QJsonValue refresh = body.value(QStringLiteral("refresh_token"));
    if (!answer.body.isObject())
        fault = QStringLiteral("the answer is no JSON object");
    else if (!token.isString() || token.toString().isEmpty())
        fault = QStringLiteral("the answer carries no access token");
    else if (!isHeaderWord(token.toString()) || (refresh.isString() && !isHeaderWord(refresh.toString())))
        fault = QStringLiteral("a token of the answer holds spaces or control characters");
    if (!fault.isEmpty())
        throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("Sign-in refused: ") + fault, answer.request, answer);
}

void UserRepository::storeSession(const QJsonObject &answer)
{
    Preferences *prefs = Preferences::instance();
    prefs->setString(QStringLiteral("user"), Json::compact(User::fromJson(answer).toJson()));
    // Only the session's own keys: an answer must not reach the other preferences.
    for (auto it = answer.begin(); it != answer.end(); ++it) {
        const QString &key = it.key();
        const QJsonValue value = it.value();
        if (!sessionKeys.contains(key))
            continue;
        if (key == u"is_admin" || key == u"is_local_token_only")
            prefs->setBool(key, value.toBool(false));
        else if (key == u"user_session" && value.isObject())
            prefs->setString(key, Json::compact(value)); // this device's session, read by the devices page
        else if (value.isString())
            prefs->setString(key, value.toString());
    }
}

QCoro::Task<User> UserRepository::loginWithEmail(LoginInput input)
{
    const HttpResponse r = co_await me(std::move(input));
    refuseUnusableSession(r);
    const QJsonObject answer = r.body.toObject();
    storeSession(answer);
    co_return User::fromJson(answer);
}

QCoro::Task<User> UserRepository::temporaryLogin(LoginInput input)
{
    QJsonObject answer;
    try {
        answer = (co_await me(std::move(input))).body.toObject();
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return User::fromJson(answer);
}

QCoro::Task<User> UserRepository::loginGlobalUser()
{
    const LoginInput service{Config::email(), Config::password()};
    HttpResponse r;
    try {
        r = co_await me(service);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    refuseUnusableSession(r);
    const QJsonObject answer = r.body.toObject();
    storeSession(answer);
    Preferences::instance()->setBool(QStringLiteral("is_global"), true);
    co_return User::fromJson(answer);
}

QCoro::Task<UserRole> UserRepository::getUserRoles(QString email)
{
    // The owner may drop this repository while the answer is awaited: keep the role only if it lives.
    const std::weak_ptr<int> alive = m_alive;
    UserRole role = co_await fetchUserRole(m_dio, email);
    if (!alive.expired())
        m_roles = role;
    co_return role;
}

QCoro::Task<bool> UserRepository::checkIsExistEmail(QString email, QString token)
{
    Headers headers = ownTokenHeaders(token);
    headers.set(QStringLiteral("customUrl"), Config::auth());
    // Bodies and headers are built before the co_await: GCC 12 cannot keep a braced list across it.
    const QJsonValue body = QJsonObject{{QStringLiteral("email"), email}};
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/is-exist-user"), body, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    const bool taken = r.body.toObject().value(QStringLiteral("message")).toString() == QLatin1String("email is not ready to use");
    co_return taken;
}

QCoro::Task<QJsonObject> UserRepository::registerWithEmail(const QJsonObject &body)
{
    return postRegistration(body);
}

QCoro::Task<QJsonObject> UserRepository::postRegistration(QJsonObject body)
{
    Headers headers;
    headers.set(QStringLiteral("withoutslug"), QStringLiteral("true"));
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/registrations"), QJsonValue(body), headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r.body.toObject();
}

QCoro::Task<QJsonValue> UserRepository::resetPassword(QString email, QString token)
{
    const QJsonValue body = QJsonObject{{QStringLiteral("access_token"), token}, {QStringLiteral("email"), email}};
    const Headers headers = ownTokenHeaders(token);
    HttpResponse r;
    try {
        r = co_await m_dio.post(QStringLiteral("/nelto_id/api/reset-password"), body, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r.body;
}

QCoro::Task<Users> UserRepository::getUsers(QString filter)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(QStringLiteral("/users?per_page=10") + filter, RequestHeaders::general());
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    co_return Users::fromJson(r.body.toObject());
}

QCoro::Task<Users> UserRepository::loadmoreUsers(QString url)
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(url);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    co_return Users::fromJson(r.body.toObject());
}

QCoro::Task<QJsonValue> UserRepository::updateUserProfile(QString id, QJsonObject body)
{
    HttpResponse r;
    try {
        r = co_await m_dio.put(QStringLiteral("/users/") + pathSegment(id), QJsonValue(body), RequestHeaders::general());
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r.body;
}

QCoro::Task<QJsonValue> UserRepository::uploadImage(QString filePath)
{
    HttpResponse r;
    std::exception_ptr failure;
    try {
        HttpRequest request;
        request.method = QStringLiteral("POST");
        request.baseUrl = Config::value(QStringLiteral("API")).value_or(QString());
        request.path = QStringLiteral("/attachments");
        const std::optional<Company> company = Company::stored();
        request.headers = Headers{
            {QStringLiteral("Authorization"),
             QStringLiteral("Bearer ") + Preferences::instance()->getString(QStringLiteral("access_token"))},
            {QStringLiteral("slug"), company.value_or(Company()).slug}};
        AttachmentForm::fill(request, filePath);
        r = co_await sendPlain(std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Notifier::instance()->info(uploadFailedText);
        std::rethrow_exception(failure);
    }
    co_return r.body;
}

QCoro::Task<QJsonValue> UserRepository::getLanguageSetting()
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(QStringLiteral("/user_settings/language"));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r.body;
}

QCoro::Task<QJsonObject> UserRepository::changeLanguage(QJsonObject body)
{
    HttpResponse r;
    try {
        r = co_await m_dio.put(QStringLiteral("/user_settings/language"), QJsonValue(body));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r.body.toObject();
}
