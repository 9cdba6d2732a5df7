/*
 * Turns a raw query string into a BoListQuery and supplies the text helpers for working with its
 * values. parseQueryItems cuts and decodes the string into key/value pairs; parseListQuery then
 * sorts each pair by its key into paging, search, order, the deleted flag or a field filter.
 * splitKey and fieldPath call on each other's results to flatten bracketed and dotted keys into
 * path segments. Values of $like and $ilike leave as patterns in the syntax BoLikePattern reads.
 * Unreadable input shows up as an error text or an empty return value.
 */
#include "listquery.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>

namespace {

// Splits "base[a][b[c]]" into base and the top-level bracket contents; false when unbalanced.
bool splitKey(const QString &key, QString *base, QStringList *brackets)
{
    const qsizetype open = key.indexOf(QLatin1Char('['));
    *base = open < 0 ? key : key.left(open);
    if (open < 0)
        return true;
    // Only the outermost brackets are dropped; inner ones stay in the text for a later pass.
    // "a[b[c]][d]" gives base "a" and brackets "b[c]" and "d".
    int depth = 0;
    QString current;
    for (qsizetype i = open; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (c == QLatin1Char('[')) {
            if (depth++ > 0)
                current += c;
        } else if (c == QLatin1Char(']')) {
            if (depth == 0)
                return false;
            if (--depth > 0) {
                current += c;
            } else {
                brackets->append(current);
                current.clear();
            }
        } else if (depth > 0) {
            current += c;
        } else {
            return false;  // text between brackets
        }
    }
    // A missing ']' as in "a[b" leaves depth at 1 and fails. The outputs may already be partly
    // filled then, so callers test the result first.
    return depth == 0;
}

// Bracket text can be a key in its own right, so it goes back through fieldPath: "deleted[time]"
// adds two segments. The recursion ends because the inner text is shorter than the key it came
// from. A part fieldPath rejects, such as "b[c]d", adds nothing and raises no error here.
void appendPath(QStringList *path, const QString &part)
{
    for (const QString &segment : fieldPath(part))
        path->append(segment);
}

// Beyond the last code point, so no character of a text can equal them.
constexpr char32_t AnyRun = 0xFFFFFFFFu;
constexpr char32_t AnyOne = 0xFFFFFFFEu;

// Maps one code point to exactly one, so a folded text keeps its length and "ß" does not match
// "ss".
char32_t fold(char32_t c, bool caseSensitive)
{
    return caseSensitive ? c : QChar::toCaseFolded(c);
}

// The filter's value as a LIKE pattern. Without a '%' of its own it matches anywhere in the
// text, as a plain word given to $ilike always has.
QString likePattern(const QString &value)
{
    // Only an unescaped '%' counts as the caller's own wildcard. "kopi" becomes "%kopi%", "kopi%"
    // stays a prefix match, and "50\%" becomes "%50\%%". A '_' does not count, so "k_pi" is
    // wrapped too.
    bool anyRun = false;
    bool escaped = false;
    for (const QChar c : value) {
        if (escaped)
            escaped = false;
        else if (c == QLatin1Char('\\'))
            escaped = true;
        else if (c == QLatin1Char('%'))
            anyRun = true;
    }
    if (anyRun)
        return value;
    // A lone backslash at the end stays literal instead of escaping the closing '%'.
    return QLatin1Char('%') + value + (escaped ? QStringLiteral("\\%") : QStringLiteral("%"));
}

} // namespace

BoLikePattern::BoLikePattern(const QString &pattern, bool caseSensitive)
    : m_caseSensitive(caseSensitive)
{
    // Works on whole code points, so '_' also stands for one character that takes two UTF-16
    // units.
    const QList<uint> points = pattern.toUcs4();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        // An escaped '%' is stored as its plain code point, which differs from AnyRun. A backslash
        // at the very end has nothing to escape and falls through to the last branch as a literal.
        if (c == U'\\' && i + 1 < points.size())
            m_tokens.append(fold(points[++i], caseSensitive));
        else if (c == U'%')
            m_tokens.append(AnyRun);
        else if (c == U'_')
            m_tokens.append(AnyOne);
        else
            m_tokens.append(fold(c, caseSensitive));
    }
}

bool BoLikePattern::matches(const QString &text) const
{
    const QList<uint> points = text.toUcs4();
    const qsizetype n = points.size();
    const qsizetype m = m_tokens.size();
    // Greedy walk that backs up to the last '%' on a mismatch: linear for one '%', never
    // exponential for many.
    qsizetype t = 0, p = 0, star = -1, resume = 0;
    // Pattern "%ab" on "aab": the first 'a' matches, the second is no 'b', so the walk returns to
    // the token after '%' with t = 1 and then matches "ab" to the end.
    while (t < n) {
        const char32_t c = fold(points[t], m_caseSensitive);
        if (p < m && m_tokens[p] == AnyRun) {
            // Tries an empty run first and remembers where to come back to.
            star = p++;
            resume = t;
        } else if (p < m && (m_tokens[p] == AnyOne || m_tokens[p] == c)) {
            ++t;
            ++p;
        } else if (star >= 0) {
            // Lets the last '%' swallow one more character and retries. This also runs when the
            // tokens are used up but text remains, which keeps the pattern anchored at the end of
            // the text.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // The text is used up, so only '%' tokens, which accept an empty run, may be left over.
    while (p < m && m_tokens[p] == AnyRun)
        ++p;
    return p == m;
}

QStringList fieldPath(const QString &key)
{
    QString base;
    QStringList brackets;
    // An unreadable key gives the same empty list as a key without segments, so callers take empty
    // to mean "no field". "a.b[c.d[e]]" gives a, b, c, d, e.
    if (!splitKey(key, &base, &brackets))
        return {};
    QStringList path;
    for (const QString &segment : base.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        path.append(segment);
    for (const QString &bracket : brackets)
        appendPath(&path, bracket);
    return path;
}

namespace {

// Decodes %XX escapes only: a '%' without two hex digits after it stays, as QUrl leaves it when
// it builds a URL, so "%kopi%" typed by hand reaches a LIKE pattern intact.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString percentDecoded(const QString &text)
{
    // Escapes name UTF-8 bytes, not characters: "%C3%A9" becomes "é" only once both bytes are
    // joined, so the conversion back to text waits until the end.
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%' && i + 2 < bytes.size()) {
            const int high = hexDigit(bytes[i + 1]);
            const int low = hexDigit(bytes[i + 2]);
            if (high >= 0 && low >= 0) {
                out.append(char(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.append(bytes[i]);
    }
    return QString::fromUtf8(out);
}

} // namespace

QList<QPair<QString, QString>> parseQueryItems(const QString &rawQuery)
{
    QList<QPair<QString, QString>> items;
    for (const QString &part : rawQuery.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        // Cuts at the first '=' and decodes only afterwards, so separators inside a value survive:
        // "name=a%26b=c" gives "name" and "a&b=c".
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? part : part.left(eq);
        const QString value = eq < 0 ? QString() : part.mid(eq + 1);
        items.append({percentDecoded(key), percentDecoded(value)});
    }
    return items;
}

// Example: "2026-01-02 03:04+07:00" gives "2026-01-01T20:04:00.000Z".
QString normaliseTime(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2}(?::\d{2})?)(\.\d{1,9})?(Z|[+-]\d{2}:?\d{2})?$)"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    QString time = m.captured(2);
    if (time.size() == 5)
        time += QStringLiteral(":00");
    // Pads or cuts the fraction to three digits without rounding: ".5" gives "500", ".123456"
    // gives "123", none gives "000".
    const QString fraction = (m.captured(3).mid(1) + QStringLiteral("000")).left(3);
    QDateTime dt = QDateTime::fromString(m.captured(1) + QLatin1Char('T') + time
                                             + QLatin1Char('.') + fraction,
                                         QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // The pattern checks only the shape; a month 13 or an hour 25 is caught here.
    if (!dt.isValid())
        return {};
    const QString zone = m.captured(4);
    if (zone.isEmpty() || zone == QLatin1String("Z")) {
        // Setting the zone keeps the clock reading and changes only what it refers to, so it has
        // to happen before toUTC() shifts the time.
        dt.setTimeZone(QTimeZone::utc());
    } else {
        // With the colon gone, "+07:00" and "+0700" read alike. "-03:30" gives -(3 * 3600 + 30 *
        // 60) = -12600 seconds.
        const QString digits = QString(zone).remove(QLatin1Char(':'));
        const int sign = digits.startsWith(QLatin1Char('-')) ? -1 : 1;
        const int offset = sign * (digits.mid(1, 2).toInt() * 3600 + digits.mid(3, 2).toInt() * 60);
        dt.setTimeZone(QTimeZone(offset));
    }
    return dt.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// Filters, sorts and searches pile up in query order, while a repeated page or per_page overwrites
// the earlier one. The first unreadable key ends the parse with the earlier items still in the
// result, so error has to be checked before the rest is used.
BoListQuery parseListQuery(const QList<QPair<QString, QString>> &items)
{
    BoListQuery q;
    for (const auto &[key, value] : items) {
        if (key.isEmpty())
            continue;
        QString base;
        QStringList brackets;
        if (!splitKey(key, &base, &brackets)) {
            q.error = QStringLiteral("Cannot read the query parameter %1").arg(key);
            return q;
        }

        if (key == QLatin1String("page")) {
            // toInt() gives 0 for text that is no number, so "abc", "0" and "-3" all become page
            // 1.
            q.page = qMax(1, value.toInt());
        } else if (key == QLatin1String("per_page")) {
            const int n = value.toInt();
            q.perPage = n > 0 ? n : 10;
        } else if (key == QLatin1String("is_skip_pagination")) {
            q.skipPagination = value == QLatin1String("true") || value == QLatin1String("1");
        } else if (base == QLatin1String("includes")) {
            // Documents are stored whole; nothing to include.
        } else if (base == QLatin1String("search") && !brackets.isEmpty()) {
            // "search[name,code]=kopi" makes one term with two field paths. Only the first bracket
            // is read, and a term without fields or text is dropped.
            BoSearchTerm term;
            term.text = value;
            for (const QString &field : brackets.first().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QStringList path = fieldPath(field.trimmed());
                if (!path.isEmpty())
                    term.fields.append(path);
            }
            if (!term.fields.isEmpty() && !term.text.isEmpty())
                q.searches.append(term);
        } else if ((base == QLatin1String("sort") || base == QLatin1String("isort"))
                   && !brackets.isEmpty()) {
            BoSortKey sort;
            for (const QString &bracket : brackets)
                appendPath(&sort.path, bracket);
            const QString direction = value.trimmed().toLower();
            // Any other direction, an empty one included, sorts ascending.
            sort.descending = direction == QLatin1String("-1") || direction == QLatin1String("desc");
            if (!sort.path.isEmpty())
                q.sorts.append(sort);
            // Ordering by the deletion stamp asks for deleted records.
            if (sort.path.value(0) == QLatin1String("deleted"))
                q.onlyDeleted = true;
        } else if (key == QLatin1String("status") && value == QLatin1String("deleted")) {
            q.onlyDeleted = true;
        } else if (value.isEmpty() && brackets.isEmpty()) {
            // A bare key ("?classification&…") or an empty value filters nothing.
        } else {
            // An empty value gets this far only with brackets, so "a[b]=" compares with the empty
            // text instead of being ignored.
            BoFieldFilter filter;
            filter.values = {value};
            if (!brackets.isEmpty() && brackets.last().startsWith(QLatin1Char('$'))) {
                static const QList<QPair<QString, BoFieldFilter::Op>> ops = {
                    {QStringLiteral("$eq"), BoFieldFilter::Eq},   {QStringLiteral("$ne"), BoFieldFilter::Ne},
                    {QStringLiteral("$gt"), BoFieldFilter::Gt},   {QStringLiteral("$gte"), BoFieldFilter::Gte},
                    {QStringLiteral("$lt"), BoFieldFilter::Lt},   {QStringLiteral("$lte"), BoFieldFilter::Lte},
                    {QStringLiteral("$in"), BoFieldFilter::In},   {QStringLiteral("$nin"), BoFieldFilter::Nin},
                    {QStringLiteral("$like"), BoFieldFilter::Like}, {QStringLiteral("$ilike"), BoFieldFilter::ILike},
                };
                // The operator is taken off so that the remaining brackets are all path:
                // "price[amount][$gte]=5" gives price, amount with Gte and "5".
                const QString name = brackets.takeLast();
                auto it = std::find_if(ops.begin(), ops.end(),
                                       [&](const auto &op) { return op.first == name; });
                if (it == ops.end()) {
                    q.error = QStringLiteral("Unknown operator %1 in %2").arg(name, key);
                    return q;
                }
                filter.op = it->second;
                if (filter.op == BoFieldFilter::In || filter.op == BoFieldFilter::Nin) {
                    filter.values.clear();
                    // The list may come bracketed, "[a,b]", as the outlet choice sends it.
                    const bool bracketed = value.startsWith(QLatin1Char('[')) && value.endsWith(QLatin1Char(']'));
                    const QString list = bracketed ? value.mid(1, value.size() - 2) : value;
                    // Empty parts are kept, so an empty list yields one empty value, not none.
                    for (const QString &v : list.split(QLatin1Char(',')))
                        filter.values.append(v.trimmed());
                } else if (filter.op == BoFieldFilter::Like || filter.op == BoFieldFilter::ILike) {
                    filter.values = {likePattern(value)};
                }
            }
            for (const QString &segment : base.split(QLatin1Char('.'), Qt::SkipEmptyParts))
                filter.path.append(segment);
            for (const QString &bracket : brackets)
                appendPath(&filter.path, bracket);
            // Reached by a key that names no field, such as "[$eq]".
            if (filter.path.isEmpty()) {
                q.error = QStringLiteral("Cannot read the query parameter %1").arg(key);
                return q;
            }
            // A condition on the deletion stamp is about deleted records.
            if (filter.path.value(0) == QLatin1String("deleted"))
                q.onlyDeleted = true;
            q.filters.append(filter);
        }
    }
    return q;
}
