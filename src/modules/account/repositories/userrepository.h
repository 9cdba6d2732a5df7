#pragma once

#include <memory>

#include "core/http/dioservice.h"
#include "records/user/user.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// The client of the account resources: sign-in and token refresh by "/me", the supervisor check,
// the service account, the role record, the e-mail check, registration, password reset, the
// company's users, the profile and photo, and the language setting.
class UserRepository
{
public:
    virtual ~UserRepository() = default;

    // Signs in (or refreshes, given "refresh_token" and the refresh token) and stores the session;
    // a refusal passes on as the HTTP failure and stores nothing, as does an answer without a
    // usable access token (an HttpFailure that carries the answer).
    virtual QCoro::Task<User> loginWithEmail(LoginInput input);
    // Checks credentials without touching the session (the supervisor's approval).
    QCoro::Task<User> temporaryLogin(LoginInput input);
    // Signs the installation's service account in and marks the session "is_global".
    QCoro::Task<User> loginGlobalUser();
    // The user's role record in the stored company, also kept as userRoles().
    QCoro::Task<UserRole> getUserRoles(QString email);
    // True when the identity service says the e-mail is taken.
    QCoro::Task<bool> checkIsExistEmail(QString email, QString token);
    // POST "/registrations" with the sign-up body; the answer's object.
    QCoro::Task<QJsonObject> registerWithEmail(const QJsonObject &body);
    QCoro::Task<QJsonValue> resetPassword(QString email, QString token);
    // The first page of the company's users; filter is appended as it is (it starts with "&").
    QCoro::Task<Users> getUsers(QString filter);
    // The page at a previous page's absolute "next" link.
    QCoro::Task<Users> loadmoreUsers(QString url);
    QCoro::Task<QJsonValue> updateUserProfile(QString id, QJsonObject body);
    // Uploads a photo (multipart, without the interceptors); any failure is shown and passes on.
    QCoro::Task<QJsonValue> uploadImage(QString filePath);
    virtual QCoro::Task<QJsonValue> getLanguageSetting();
    QCoro::Task<QJsonObject> changeLanguage(QJsonObject body);

    const QJsonValue &lastAnswer() const { return m_answer; }
    const UserRole &userRoles() const { return m_roles; }

    // The keys of a "/me" answer that a sign-in stores in the preferences, besides "user".
    static const QStringList sessionKeys;
    // A token or slug travels as a header value as it is: no spaces, no control characters.
    static bool isHeaderWord(const QString &text);

    static const QString uploadFailedText;

private:
    // Authorization, client, Content-Type and the flag that keeps the interceptor from adding
    // the session; the client credential carries the month of at.
    static Headers meHeaders(const LoginInput &input, const QDateTime &at);
    // GET "/me" with the input's credentials; keeps the answer.
    QCoro::Task<HttpResponse> me(LoginInput input);
    // Throws unless the answer is an object with a non-empty access token that is a header word.
    static void refuseUnusableSession(const HttpResponse &answer);
    void storeSession(const QJsonObject &answer);
    QCoro::Task<QJsonObject> postRegistration(QJsonObject body);

    DioService m_dio;
    QJsonValue m_answer;
    UserRole m_roles;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // expires with the repository
};
