/*
 * Answers questions about phone numbers through libphonenumber and packs the results as Qt strings
 * and maps for QML. dialCode(), parse() and formatAsYouType() pass straight to static functions,
 * which C++ code can call without an object. parse() and isValid() share parseNumber(), so both
 * judge a text alike, and the country list and the parser's defaults take their dial codes from
 * dialCodeOf(). The one state kept is the country list, filled by the first call.
 */
#include "ui/helpers/phonenumbers.h"

#include <QLocale>
#include <algorithm>
#include <memory>
#include <phonenumbers/asyoutypeformatter.h>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>
#include <set>
#include <string>

using i18n::phonenumbers::AsYouTypeFormatter;
using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

QString PhoneNumbers::dialCodeOf(const QString &iso)
{
    const int code = PhoneNumberUtil::GetInstance()->GetCountryCodeForRegion(iso.toUpper().toStdString());
    // The library returns 0 for a region it does not know; that becomes an empty string rather
    // than "+0".
    return code > 0 ? QStringLiteral("+%1").arg(code) : QString();
}

QVariantList PhoneNumbers::countries() const
{
    // The same for the whole run; every phone field asks for it.
    static const QVariantList cached = [] {
        std::set<std::string> regions;
        PhoneNumberUtil::GetInstance()->GetSupportedRegions(&regions);
        QList<QVariantMap> list;
        for (const std::string &r : regions) {
            const QString iso = QString::fromStdString(r);
            const QLocale::Territory territory = QLocale::codeToTerritory(iso);
            // A region without a Qt territory is listed under its ISO code instead of a name.
            const QString name = territory == QLocale::AnyTerritory ? iso : QLocale::territoryToString(territory);
            list.append({{QStringLiteral("iso"), iso}, {QStringLiteral("dialCode"), dialCodeOf(iso)},
                         {QStringLiteral("name"), name}});
        }
        // The set yields the regions in code order, so they are sorted again by the name the user
        // sees. The cache keeps the order of the first call.
        std::sort(list.begin(), list.end(), [](const QVariantMap &a, const QVariantMap &b) {
            return a.value(QStringLiteral("name")).toString().localeAwareCompare(b.value(QStringLiteral("name")).toString())
                < 0;
        });
        QVariantList out;
        for (const auto &m : list)
            out.append(m);
        return out;
    }();
    return cached;
}

QString PhoneNumbers::dialCode(const QString &iso) const
{
    return dialCodeOf(iso);
}

QVariantMap PhoneNumbers::parseNumber(const QString &text, const QString &iso)
{
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    // These defaults are also the answer when parsing fails, so the caller finds the same keys
    // either way.
    QVariantMap out{{QStringLiteral("countryISOCode"), iso.toUpper()},
                    {QStringLiteral("dialCode"), dialCodeOf(iso)},
                    {QStringLiteral("number"), QString()},
                    {QStringLiteral("international"), QString()},
                    {QStringLiteral("valid"), false}};
    // A plus counts only before the first digit: "+62 812" gives "+62812".
    QString digits;
    for (QChar c : text)
        if (c.isDigit() || (c == u'+' && digits.isEmpty()))
            digits.append(c);
    // One leading zero, in many countries the trunk prefix, is dropped: "0812" gives "812". This
    // rough number stands only if the parser gives up below.
    out.insert(QStringLiteral("number"), digits.startsWith(u'0') ? digits.mid(1) : digits);
    PhoneNumber number;
    if (util->Parse(text.toStdString(), iso.toUpper().toStdString(), &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return out;
    std::string national;
    util->GetNationalSignificantNumber(number, &national);
    std::string region;
    util->GetRegionCodeForNumber(number, &region);
    std::string e164;
    util->Format(number, PhoneNumberUtil::E164, &e164);
    // The number's own region wins over the given one: a valid +62 number comes back as ID even if
    // iso was US. "ZZ" is the library's code for an unknown region, and then the given one stays.
    if (!region.empty() && region != "ZZ")
        out.insert(QStringLiteral("countryISOCode"), QString::fromStdString(region));
    out.insert(QStringLiteral("dialCode"), QStringLiteral("+%1").arg(number.country_code()));
    out.insert(QStringLiteral("number"), QString::fromStdString(national));
    out.insert(QStringLiteral("international"), QString::fromStdString(e164));
    // Parsing also succeeds for numbers that fit no real numbering range, so validity is a
    // separate test.
    out.insert(QStringLiteral("valid"), util->IsValidNumber(number));
    return out;
}

QVariantMap PhoneNumbers::parse(const QString &text, const QString &iso) const
{
    return parseNumber(text, iso);
}

bool PhoneNumbers::isValid(const QString &text, const QString &iso, bool allowEmpty) const
{
    // Blank text is not parsed; the caller decides whether the field is optional.
    if (text.trimmed().isEmpty())
        return allowEmpty;
    return parseNumber(text, iso).value(QStringLiteral("valid")).toBool();
}

QString PhoneNumbers::format(const QString &text, const QString &iso)
{
    // The formatter remembers the digits it was fed, so each call starts a fresh one and replays
    // the whole text. The caller owns the returned object.
    std::unique_ptr<AsYouTypeFormatter> f(PhoneNumberUtil::GetInstance()->GetAsYouTypeFormatter(iso.toUpper().toStdString()));
    std::string result;
    for (QChar c : text) {
        // Earlier grouping is skipped, so formatted text can be passed in again: "0812-34" goes in
        // as 081234.
        if (!c.isDigit() && c != u'+')
            continue;
        // Each call overwrites result with the whole number so far, so the last one counts;
        // without input it stays empty.
        f->InputDigit(c.unicode(), &result);
    }
    return QString::fromStdString(result);
}

QString PhoneNumbers::formatAsYouType(const QString &text, const QString &iso) const
{
    return format(text, iso);
}
