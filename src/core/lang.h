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

    Q_INVOKABLE QString text(const QString &key, const QStringList &args = {}) const { return t(key, args); }

signals:
    void languageChanged();

private:
    QString m_language = QStringLiteral("en");
};
