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
    return depth == 0;
}

void appendPath(QStringList *path, const QString &part)
{
    for (const QString &segment : fieldPath(part))
        path->append(segment);
}

} // namespace

QStringList fieldPath(const QString &key)
{
    QString base;
    QStringList brackets;
    if (!splitKey(key, &base, &brackets))
        return {};
    QStringList path;
    for (const QString &segment : base.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        path.append(segment);
    for (const QString &bracket : brackets)
        appendPath(&path, bracket);
    return path;
}

QList<QPair<QString, QString>> parseQueryItems(const QString &rawQuery)
{
    QList<QPair<QString, QString>> items;
    for (const QString &part : rawQuery.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? part : part.left(eq);
        const QString value = eq < 0 ? QString() : part.mid(eq + 1);
        items.append({QUrl::fromPercentEncoding(key.toUtf8()),
                      QUrl::fromPercentEncoding(value.toUtf8())});
    }
    return items;
}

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
    const QString fraction = (m.captured(3).mid(1) + QStringLiteral("000")).left(3);
    QDateTime dt = QDateTime::fromString(m.captured(1) + QLatin1Char('T') + time
                                             + QLatin1Char('.') + fraction,
                                         QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (!dt.isValid())
        return {};
    const QString zone = m.captured(4);
    if (zone.isEmpty() || zone == QLatin1String("Z")) {
        dt.setTimeZone(QTimeZone::utc());
    } else {
        const QString digits = QString(zone).remove(QLatin1Char(':'));
        const int sign = digits.startsWith(QLatin1Char('-')) ? -1 : 1;
        const int offset = sign * (digits.mid(1, 2).toInt() * 3600 + digits.mid(3, 2).toInt() * 60);
        dt.setTimeZone(QTimeZone(offset));
    }
    return dt.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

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
            q.page = qMax(1, value.toInt());
        } else if (key == QLatin1String("per_page")) {
            const int n = value.toInt();
            q.perPage = n > 0 ? n : 10;
        } else if (key == QLatin1String("is_skip_pagination")) {
            q.skipPagination = value == QLatin1String("true") || value == QLatin1String("1");
        } else if (base == QLatin1String("includes")) {
            // Documents are stored whole; nothing to include.
        } else if (base == QLatin1String("search") && !brackets.isEmpty()) {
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
            BoFieldFilter filter;
            filter.values = {value};
            if (!brackets.isEmpty() && brackets.last().startsWith(QLatin1Char('$'))) {
                static const QList<QPair<QString, BoFieldFilter::Op>> ops = {
                    {QStringLiteral("$eq"), BoFieldFilter::Eq},   {QStringLiteral("$ne"), BoFieldFilter::Ne},
                    {QStringLiteral("$gt"), BoFieldFilter::Gt},   {QStringLiteral("$gte"), BoFieldFilter::Gte},
                    {QStringLiteral("$lt"), BoFieldFilter::Lt},   {QStringLiteral("$lte"), BoFieldFilter::Lte},
                    {QStringLiteral("$in"), BoFieldFilter::In},   {QStringLiteral("$nin"), BoFieldFilter::Nin},
                    {QStringLiteral("$ilike"), BoFieldFilter::ILike},
                };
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
                    for (const QString &v : value.split(QLatin1Char(',')))
                        filter.values.append(v.trimmed());
                }
            }
            for (const QString &segment : base.split(QLatin1Char('.'), Qt::SkipEmptyParts))
                filter.path.append(segment);
            for (const QString &bracket : brackets)
                appendPath(&filter.path, bracket);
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
