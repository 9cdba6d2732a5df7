#pragma once

#include "modules/account/repositories/userrepository.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>

// The language page: the user's language as the server keeps it, cached in the preference "lang"
// as the server's record, and applied to every screen at once.
class SettingLanguageController : public QObject
{
    Q_OBJECT
    // The language the page shows as chosen.
    Q_PROPERTY(QString locale READ locale NOTIFY changed)
    // The offered languages: {"name", "image", "locale"}, in order.
    Q_PROPERTY(QVariantList locales READ locales CONSTANT)

public:
    static inline const QString preferenceKey = QStringLiteral("lang");

    explicit SettingLanguageController(QObject *parent = nullptr);

    // The cached language, else the server's (online) or English (offline, stored nowhere).
    QCoro::Task<> getPrefs();
    // Applies the code at once, then saves it as the user's setting; the answer becomes the cache.
    QCoro::Task<> changeLanguage(QString code);
    // The page's language, and the application's.
    void setLocale(const QString &code);

    // For the page: each opening starts from the application's language and loads again.
    Q_INVOKABLE void open();
    // A tap on a row: applied and saved, also for the language already chosen.
    Q_INVOKABLE void choose(const QString &code);
    // The phone's save: the page's language applied again.
    Q_INVOKABLE void save();

    QString locale() const { return m_locale; }
    static QVariantList locales();

signals:
    void changed();

private:
    UserRepository m_repository;
    QString m_locale;
    int m_choices = 0; // languages tapped so far
};
