#include "core/gfunction/numberformat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QByteArray>

namespace NumberText {

QString groupDigits(const QString &digits, QChar group)
{
    qsizetype start = 0;
    while (start + 1 < digits.size() && digits.at(start) == u'0')
        ++start;
    const QString d = digits.mid(start);
    QString out;
    out.reserve(d.size() + d.size() / 3);
    const qsizetype n = d.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(group);
        out.append(d.at(i));
    }
    return out;
}

QString grouped(double value, int minDecimals, int maxDecimals, QChar group, QChar decimal)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    maxDecimals = qBound(0, maxDecimals, 15);
    minDecimals = qBound(0, minDecimals, maxDecimals);
    const bool negative = value < 0;
    // Round half away from zero on the decimal text, a few digits past the last kept one,
    // so 1.005 keeps its written value instead of its binary one.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", maxDecimals + 3, std::fabs(value));
    QByteArray text(buf);
    const qsizetype dot = text.indexOf('.');
    QByteArray digits = text.left(dot) + text.mid(dot + 1, maxDecimals); // integer and kept decimals
    const bool roundUp = text.at(dot + 1 + maxDecimals) >= '5';
    if (roundUp) {
        qsizetype i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                digits[i] = char(digits[i] + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend('1');
    }
    QString intPart = QString::fromLatin1(digits.left(digits.size() - maxDecimals));
    QString frac = QString::fromLatin1(digits.right(maxDecimals));
    while (frac.size() > minDecimals && frac.endsWith(u'0'))
        frac.chop(1);
    const bool isZero = std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c == '0'; });
    QString out = groupDigits(intPart, group);
    if (!frac.isEmpty())
        out += decimal + frac;
    if (negative && !isZero)
        out.prepend(u'-');
    return out;
}

} // namespace NumberText
