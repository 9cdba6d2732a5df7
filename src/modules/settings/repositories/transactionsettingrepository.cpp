/*
 * Saves the transaction settings as the other fields of the current outlet, and reads single
 * company settings by key. A save takes the outlet JSON kept in the preferences, has outletBody
 * rebuild it as a PUT body, sends it, and accepts the answer only when carriesSettings finds the
 * same outlet with the sent values. A read asks for a list page and hands back its first entry.
 * Both requests keep their response in m_last before judging its body, so lastResponse() also
 * shows an answer that was then refused.
 */
#include "modules/settings/repositories/transactionsettingrepository.h"

#include "core/gfunction/gfunction.h"
#include "core/http/http.h"
#include "core/lang.h"
#include "core/preferences.h"
#include "records/outlet/outlet.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

// The stored JSON passes through the Outlet record into an OutletForm, so the body holds what the
// form writes and not the stored object as it stands.
QJsonObject TransactionSettingRepository::outletBody(const QJsonObject &storedOutlet,
                                                     const QList<TransactionSetting> &settings)
{
    const Outlet outlet = Outlet::fromJson(storedOutlet);
    OutletForm form;
    form.id = outlet.id;
    form.name = outlet.name;
    form.code = outlet.code;
    form.reason = outlet.reason;
    form.addresses = outlet.addresses;
    form.phones = outlet.phones;
    form.emails = outlet.emails;
    form.setting = outlet.setting;
    form.otherFields = settings;
    QJsonObject body = form.toJson();
    // Without a setting object there is no tax or service charge to trim, and the body goes out as
    // the form wrote it.
    if (!body.value(QStringLiteral("setting")).isObject())
        return body;

    // toObject() gives a copy, so the edits below reach the body only through the insert at the
    // end.
    QJsonObject setting = body.value(QStringLiteral("setting")).toObject();
    const QJsonObject tax = setting.value(QStringLiteral("tax")).toObject();
    // Both conditions count: a tax with an id is still dropped when is_use_tax is false, and a
    // switched-on tax without an id is dropped too. The is_use_tax flag itself stays in the
    // setting either way.
    if (GFunction::isNullBlank(tax.value(QStringLiteral("id")).toVariant())
        || !setting.value(QStringLiteral("is_use_tax")).toBool()) {
        setting.remove(QStringLiteral("tax"));
    } else {
        // The tax goes back without its three record-keeping keys; its other keys are sent as they
        // are.
        QJsonObject kept = tax;
        kept.remove(QStringLiteral("created"));
        kept.remove(QStringLiteral("updated"));
        kept.remove(QStringLiteral("deleted"));
        setting.insert(QStringLiteral("tax"), kept);
    }
    QJsonObject charge = setting.value(QStringLiteral("service_charge")).toObject();
    const QJsonObject account = charge.value(QStringLiteral("account")).toObject();
    // The id tested here is that of the charge's account, not one of the charge itself.
    if (GFunction::isNullBlank(account.value(QStringLiteral("id")).toVariant())
        || !setting.value(QStringLiteral("is_use_service_charge")).toBool()) {
        setting.remove(QStringLiteral("service_charge"));
    } else {
        // The server takes the account reference only: exactly these three keys.
        charge.insert(QStringLiteral("account"), QJsonObject{{QStringLiteral("id"), account.value(QStringLiteral("id"))},
                                                             {QStringLiteral("code"), account.value(QStringLiteral("code"))},
                                                             {QStringLiteral("name"), account.value(QStringLiteral("name"))}});
        setting.insert(QStringLiteral("service_charge"), charge);
    }
    body.insert(QStringLiteral("setting"), setting);
    return body;
}

QCoro::Task<> TransactionSettingRepository::saveSettingTransaction(QList<TransactionSetting> settings)
{
    const QString stored = Preferences::instance()->getString(QStringLiteral("outlet"));
    // Empty or malformed text parses to a document that is no object, so the save fails here
    // before a request is made.
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
    if (!doc.isObject())
        throw FailureMessage(QStringLiteral("no current outlet stored"));
    const QJsonObject body = outletBody(doc.object(), settings);
    // The id comes from the built body, and the same value is later compared with the answer's id.
    const QString path = QStringLiteral("/departments/") + pathSegment(body.value(QStringLiteral("id")).toString());
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.put(path, QJsonValue(body), headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f); // the refusal's own message, for the page to show
    }
    m_last = r;
    if (!carriesSettings(r.body, body.value(QStringLiteral("id")).toString(), settings))
        throw FailureMessage(Lang::t(QStringLiteral("something_wrong")));
}

bool TransactionSettingRepository::carriesSettings(const QJsonValue &answer, const QString &outletId,
                                                   const QList<TransactionSetting> &settings)
{
    // Any other 200 body says nothing of whether the outlet took the settings.
    if (!answer.isObject())
        return false;
    const QJsonObject outlet = answer.toObject();
    // toString() gives an empty string for a value that is no JSON string, so a numeric id in the
    // answer does not match.
    if (outlet.value(QStringLiteral("id")).toString() != outletId || !outlet.value(QStringLiteral("other_fields")).isArray())
        return false;
    // Hashing by key makes the order of the entries irrelevant.
    QHash<QString, QJsonValue> kept;
    for (const QJsonValue &f : outlet.value(QStringLiteral("other_fields")).toArray())
        kept.insert(f.toObject().value(QStringLiteral("key")).toString(), f.toObject().value(QStringLiteral("value")));
    // A key sent twice is held with its last value, on either side.
    QHash<QString, QString> sent;
    for (const TransactionSetting &s : settings)
        sent.insert(s.key, s.value);
    // Only the sent keys are looked up: further keys in the answer do not fail the check, and an
    // empty list passes once the id and the array are right.
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        const auto at = kept.constFind(it.key());
        // Values are compared as strings without conversion: a sent "1" matches "1" in the answer,
        // but not the number 1, which reads as "".
        if (at == kept.cend() || at->toString() != it.value())
            return false;
    }
    return true;
}

QCoro::Task<std::optional<QJsonObject>> TransactionSettingRepository::getInfoCompanyByKey(QString key)
{
    // The key is encoded so that a character such as "&" in it cannot start another query
    // parameter.
    const QString path = QStringLiteral("/company_settings?key=") + encodeQueryValue(key);
    const Headers headers = RequestHeaders::general();
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    m_last = r;
    // A body that is no page says nothing of the setting: read leniently it would be "not set".
    refuseUnlessListPage(r);
    const QJsonArray results = r.body.toObject().value(QStringLiteral("results")).toArray();
    // An empty page leaves this unset, which means the company has no such setting; a failed
    // request throws instead, so callers can tell the two apart.
    std::optional<QJsonObject> first;
    if (!results.isEmpty() && results.first().isObject())
        first = results.first().toObject();
    co_return first;
}
