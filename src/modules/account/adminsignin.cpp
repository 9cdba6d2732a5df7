#include "modules/account/adminsignin.h"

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
