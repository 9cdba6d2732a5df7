#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

// What the server said of an administrator's e-mail and password.
struct AdminCheck
{
    enum class Outcome {
        Administrator, // a signed-in account whose role is an administrator's
        NotAdministrator, // no access token, or a role that is no administrator's
        Refused, // the server refused the sign-in; message holds its text
        NoAnswer, // no answer at all; message holds the client's own text (may be empty)
        Dropped, // `wanted` said no more between the calls
    };
    Outcome outcome = Outcome::NoAnswer;
    QString message;
    bool granted() const { return outcome == Outcome::Administrator; }
};

// The field rules of an administrator's sign-in (checkout's and the order grid's supervisor
// check): the translation key of what is wrong, or "" when the text may be sent.
namespace AdminSignIn {
QString validateEmail(const QString &email);
// Six characters at least, counted as typed (a surrogate pair counts once).
QString validatePassword(const QString &password);

// Signs the account in on the side (the current sign-in stays) and reads its role. `wanted`, when
// given, is asked after each answer: once false the check stops and reports Dropped.
QCoro::Task<AdminCheck> checkAdministrator(QString email, QString password, std::function<bool()> wanted = {});
} // namespace AdminSignIn
