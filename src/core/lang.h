#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The translation table: every shown text is looked up here by key.
class LangConfig
{
public:
    struct Locale
    {
        QString name;
        QString image;
        QString locale;
    };

    // Language code -> (key -> text), read once from the compiled-in tables.
    static const QHash<QString, QHash<QString, QString>> &keys();
    static const QList<Locale> &locales();
};

// The translation step with the current language; QML binds to it and retranslates on change.
class Lang : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
public:
    static Lang *instance();

    // Text of key in the current language, else in English, else the key itself;
    // each "%s" is replaced, first to last, by the next argument.
    static QString t(const QString &key, const QStringList &args = {});
    static QString t(const QString &key, const QString &arg) { return t(key, QStringList{arg}); }

    QString language() const { return m_language; }
    void setLanguage(const QString &code);
    // The language a stored language setting names (its JSON {"value": code}, "us" standing for
    // English); empty when the text names none.
    static QString codeOfSetting(const QString &stored);

    // The preferences a session's language is kept in: the user's setting as its JSON record,
    // and the company's language code.
    static inline const QString userLanguageKey = QStringLiteral("lang");
    static inline const QString companyLanguageKey = QStringLiteral("language");
    // Puts the kept language in force: the user's, else the company's; a language with no
    // table, or none kept, changes nothing.
    void applyStored();

    // A text that is the translation of one of keys in any language, written in the current one;
    // any other text is given back as it is. For names kept as text when they were chosen.
    static QString retranslated(const QString &text, const QStringList &keys);

    Q_INVOKABLE QString text(const QString &key, const QStringList &args = {}) const { return t(key, args); }

signals:
    void languageChanged();

private:
    QString m_language = QStringLiteral("en");
};
