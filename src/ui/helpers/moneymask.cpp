/*
 * Reads a money text as a number by its digits alone and writes that number back as a masked text.
 * Text changes go through assign(), which stores the text, emits textChanged() and enters
 * changed(), where the mask is applied and the callback and valueChanged() get the result.
 * m_inListener keeps the mask's own assignment from starting that round again. edit() differs from
 * setText() only while the field holds no digits.
 */
#include "ui/helpers/moneymask.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace {
QString digitsOf(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out.append(c);
    return out;
}
} // namespace

MoneyMaskedTextController::MoneyMaskedTextController(QObject *parent)
    : MoneyMaskedTextController(QStringLiteral(","), QString(), 2, QString(), parent)
{
}

MoneyMaskedTextController::MoneyMaskedTextController(const QString &decimalSeparator, const QString &leftSymbol,
                                                     int precision, const QString &rightSymbol, QObject *parent)
    : QObject(parent)
    , m_decimalSeparator(decimalSeparator)
    , m_leftSymbol(leftSymbol)
    , m_rightSymbol(rightSymbol)
    , m_precision(std::max(0, precision))
{
    // numberOf() takes the digits of the whole text, so a digit in the suffix would be read as
    // part of the amount.
    if (std::any_of(rightSymbol.begin(), rightSymbol.end(), [](QChar c) { return c.isDigit(); }))
        throw std::invalid_argument("rightSymbol must not have numbers.");
    updateValue(0);
}

QString MoneyMaskedTextController::mask(double value, int precision, const QString &decimalSeparator)
{
    // Built from the right, where decimals and groups are counted: 4321.5 at precision 2 gives
    // "432150", reversed to 0 5 1 2 3 4, and the separator goes in at index 2.
    const QString fixed = QString::number(value, 'f', precision).remove(u'.');
    QStringList parts;
    for (auto it = fixed.crbegin(); it != fixed.crend(); ++it)
        parts.append(QString(*it));
    parts.insert(std::min<qsizetype>(precision, parts.size()), decimalSeparator);
    // The first dot comes after the decimals, the separator and three digits, here at index 2 + 4
    // = 6. For 321.50 the list ends at 6, so no dot leads the text.
    for (qsizetype pos = precision + 4; pos < parts.size(); pos += 4)
        parts.insert(pos, QStringLiteral("."));
    std::reverse(parts.begin(), parts.end());
    return parts.join(QString());
}

double MoneyMaskedTextController::numberOf(const QString &text, int precision)
{
    QString digits = digitsOf(text);
    // With fewer digits than decimals no point is set: at precision 2, "5" becomes "05" and reads
    // as 5, while "1234" becomes "12.34".
    if (digits.size() < precision)
        digits.prepend(u'0');
    else
        digits.insert(digits.size() - precision, u'.');
    // An empty text at precision 0 leaves a lone point.
    if (digits == QStringLiteral("."))
        digits = QStringLiteral("0");
    return digits.toDouble();
}

double MoneyMaskedTextController::numberValue() const
{
    return numberOf(m_text, m_precision);
}

void MoneyMaskedTextController::updateValue(double value)
{
    // Zero leaves the text as it is, so a new or cleared field stays empty instead of showing
    // 0,00.
    if (value == 0)
        return;
    // The rounded whole number may take 12 characters. A longer one gives way to the last accepted
    // value, so one more digit typed into a full field is dropped again.
    if (QString::number(value, 'f', 0).size() <= 12)
        m_lastValue = value;
    else
        value = m_lastValue;
    QString masked = mask(value, m_precision, m_decimalSeparator);
    if (!m_rightSymbol.isEmpty())
        masked += m_rightSymbol;
    if (!m_leftSymbol.trimmed().isEmpty())
        masked.prepend(m_leftSymbol);
    if (masked != m_text)
        assign(masked, int(masked.size()));
}

void MoneyMaskedTextController::assign(const QString &text, int cursor)
{
    m_text = text;
    m_cursor = std::clamp(cursor, 0, int(text.size()));
    emit textChanged();
    changed();
}

void MoneyMaskedTextController::changed()
{
    // The rewrite inside the listener is itself a change; it must not recurse.
    if (m_inListener)
        return;
    m_inListener = true;
    updateValue(numberValue());
    m_inListener = false;
    const double n = numberValue();
    if (m_callback)
        m_callback(m_text, n);
    emit valueChanged(m_text, n);
}

void MoneyMaskedTextController::setText(const QString &text)
{
    if (text == m_text)
        return;
    assign(text, int(text.size()));
}

void MoneyMaskedTextController::edit(const QString &text)
{
    if (text == m_text)
        return;
    const QString typed = digitsOf(text);
    // At precision 2 a typed "5" is padded to "005" and reads as 0.05; a 6 after it makes "0,056",
    // which reads as 0.56.
    if (digitsOf(m_text).isEmpty() && !typed.isEmpty() && m_precision > 0) {
        // Read the first digits as the lowest decimals, as every later digit is.
        QString padded = QString(m_precision + 1 - std::min<int>(typed.size(), m_precision + 1), u'0') + typed;
        m_text = text;
        // The flag silences changed() while the mask is written, so the callback runs once, below,
        // with the finished text.
        m_inListener = true;
        updateValue(numberOf(padded, m_precision));
        m_inListener = false;
        if (m_text != text) {
            const double n = numberValue();
            if (m_callback)
                m_callback(m_text, n);
            emit valueChanged(m_text, n);
        } else {
            // A typed "0" is not masked by updateValue(), so the text still equals the input and
            // has yet to be announced.
            assign(text, int(text.size()));
        }
        return;
    }
    assign(text, int(text.size()));
}

void MoneyMaskedTextController::setCursorPosition(int position)
{
    if (position == m_cursor)
        return;
    m_cursor = std::clamp(position, 0, int(m_text.size()));
    changed();
    // cursorPosition has textChanged() as its notifier, so a mere cursor move must emit it too.
    emit textChanged();
}

void MoneyMaskedTextController::setDecimalSeparator(const QString &s)
{
    if (s == m_decimalSeparator)
        return;
    // Amounts are read from digits alone, so this does not alter the number; the shown text takes
    // the new separator at the next masking.
    m_decimalSeparator = s;
    emit configChanged();
}

void MoneyMaskedTextController::setLeftSymbol(const QString &s)
{
    if (s == m_leftSymbol)
        return;
    m_leftSymbol = s;
    emit configChanged();
}

void MoneyMaskedTextController::setPrecision(int p)
{
    // Clamped before the comparison, so a negative value at precision 0 counts as no change.
    p = std::max(0, p);
    if (p == m_precision)
        return;
    m_precision = p;
    emit configChanged();
}
