/*
 * Looks up shown texts by key in two JSON tables, loaded once on first use. A stored preference
 * yields a language code, setLanguage() puts it into the single Lang instance and signals the
 * change, and t() reads it from there at each call. Text already handed out does not change by
 * itself: the caller asks t() again, or passes a kept text to retranslated().
 */
#include "core/lang.h"

#include "core/preferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QHash<QString, QString> readTable(const QString &path)
{
    QHash<QString, QString> table;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning("translation table %s is missing", qPrintable(path));
        return table;
    }
    // Malformed JSON parses to a null document, whose object() is empty, so the table comes back
    // empty and without the warning above.
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    table.reserve(o.size());
    for (auto it = o.begin(); it != o.end(); ++it)
        table.insert(it.key(), it.value().toString());
    return table;
}
} // namespace

const QHash<QString, QHash<QString, QString>> &LangConfig::keys()
{
    static const QHash<QString, QHash<QString, QString>> tables = [] {
        QHash<QString, QHash<QString, QString>> t;
        // Both codes get an entry even if their file could not be read; t() then falls back for
        // every key.
        t.insert(QStringLiteral("en"), readTable(QStringLiteral(":/lang/en.json")));
        t.insert(QStringLiteral("id"), readTable(QStringLiteral(":/lang/id.json")));
        return t;
    }();
    return tables;
}

const QList<LangConfig::Locale> &LangConfig::locales()
{
    static const QList<Locale> list = {
        {QStringLiteral("English"), QStringLiteral("assets/images/lang-en.png"), QStringLiteral("en")},
        {QStringLiteral("Indonesia"), QStringLiteral("assets/images/indonesia.png"), QStringLiteral("id")},
    };
    return list;
}

Lang *Lang::instance()
{
    static Lang l;
    return &l;
}

QString Lang::codeOfSetting(const QString &stored)
{
    const QJsonValue v = QJsonDocument::fromJson(stored.toUtf8()).object().value(QStringLiteral("value"));
    if (!v.isString())
        return QString();
    return v.toString() == u"us" ? QStringLiteral("en") : v.toString();
}

QString Lang::t(const QString &key, const QStringList &args)
{
    const auto &tables = LangConfig::keys();
    const QString lang = instance()->m_language;
    QString text;
    auto cur = tables.constFind(lang);
    if (cur != tables.cend() && cur->contains(key)) {
        text = cur->value(key);
    } else {
        auto en = tables.constFind(QStringLiteral("en"));
        text = (en != tables.cend() && en->contains(key)) ? en->value(key) : key;
    }
    if (args.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() + 16);
    int from = 0;
    int next = 0;
    while (true) {
        // The search runs over the template and not over the output, so a "%s" inside an argument
        // stays as text. "%s of %s" with the single argument "2" gives "2 of %s"; surplus
        // arguments are dropped.
        const int at = text.indexOf(QStringLiteral("%s"), from);
        if (at < 0 || next >= args.size())
            break;
        out += QStringView(text).mid(from, at - from);
        out += args.at(next++);
        from = at + 2;
    }
    out += QStringView(text).mid(from);
    return out;
}

void Lang::setLanguage(const QString &code)
{
    if (code == m_language)
        return;
    m_language = code;
    emit languageChanged();
}

void Lang::applyStored()
{
    const Preferences *prefs = Preferences::instance();
    QString code = codeOfSetting(prefs->getString(userLanguageKey));
    if (code.isEmpty())
        code = prefs->getString(companyLanguageKey);
    // codeOfSetting() has already mapped the user's "us"; this covers the company's code, which is
    // stored plain.
    if (code == u"us")
        code = QStringLiteral("en");
    if (LangConfig::keys().contains(code))
        setLanguage(code);
}

QString Lang::retranslated(const QString &text, const QStringList &keys)
{
    // A key missing from a table reads as an empty string, so without this check an empty text
    // would match it.
    if (text.isEmpty())
        return text;
    const auto &tables = LangConfig::keys();
    for (const QString &key : keys) {
        for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
            if (table->value(key) == text)
                return t(key);
        }
    }
    return text;
}
