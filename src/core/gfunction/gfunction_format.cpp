// Number, currency and date formats.
#include "core/gfunction/gfunction.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/gfunction/companyformat.h"
#include "core/gfunction/numberformat.h"
#include "core/lang.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

// Differs from enPattern only in its marks: "." between groups and "," before decimals.
QString idPattern(double amount)
{
    return NumberText::grouped(amount, 0, 1, u'.', u',');
}

QString enPattern(double amount)
{
    return NumberText::grouped(amount, 0, 1, u',', u'.');
}

// Any code other than "id" falls back to US English, so an unknown language still gets month and
// day names.
QLocale localeOf(const QString &code)
{
    return code == u"id" ? QLocale(QLocale::Indonesian, QLocale::Indonesia)
                         : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Date patterns as the screens write them (ICU style, with a few skeletons such as "yMMMd")
// turned into Qt's: a lone "y" is the full year.
QString qtPattern(const QString &pattern, const QString &locale)
{
    // These skeletons are matched as whole patterns because the order of day and month depends on
    // the language, which the character loop below cannot change.
    const bool id = locale == u"id";
    if (pattern == u"yMMMd")
        return id ? QStringLiteral("d MMM yyyy") : QStringLiteral("MMM d, yyyy");
    if (pattern == u"yMMMMd")
        return id ? QStringLiteral("d MMMM yyyy") : QStringLiteral("MMMM d, yyyy");
    if (pattern == u"yMd")
        return id ? QStringLiteral("d/M/yyyy") : QStringLiteral("M/d/yyyy");
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        // Quoted text is copied as it stands, so a letter such as "a" inside it is not turned into
        // a format code. A doubled quote toggles twice and leaves the state unchanged.
        if (c == u'\'') {
            quoted = !quoted;
            out.append(c);
            ++i;
            continue;
        }
        if (!quoted && c == u'y') {
            qsizetype run = 0;
            while (i + run < pattern.size() && pattern.at(i + run) == u'y')
                ++run;
            // Only a run of exactly two stays short: "dd MMM y" becomes "dd MMM yyyy", while
            // "dd/MM/yy" is unchanged.
            out.append(run == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"));
            i += run;
            continue;
        }
        // The weekday: "EEEE" in full, shorter runs abbreviated (Qt spells them with "d").
        if (!quoted && c == u'E') {
            qsizetype run = 0;
            while (i + run < pattern.size() && pattern.at(i + run) == u'E')
                ++run;
            out.append(run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd"));
            i += run;
            continue;
        }
        // The day half reads in capitals ("02.05 PM"); Qt's "a" would write "pm".
        if (!quoted && c == u'a') {
            // A run of any length collapses into one marker: "hh.mm a" becomes "hh.mm AP".
            while (i < pattern.size() && pattern.at(i) == u'a')
                ++i;
            out.append(QStringLiteral("AP"));
            continue;
        }
        // Other letters, such as d, M, H, m and s, are passed through to Qt unchanged.
        out.append(c);
        ++i;
    }
    return out;
}

// Tries the form with milliseconds first, then the plain one, and throws when both fail. The
// result keeps the offset given in the text; callers that want local time must convert it.
QDateTime parseIso(const QString &text)
{
    QDateTime dt = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!dt.isValid())
        throw FormatError("not an ISO 8601 date: " + text.toStdString());
    return dt;
}

} // namespace

CompanyFormat *GFunction::cmpc()
{
    return CompanyFormat::current();
}

QString GFunction::formatCurrency(double amount)
{
    CompanyFormat *c = cmpc();
    c->getCurrency();
    // The marks follow the company's currency, not the shown language as in moneyText: IDR groups
    // with ".", every other code with ",".
    const QString number = c->currencyCode() == u"IDR" ? idPattern(amount) : enPattern(amount);
    return c->currencySymbol() + u' ' + number;
}

QString GFunction::formatCurrencyWithoutSymbol(double amount)
{
    // Uses the Indonesian marks whatever the company's currency is.
    return idPattern(amount);
}

QString GFunction::formatCurrencyOnlyCurrency(double amount)
{
    return QStringLiteral("Rp ") + idPattern(amount);
}

QString GFunction::numberFormat(std::optional<double> value, const QString &symbol, int decimalDigits,
                                const QString &locale)
{
    const double v = value.value_or(0.0);
    const bool id = locale == u"id";
    // The number is built from the absolute value so that the sign can go in front of the symbol:
    // -1250 with symbol "Rp " gives "-Rp 1.250".
    const QString number = NumberText::grouped(std::abs(v), decimalDigits, decimalDigits, id ? u'.' : u',',
                                               id ? u',' : u'.');
    // The minus is dropped when only zeros remain after rounding, so -0.4 without decimals reads
    // "0" and not "-0".
    const bool negative = v < 0 && number.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (negative ? QStringLiteral("-") : QString()) + symbol + number;
}

QString GFunction::numberFormat(const QVariant &value, const QString &symbol, int decimalDigits, const QString &locale)
{
    if (isNullBlank(value))
        return numberFormat(std::optional<double>(), symbol, decimalDigits, locale);
    bool ok = false;
    // Text is read with "." as the decimal mark, so "1.250" counts as 1.25. Text that is not a
    // number is treated like null and formats as 0.
    const double v = value.toDouble(&ok);
    return numberFormat(ok ? std::optional<double>(v) : std::nullopt, symbol, decimalDigits, locale);
}

QString GFunction::getCurrencySymbol()
{
    CompanyFormat *c = cmpc();
    c->getCurrency();
    return c->currencySymbol();
}

int GFunction::getRoundDigit()
{
    CompanyFormat *c = cmpc();
    c->getRoundDigit();
    return c->roundDigit();
}

QString GFunction::moneyText(double amount)
{
    return numberFormat(amount, getCurrencySymbol() + u' ', getRoundDigit(), Lang::t(QStringLiteral("lang")));
}

QString GFunction::formatDate(const QDateTime &date, const QString &pattern)
{
    const QString lang = Lang::t(QStringLiteral("lang"));
    return localeOf(lang).toString(date, qtPattern(pattern, lang));
}

QString GFunction::formatDate(const QDate &date, const QString &pattern)
{
    // The date is placed at midnight, so any time letters in the pattern show zero hours.
    return formatDate(QDateTime(date, QTime(0, 0)), pattern);
}

QString GFunction::formatDateDash(const QDate &date)
{
    // The C locale keeps this form the same in every language, as parseDateDash and isDateNow
    // depend on it.
    return QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"));
}

QDate GFunction::parseDateDash(const QString &text)
{
    // Month and day need two digits each, so "2024-3-5" is refused.
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw FormatError("not a yyyy-MM-dd date: " + text.toStdString());
    return d;
}

QString GFunction::convertDate(const QString &isoText, const QString &pattern)
{
    // Converting to local time can move the day: 20:00 UTC shows as 03:00 of the next day at
    // UTC+7. Names are in English whatever language is shown.
    const QDateTime local = parseIso(isoText).toLocalTime();
    return localeOf(QStringLiteral("en")).toString(local, qtPattern(pattern, QStringLiteral("en")));
}

QString GFunction::increaseDay(const QString &isoText)
{
    // The day is taken in the text's own offset, without the local conversion convertDate makes,
    // and the time is dropped. addDays carries over month and year ends.
    return formatDateDash(parseIso(isoText).date().addDays(1));
}

QString GFunction::incrementMonth(std::optional<int> months, const QDate &date)
{
    if (!months || !date.isValid())
        return QString();
    // A day missing from the target month runs on into the next (31 January + 1 month = 3 March).
    const int index = date.month() - 1 + *months;
    // Division rounds down for negative indexes too, where plain integer division would round
    // towards zero. March minus 5 months gives index -3, a year shift of -1 and month 10: October
    // of the year before.
    const int yearShift = index >= 0 ? index / 12 : -((11 - index) / 12);
    const int month = index - yearShift * 12 + 1;
    // Counting on from the first keeps the date valid: 31 January plus one month is 1 February
    // plus 30 days, which is 3 March, or 2 March in a leap year.
    const QDate target = QDate(date.year() + yearShift, month, 1).addDays(date.day() - 1);
    return localeOf(QStringLiteral("id")).toString(target, qtPattern(QStringLiteral("yMMMd"), QStringLiteral("id")));
}

QString GFunction::getDateNow()
{
    return formatDateDash(Clock::instance()->now().toLocalTime().date());
}

QString GFunction::getTimeNow()
{
    return QLocale::c().toString(Clock::instance()->now().toLocalTime().time(), QStringLiteral("HH:mm:ss"));
}

bool GFunction::isDateNow(const QString &text)
{
    // Compares text, so a value with a time part or without zero padding does not match even when
    // it means today.
    return text == getDateNow();
}
