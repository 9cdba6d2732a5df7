#pragma once

#include <QString>

// The field rules of an administrator's sign-in (checkout's and the order grid's supervisor
// check): the translation key of what is wrong, or "" when the text may be sent.
namespace AdminSignIn {
QString validateEmail(const QString &email);
// Six characters at least, counted as typed (a surrogate pair counts once).
QString validatePassword(const QString &password);
} // namespace AdminSignIn
