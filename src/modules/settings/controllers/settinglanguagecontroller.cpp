/*
 * Applies a language to the running program and keeps it in step with the user's setting on the
 * server and a cached copy of that record. Loading prefers the cache, then the server, and offline
 * the first configured language; choosing applies the language first and saves it afterwards. Both
 * share a counter of choices, by which a load notices that the user chose while it waited and
 * gives way.
 */
#include "modules/settings/controllers/settinglanguagecontroller.h"

#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QVariantMap>

namespace {
QString compact(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The language code of a stored record; empty when the text holds none.
QString codeOf(const QString &stored)
{
    // Text that is not JSON parses to a null document with an empty object, so it ends as an empty
    // code and not as an error.
    const QJsonValue v = QJsonDocument::fromJson(stored.toUtf8()).object().value(QStringLiteral("value"));
    return v.isString() ? v.toString() : QString();
}
} // namespace

SettingLanguageController::SettingLanguageController(QObject *parent)
    : QObject(parent)
    , m_locale(Lang::instance()->language())
{
}

QVariantList SettingLanguageController::locales()
{
    QVariantList out;
    for (const LangConfig::Locale &l : LangConfig::locales())
        out.append(QVariantMap{{QStringLiteral("name"), l.name}, {QStringLiteral("image"), l.image}, {QStringLiteral("locale"), l.locale}});
    return out;
}

QCoro::Task<> SettingLanguageController::getPrefs()
{
    QPointer<SettingLanguageController> self(this);
    // If the count is 2 here and a tap makes it 3 during a wait, the comparisons below fail, and
    // this load changes neither the cache nor the language.
    const int choices = m_choices;
    const QString stored = Preferences::instance()->getString(preferenceKey);
    const bool online = co_await GFunction::checkConnectivity();
    if (!self)
        co_return;
    // A cached text without a language code counts as none.
    QString code = codeOf(stored);
    if (code.isEmpty()) {
        if (online) {
            QJsonValue answer;
            try {
                answer = co_await m_repository.getLanguageSetting();
            } catch (...) {
                qCWarning(lcApp) << "language: reading the user's setting failed:" << failureText(std::current_exception());
                co_return;
            }
            // A language tapped meanwhile is the user's newer word, and its answer the newer record.
            if (!self || m_choices != choices || !answer.isObject() || answer.toObject().isEmpty())
                co_return;
            Preferences::instance()->setString(preferenceKey, compact(answer.toObject()));
            code = codeOf(compact(answer.toObject()));
            if (code.isEmpty())
                co_return;
        } else {
            code = LangConfig::locales().first().locale;
        }
    }
    // The code "us" is applied as "en". The cached record keeps its own text, so the mapping is
    // needed again on the next load.
    if (code == u"us")
        code = QStringLiteral("en");
    // The cached and offline paths have not compared the count yet, and a choice may have come
    // during the connectivity check.
    if (m_choices == choices)
        setLocale(code);
}

QCoro::Task<> SettingLanguageController::changeLanguage(QString code)
{
    QPointer<SettingLanguageController> self(this);
    // Counting comes before the request, so a load that resumes while the save is still under way
    // already sees the newer choice.
    ++m_choices;
    setLocale(code);
    const QJsonObject body{{QStringLiteral("key"), QStringLiteral("language")},
                           {QStringLiteral("value"), code},
                           {QStringLiteral("type"), QStringLiteral("string")}};
    QJsonObject answer;
    try {
        answer = co_await m_repository.changeLanguage(body);
    } catch (...) {
        // The language stays applied here; the cache keeps the server's last record.
        qCWarning(lcApp) << "language: saving failed:" << failureText(std::current_exception());
        co_return;
    }
    // An empty answer must not replace the cached record. The write does not touch the controller,
    // so it also happens when the page's controller is gone by now.
    if (!answer.isEmpty())
        Preferences::instance()->setString(preferenceKey, compact(answer));
    if (self)
        emit changed();
}

void SettingLanguageController::setLocale(const QString &code)
{
    m_locale = code;
    Lang::instance()->setLanguage(code);
    emit changed();
}

void SettingLanguageController::open()
{
    // The language in force is shown at once, and getPrefs may replace it when its waits are over.
    m_locale = Lang::instance()->language();
    emit changed();
    runDetached(getPrefs(), QStringLiteral("language load"));
}

void SettingLanguageController::choose(const QString &code)
{
    runDetached(changeLanguage(code), QStringLiteral("language save"));
}

void SettingLanguageController::save()
{
    // This applies the current language again on the device and sends nothing to the server.
    setLocale(m_locale);
}
