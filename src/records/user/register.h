#pragma once

#include "records/user/strictjson.h"

#include <QJsonObject>
#include <QString>

// The sign-up body: a new account and its first company in one request. Every reader throws
// JsonTypeError for a value of the wrong JSON type; an absent or null key reads as the default.

// The person who signs up.
struct UserRegister
{
    QString firstName;
    QString lastName;
    QString email;
    QString password;    // in the clear: the body is never logged
    QString mobilePhone; // as the phone field reports it, dial code first
    QString client;      // the client credential, see clientCredential()

    static UserRegister fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The person's part as the second sign-up step builds it: the names split from the full name,
    // the credential of the current month.
    static UserRegister fromSignup(const QString &fullName, const QString &email, const QString &password,
                                   const QString &mobilePhone);

    struct Names
    {
        QString firstName;
        QString lastName;
    };
    // Splits at the first blank; with none, or a blank in front, the whole text is the first name.
    static Names splitFullName(const QString &fullName);

    // "<client id>:<MMyy><client secret>" for the clock's local month, in plain text.
    static QString clientCredential();
};

// The first company.
struct CompanyRegister
{
    QString name;
    QString address1;
    QString address2;
    QString city;
    QString countryName;
    QString countryCode;
    QString phone;
    QString email;
    QString website;

    static CompanyRegister fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The first accounting period.
struct Period
{
    qint64 start = 0; // month, 1 to 12
    qint64 end = 0;
    qint64 year = 0;

    static Period fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The new company's accounting setup.
struct Setup
{
    bool isUseDefaultCoa = false;
    qint64 businessType = 0; // the type id of the chosen business type
    QString currencyCode;
    QString languageCode;
    QString taxCode;
    Period period;

    static Setup fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

struct DateFormatRegister
{
    QString timeZone;
    QString shortPattern;
    QString mediumPattern;
    QString longPattern;

    static DateFormatRegister fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The company's number format (not the display formatter); its digits go out as "roundDigit".
struct NumberFormat
{
    QString thousandSeparator;
    QString decimalSeparator;
    qint64 roundDigit = 0;

    static NumberFormat fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

// The screens that complete the body after the person's part; each starts from its own values.
enum class SignupForm { CreateCompany, Step3 };

struct Register
{
    UserRegister user;
    CompanyRegister company;
    Setup setup;
    DateFormatRegister dateFormat;
    NumberFormat numberFormat;

    static Register fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The body as the form holds it when it opens, before the user chooses anything; the period
    // starts in the clock's local month.
    static Register defaults(SignupForm form, const UserRegister &user);
};
