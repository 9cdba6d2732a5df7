#pragma once

#include "core/http/dioservice.h"
#include "records/settings/transactionsetting.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The server copy of the device's transaction settings (the current outlet's other fields) and
// single company settings read by key for the transaction settings page.
class TransactionSettingRepository
{
public:
    // PUTs the stored current outlet with the given settings as its whole other fields: the list
    // must already hold every entry the outlet keeps. A tax or service charge that is off or has no
    // id is left out of the setting. Nothing is caught; an answer that is not that outlet holding
    // these settings fails as a refusal would.
    QCoro::Task<> saveSettingTransaction(QList<TransactionSetting> settings);
    // The company setting of that key ("key", "type", "value"), none when the company has none.
    QCoro::Task<std::optional<QJsonObject>> getInfoCompanyByKey(QString key);

    // The body of the PUT for the stored outlet and these settings.
    static QJsonObject outletBody(const QJsonObject &storedOutlet, const QList<TransactionSetting> &settings);
    const HttpResponse &lastResponse() const { return m_last; }
    // Whether a save's answer is the outlet of that id with each of these settings as sent.
    static bool carriesSettings(const QJsonValue &answer, const QString &outletId, const QList<TransactionSetting> &settings);

private:
    DioService m_dio;
    HttpResponse m_last;
};
