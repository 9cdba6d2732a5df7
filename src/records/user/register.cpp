/*
 * Builds, reads and writes the sign-up body. A Register comes about in two ways: fromJson reads
 * each section with part, which puts the section's key in front of a fault's key, while defaults
 * takes a person's part, such as fromSignup makes, and fills the other sections with the chosen
 * form's starting values. Both fromSignup and defaults read the shared Clock, so their results
 * depend on the local date.
 */
#include "records/user/register.h"

#include "core/clock.h"
#include "core/config.h"

using StrictJson::boolean;
using StrictJson::integer;
using StrictJson::part;
using StrictJson::text;

UserRegister UserRegister::fromJson(const QJsonObject &json)
{
    // All six members are texts filled by position, so the compiler cannot catch a swapped pair;
    // keep this order equal to the struct's.
    return UserRegister{text(json, "first_name"), text(json, "last_name"), text(json, "email"),
                        text(json, "password"), text(json, "mobile_phone"), text(json, "client")};
}

QJsonObject UserRegister::toJson() const
{
    return {{QStringLiteral("first_name"), firstName},
            {QStringLiteral("last_name"), lastName},
            {QStringLiteral("email"), email},
            {QStringLiteral("password"), password},
            {QStringLiteral("mobile_phone"), mobilePhone},
            {QStringLiteral("client"), client}};
}

UserRegister UserRegister::fromSignup(const QString &fullName, const QString &email, const QString &password,
                                      const QString &mobilePhone)
{
    const Names names = splitFullName(fullName);
    // Email, password and phone pass through unchanged. The credential is computed at this moment,
    // so a body built before the month ends and sent after it still carries the earlier month.
    return UserRegister{names.firstName, names.lastName, email, password, mobilePhone, clientCredential()};
}

UserRegister::Names UserRegister::splitFullName(const QString &fullName)
{
    // The index is -1 without a blank and 0 with a leading one, so the single test below covers
    // both cases. For "One Two Three" it is 3: left(3) gives "One" and mid(4) gives "Two Three",
    // so later blanks stay in the last name.
    const qsizetype blank = fullName.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return Names{fullName, QString()};
    return Names{fullName.left(blank), fullName.mid(blank + 1)};
}

QString UserRegister::clientCredential()
{
    // The conversion to local time comes before the formatting because around midnight at a
    // month's end UTC and local time can name different months. March 2024 gives "0324"; the
    // capital MM matters, as Qt reads mm as minutes.
    const QString month = Clock::instance()->now().toLocalTime().toString(QStringLiteral("MMyy"));
    return Config::clientId() + QLatin1Char(':') + month + Config::clientSecret();
}

CompanyRegister CompanyRegister::fromJson(const QJsonObject &json)
{
    return CompanyRegister{text(json, "name"), text(json, "address1"), text(json, "address2"),
                           text(json, "city"), text(json, "country_name"), text(json, "country_code"),
                           text(json, "phone"), text(json, "email"), text(json, "website")};
}

QJsonObject CompanyRegister::toJson() const
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("address1"), address1},
            {QStringLiteral("address2"), address2},
            {QStringLiteral("city"), city},
            {QStringLiteral("country_name"), countryName},
            {QStringLiteral("country_code"), countryCode},
            {QStringLiteral("phone"), phone},
            {QStringLiteral("email"), email},
            {QStringLiteral("website"), website}};
}

Period Period::fromJson(const QJsonObject &json)
{
    return Period{integer(json, "start"), integer(json, "end"), integer(json, "year")};
}

QJsonObject Period::toJson() const
{
    return {{QStringLiteral("start"), start}, {QStringLiteral("end"), end}, {QStringLiteral("year"), year}};
}

Setup Setup::fromJson(const QJsonObject &json)
{
    // A fault in the period's "start" leaves part as "period.start"; Register::fromJson reads this
    // setup through part as well and makes it "setup.period.start".
    return Setup{boolean(json, "is_use_default_coa"), integer(json, "business_type"), text(json, "currency_code"),
                 text(json, "language_code"), text(json, "tax_code"), part<Period>(json, "period")};
}

QJsonObject Setup::toJson() const
{
    return {{QStringLiteral("is_use_default_coa"), isUseDefaultCoa},
            {QStringLiteral("business_type"), businessType},
            {QStringLiteral("currency_code"), currencyCode},
            {QStringLiteral("language_code"), languageCode},
            {QStringLiteral("tax_code"), taxCode},
            {QStringLiteral("period"), period.toJson()}};
}

DateFormatRegister DateFormatRegister::fromJson(const QJsonObject &json)
{
    return DateFormatRegister{text(json, "time_zone"), text(json, "short"), text(json, "medium"), text(json, "long")};
}

QJsonObject DateFormatRegister::toJson() const
{
    return {{QStringLiteral("time_zone"), timeZone},
            {QStringLiteral("short"), shortPattern},
            {QStringLiteral("medium"), mediumPattern},
            {QStringLiteral("long"), longPattern}};
}

NumberFormat NumberFormat::fromJson(const QJsonObject &json)
{
    // "roundDigit" is in camel case, unlike its two neighbours; the writer below uses the same
    // spelling.
    return NumberFormat{text(json, "thousand_separator"), text(json, "decimal_separator"), integer(json, "roundDigit")};
}

QJsonObject NumberFormat::toJson() const
{
    return {{QStringLiteral("thousand_separator"), thousandSeparator},
            {QStringLiteral("decimal_separator"), decimalSeparator},
            {QStringLiteral("roundDigit"), roundDigit}};
}

Register Register::fromJson(const QJsonObject &json)
{
    // An absent or null section does not throw: part passes an empty object to the section's
    // reader, which returns its defaults.
    return Register{part<UserRegister>(json, "user"), part<CompanyRegister>(json, "company"), part<Setup>(json, "setup"),
                    part<DateFormatRegister>(json, "date_format"), part<NumberFormat>(json, "number_format")};
}

QJsonObject Register::toJson() const
{
    return {{QStringLiteral("user"), user.toJson()},
            {QStringLiteral("company"), company.toJson()},
            {QStringLiteral("setup"), setup.toJson()},
            {QStringLiteral("date_format"), dateFormat.toJson()},
            {QStringLiteral("number_format"), numberFormat.toJson()}};
}

Register Register::defaults(SignupForm form, const UserRegister &user)
{
    // One clock reading supplies both month and year, so the period cannot mix two dates when the
    // year turns during the call.
    const QDate today = Clock::instance()->now().toLocalTime().date();
    const bool step3 = form == SignupForm::Step3;
    Register r;
    r.user = user;
    r.company.email = user.email;
    r.company.countryName = QStringLiteral("Indonesia");
    // The create-company form starts on the dial code, step 3 on the country's code.
    r.company.countryCode = step3 ? QStringLiteral("ID") : QStringLiteral("+62");
    // Designated initialisers must stay in the order the members are declared. The period runs
    // from the current month to December: a form opened in May 2025 gets {5, 12, 2025}. The tax
    // code differs between the two forms only in its case.
    r.setup = Setup{.isUseDefaultCoa = true,
                    .businessType = 0,
                    .currencyCode = QStringLiteral("IDR"),
                    .languageCode = QStringLiteral("id"),
                    .taxCode = step3 ? QStringLiteral("ID") : QStringLiteral("id"),
                    .period = Period{today.month(), 12, today.year()}};
    // These are not Qt date patterns, since Qt gives j and F no meaning; this code only carries
    // them as text, so do not pass them to QDateTime::toString.
    r.dateFormat = DateFormatRegister{QStringLiteral("Asia/Jakarta"), QStringLiteral("m/d/Y"), QStringLiteral("j-M-Y"),
                                      QStringLiteral("j F Y")};
    // A point groups the thousands and a comma marks the decimals, as in 1.234.567,89.
    r.numberFormat = NumberFormat{QStringLiteral("."), QStringLiteral(","), 2};
    return r;
}
