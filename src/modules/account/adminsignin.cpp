#include "modules/account/adminsignin.h"

#include "core/http/dioservice.h"
#include "modules/account/repositories/userrepository.h"

#include <QRegularExpression>

QString AdminSignIn::validateEmail(const QString &email)
{
    static const QRegularExpression address(QStringLiteral(
        R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+$)"));
    static const QRegularExpression badDots(QStringLiteral(R"(^\.|\.\.|\.@)"));
    if (address.match(email).hasMatch() && !badDots.match(email).hasMatch())
        return {};
    return QStringLiteral("invalid_type_email");
}

QString AdminSignIn::validatePassword(const QString &password)
{
    return password.toUcs4().size() >= 6 ? QString() : QStringLiteral("invalid_length_password");
}

QCoro::Task<AdminCheck> AdminSignIn::checkAdministrator(QString email, QString password, std::function<bool()> wanted)
{
    const auto stillWanted = [&wanted] { return !wanted || wanted(); };
    AdminCheck check;
    try {
        UserRepository users;
        LoginInput input;
        input.email = email;
        input.password = password;
        const User user = co_await users.temporaryLogin(input);
        if (!stillWanted()) {
            check.outcome = AdminCheck::Outcome::Dropped;
            co_return check;
        }
        const UserRole role = co_await users.getUserRoles(email);
        if (!stillWanted()) {
            check.outcome = AdminCheck::Outcome::Dropped;
            co_return check;
        }
        // A role record of another account says nothing of this one.
        const bool ownRole = role.email.trimmed().compare(email.trimmed(), Qt::CaseInsensitive) == 0;
        check.outcome = !user.accessToken.isEmpty() && ownRole && role.role.isAdmin ? AdminCheck::Outcome::Administrator
                                                                                    : AdminCheck::Outcome::NotAdministrator;
    } catch (const ServerError &e) {
        check.outcome = AdminCheck::Outcome::Refused;
        check.message = e.error().message;
    } catch (...) {
        check.outcome = AdminCheck::Outcome::NoAnswer;
        check.message = failureText(std::current_exception());
    }
    password.fill(QChar(u'\0'));
    if (check.outcome != AdminCheck::Outcome::Dropped && !stillWanted())
        check.outcome = AdminCheck::Outcome::Dropped;
    co_return check;
}
