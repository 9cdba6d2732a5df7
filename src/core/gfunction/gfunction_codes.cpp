// Codes, identifiers and text helpers.
#include "core/gfunction/gfunction.h"

#include "core/clock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QRandomGenerator>

#include <uuid/uuid.h>

namespace {

// A, a, B, b, ... Z, z, then 1..9, then 0.
QString mixedAlphabet()
{
    // The result holds 62 distinct characters, so each one is equally likely when drawFrom picks
    // from it alone.
    QString s;
    for (char c = 'A'; c <= 'Z'; ++c) {
        s.append(QLatin1Char(c));
        s.append(QLatin1Char(char(c - 'A' + 'a')));
    }
    s.append(QStringLiteral("1234567890"));
    return s;
}

// Each character is drawn independently, so repeats can occur, and a character listed twice in the
// alphabet is twice as likely. The alphabet must not be empty, because at() needs a valid index.
QString drawFrom(const QString &alphabet, int count)
{
    QRandomGenerator *rng = QRandomGenerator::global();
    QString out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(alphabet.at(rng->bounded(int(alphabet.size()))));
    return out;
}

} // namespace

// Takes the first word of the outlet code, a dash and five drawn characters, so "OUT1 Main" gives
// "OUT1-" plus five. A blank outlet code leaves just the dash and the five characters.
QString GFunction::getOrderCode(const QString &outletCode)
{
    const QString first = outletCode.trimmed().split(u' ').value(0);
    // The 32 hex digits of a fresh identifier are added to the 62 letters and digits. They only
    // weight the pool of 94 towards 0-9 and a-f; the identifier itself does not end up in the
    // code.
    const QString alphabet = generateCodeUUID().remove(u'-') + mixedAlphabet();
    return first + u'-' + drawFrom(alphabet, 5);
}

QString GFunction::generateCodeUUID()
{
    uuid_t id;
    uuid_generate_time_safe(id); // a time-based id even when no synchronised clock daemon runs
    // 36 characters of text plus the terminating null that uuid_unparse_lower writes.
    char text[37];
    uuid_unparse_lower(id, text);
    return QString::fromLatin1(text);
}

QString GFunction::generatePromoCode()
{
    return drawFrom(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), 12);
}

QString GFunction::getRandomCode()
{
    return drawFrom(mixedAlphabet(), 6);
}

QString GFunction::getNumberCode()
{
    // Zero is left out, so the code cannot start with one and keeps its nine digits when read as a
    // number.
    return drawFrom(QStringLiteral("123456789"), 9);
}

QString GFunction::getRandomNumber()
{
    // The digits come from the local clock, not from a random generator. Day and month are not
    // padded: 5 March 2024 at second 07 gives "53202407".
    return QLocale::c().toString(Clock::instance()->now().toLocalTime(), QStringLiteral("dMyyyyss"));
}

// Blank means null, whitespace-only text or an empty container. Numbers and booleans reach the
// default branch, so 0 and false count as filled.
bool GFunction::isNullBlank(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().trimmed().isEmpty();
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
        return value.toList().isEmpty();
    case QMetaType::QVariantMap:
        return value.toMap().isEmpty();
    case QMetaType::QVariantHash:
        return value.toHash().isEmpty();
    case QMetaType::QJsonArray:
        return value.toJsonArray().isEmpty();
    case QMetaType::QJsonObject:
        return value.toJsonObject().isEmpty();
    // A JSON value wraps another type, so its content is examined by the same rules as above.
    case QMetaType::QJsonValue: {
        const QJsonValue v = value.toJsonValue();
        if (v.isNull() || v.isUndefined())
            return true;
        if (v.isString())
            return v.toString().trimmed().isEmpty();
        if (v.isArray())
            return v.toArray().isEmpty();
        if (v.isObject())
            return v.toObject().isEmpty();
        return false;
    }
    default:
        return false;
    }
}

QString GFunction::getOnlyNumbers(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Compares against ASCII digits; QChar::isDigit would also let through digits of other
        // scripts.
        if (c >= u'0' && c <= u'9')
            out.append(c);
    }
    return out;
}

QString GFunction::firstChar(const QString &text)
{
    return text.left(1);
}

// Gives up to three initials in the case they were written: "Kopi Susu Gula Aren" becomes "KSG".
// An absent name gives "-", but a present, empty one gives empty text.
QString GFunction::setCharName(const std::optional<QString> &name)
{
    if (!name)
        return QStringLiteral("-");
    QString out;
    for (const QString &word : name->split(u' ')) {
        if (word.isEmpty())
            continue;
        out.append(word.at(0));
        if (out.size() == 3)
            break;
    }
    return out;
}

QString GFunction::setCharColor(const QString &name)
{
    // An empty name yields the null character, which lies outside every range below and so gets
    // the last colour, as do V to Z, digits and symbols.
    const QChar c = name.isEmpty() ? QChar() : name.at(0).toUpper();
    if (c >= u'A' && c <= u'F')
        return QStringLiteral("#E57D1E");
    if (c >= u'G' && c <= u'K')
        return QStringLiteral("#8539AC");
    if (c >= u'L' && c <= u'P')
        return QStringLiteral("#3296DC");
    if (c >= u'Q' && c <= u'U')
        return QStringLiteral("#26C56A");
    return QStringLiteral("#324150");
}

QString GFunction::formatCapUnderscore(const QString &text)
{
    if (text.trimmed().isEmpty())
        return text;
    // Empty words from doubled separators stay in the list, so the join restores the same number
    // of blanks. "order_HISTORY" becomes "Order History".
    QStringList words = QString(text).replace(u'_', u' ').split(u' ');
    for (QString &w : words) {
        if (!w.isEmpty())
            w = w.left(1).toUpper() + w.mid(1).toLower();
    }
    return words.join(u' ');
}

QString GFunction::formatRoute(const QString &routeName)
{
    return formatCapUnderscore(routeName.section(u'/', -1));
}

QString GFunction::getRealPathURL(const QString &requestPath)
{
    const QString last = requestPath.section(u'/', -1);
    const qsizetype q = last.indexOf(u'?');
    // Only a path with a query is cut and capitalised: "/api/get_order?id=3" gives "Get Order",
    // while "/api/get_order" gives "get_order".
    return q >= 0 ? formatCapUnderscore(last.left(q)) : last;
}
