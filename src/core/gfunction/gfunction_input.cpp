// Amount input formatters: reading typed amounts and filtering keystrokes in amount fields.
#include "core/gfunction/gfunction.h"

#include "core/gfunction/numberformat.h"

namespace {

QString withoutChars(QString s, const QString &chars)
{
    s.removeIf([&chars](QChar c) { return chars.contains(c); });
    return s;
}

// Tells whether a text holds more than zeros and separators: "0.000" has nothing significant,
// "0.050" has. Letters count as significant too, which sends them to group() to be refused.
bool isSignificant(QChar c)
{
    return c != u'0' && c != u'.' && c != u',' && c != u'-' && c != u' ';
}

bool hasSignificant(const QString &s)
{
    return std::any_of(s.cbegin(), s.cend(), isSignificant);
}

// The text read as a whole number and grouped with "."; none when it is not a whole number.
std::optional<QString> group(const QString &x)
{
    // Text left empty once its marks are removed becomes "0" rather than a refusal.
    if (x.isEmpty())
        return QStringLiteral("0");
    for (const QChar c : x) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return NumberText::groupDigits(x, u'.');
}

int clampCaret(qsizetype caret, const QString &text)
{
    return int(qBound<qsizetype>(0, caret, text.size()));
}

} // namespace

QString GFunction::commaToDot(const QString &text)
{
    // Keeps what follows the last blank, which drops a currency prefix such as "Rp ".
    const QString word = text.section(u' ', -1);
    // "." is the thousands mark of every money field and "," its decimal mark, whatever the
    // company's separator setting: "12,5" is twelve and a half, "12.5" is a hundred and twenty-five.
    const QString plain = QString(word).remove(u'.').replace(u',', u'.');
    // With one decimal mark only the integer side is filtered: "1.250,75" becomes "1250.75". With
    // several, as in "1,2,3", all marks are dropped and "123" remains.
    if (plain.count(u'.') == 1) {
        const qsizetype dot = plain.indexOf(u'.');
        return getOnlyNumbers(plain.left(dot)) + u'.' + plain.mid(dot + 1);
    }
    return getOnlyNumbers(plain);
}

EditValue GFunction::inputFormatterDiscount(const EditValue &oldValue, const EditValue &newValue)
{
    // The old text is the default, so any edit not accepted below is undone.
    QString result = oldValue.text;
    const QString t = newValue.text;
    // The field takes digits and separators only; anything else keeps the old text.
    const bool digitsOnly = std::all_of(t.cbegin(), t.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'.' || c == u',';
    });
    bool ok = false;
    // The limit applies to the value as commaToDot reads it: "12,5" is 12.5 and passes, while
    // "12.5" is 125 and is refused. A lone "," is not a number and is refused too.
    const double v = t.isEmpty() || !digitsOnly ? 0 : commaToDot(t).toDouble(&ok);
    if (t.isEmpty() || (ok && v <= 100))
        result = t == u"100." ? QStringLiteral("100") : t;
    return EditValue::caretAt(result, newValue.selectionEnd == 0 ? 0 : int(result.size()));
}

EditValue GFunction::inputFormatterCurrencyAndDecimal(const EditValue &oldValue, const EditValue &newValue)
{
    const QString &t = newValue.text;
    const QString &o = oldValue.text;
    const int c = qBound(0, newValue.selectionEnd, int(t.size()));
    // Commas stay in, so the later branches can still split off the decimals.
    const QString d = withoutChars(t, QStringLiteral(".- "));
    const QStringList chunks = t.split(u',');
    const QString p0 = chunks.value(0);
    const QString p1 = chunks.value(1);
    const bool hasComma = chunks.size() >= 2;
    const bool significant = hasSignificant(t);
    // A refused edit keeps the caret's distance from the end of the text: with old "1.250" and new
    // "1.250x", caret 6 becomes 5 - 6 + 6 = 5.
    const EditValue refused = EditValue::caretAt(o, clampCaret(qsizetype(o.size()) - t.size() + c, o));

    auto done = [&](const std::optional<QString> &r) {
        if (!r) // not a number after the removals: the edit is refused
            return refused;
        // Keeps the same number of characters to the right of the caret, so inserted dots do not
        // shift it among the digits: "1250" with caret 1 becomes "1.250" with caret 5 - 4 + 1 = 2.
        // A caret at the start stays there.
        return EditValue::caretAt(*r, c == 0 ? 0 : clampCaret(r->size() - t.size() + c, *r));
    };

    // Only separators are left, so the field is cleared.
    if (d.isEmpty() || d == u",")
        return done(QString());

    if (c != 0) {
        // The character before the caret is taken as the one just typed and decides the branch.
        const QChar k = t.at(c - 1);
        if (k == u',' && c == 1)
            return done(o);
        if (k == u',') {
            // A comma just typed becomes the only decimal mark, and all others are removed. Typing
            // it into "1.250" after "1.2" gives "1.2,50", which turns into "12,50".
            const QString l = withoutChars(t.left(c), QStringLiteral(".,"));
            const QString m = withoutChars(t.mid(c), QStringLiteral(".,"));
            const std::optional<QString> integer = significant ? group(l) : std::optional<QString>(l);
            if (!integer)
                return refused;
            return done(*integer + u',' + m);
        }
        // Past the first comma the caret is in the decimals, so the integer part needs no
        // regrouping and the text stays as typed, except that a dot, minus or blank restores the
        // old text.
        if (c > p0.size()) {
            if (k == u'.' || k == u'-' || k == u' ')
                return done(o);
            return done(t);
        }
        if (!hasComma)
            return done(significant ? group(d) : std::optional<QString>(t));
        // The caret is in the integer part, so only that part is regrouped and the decimals are
        // put back: "1250,75" becomes "1.250,75". An integer part of zeros alone keeps them as
        // typed.
        const std::optional<QString> integer = hasSignificant(p0)
                                                   ? group(withoutChars(p0, QStringLiteral(".- ")))
                                                   : std::optional<QString>(d.split(u',').value(0));
        if (!integer)
            return refused;
        return done(*integer + u',' + p1);
    }

    // From here the caret is at the start, as after deleting the first character: "1.250" without
    // its "1" is ".250" and becomes "250".
    if (!hasComma)
        return done(group(d));
    if (!p0.isEmpty()) {
        // Only dots are removed here, so a minus or blank in the integer part makes group() fail
        // and the edit is refused.
        const QString p0NoDots = withoutChars(p0, QStringLiteral("."));
        const bool other = std::any_of(p0.cbegin(), p0.cend(),
                                       [](QChar ch) { return ch != u'0' && ch != u'.' && ch != u','; });
        const std::optional<QString> integer = other ? group(p0NoDots) : std::optional<QString>(p0NoDots);
        if (!integer)
            return refused;
        return done(*integer + u',' + p1);
    }
    // The comma comes first, so no integer part is left and the decimals take its place: ",75"
    // becomes "75".
    const QString p1NoDots = withoutChars(p1, QStringLiteral("."));
    return done(significant ? group(p1NoDots) : std::optional<QString>(p1NoDots));
}
