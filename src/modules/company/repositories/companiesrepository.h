#pragma once

#include "core/http/dioservice.h"
#include "core/models/company.h"
#include "records/company/profile.h"
#include "records/reference/currency.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

// The company calls: the companies the user may open, one company's record, registration, the
// settings (all, by key, updates and the copy of six into the preferences), the store profile, the
// company picture and the currency.
class CompaniesRepository
{
public:
    static const QStringList syncedSettingKeys;
    static const QString uploadFailedText;
    static const QString deleteFailedText;
    // A setting update answered with something that is not that setting.
    static const QString unclearAnswerText;

    // What one setting update came to: the stored setting, or the message of its refusal.
    struct SettingUpdate
    {
        std::optional<QJsonObject> answer;
        QString failure;
    };

    // One page of the user's companies, sorted by name: the page, its size, the filter as it is
    // (it starts with "&") and the search text. With an answer, the HTTP failure passes on as it is.
    QCoro::Task<Companies> get(QueryParam param);
    // The page behind a next link, as the server gave it.
    QCoro::Task<Companies> loadmore(QString url);

    // Reads the company again and stores it as the preference "company".
    QCoro::Task<> getCompanyData(QString id);
    // Registers a company; the answer's body. A failure passes on as it is.
    QCoro::Task<QJsonValue> create(QJsonObject body);
    QCoro::Task<QJsonValue> add(QJsonObject body) { return create(std::move(body)); }

    // GET the whole settings list; appended to settings() and returned.
    QCoro::Task<QList<CompaniesSettingItem>> getCompanySetting();
    // The setting of that key; none when the company has none.
    QCoro::Task<std::optional<QJsonObject>> getCompanySettingByKey(QString key);
    // PATCHes one setting; the stored setting ("key", "type", "value"). Never throws: a refusal is
    // shown as a warning and gives none.
    QCoro::Task<std::optional<QJsonObject>> updateCompany(QString key, CompaniesSettingItem item);
    // The same without the warning: the refusal's message comes back for the caller to show.
    QCoro::Task<SettingUpdate> sendCompanySetting(QString key, CompaniesSettingItem item);
    // PUTs one setting with the caller's headers; a failure passes on as it is.
    QCoro::Task<QJsonValue> updateCompanySetting(CompaniesSettingItem item, Headers headers);
    // Forgets the settings read so far.
    void clearSettings() { m_settings.clear(); }
    // Copies the six settings the till reads offline into the preferences; the last body.
    QCoro::Task<QJsonObject> syncCompanySettings(bool isSync);
    // Switches the server's automatic numbering of sales invoices off.
    QCoro::Task<> isAutoReferenceNumber();
    // The same on a repository of its own, for callers that start it and do not wait.
    static QCoro::Task<> switchAutoNumberingOff();

    // The store profile of a company (the id of its detail), and a new alias for it.
    QCoro::Task<Profile> getCompanyStore(QString id);
    QCoro::Task<QJsonValue> saveDomainSlugAlias(QString alias, QString id);
    // Uploads a picture as an attachment; the answer holds its "url". A failure also shows
    // uploadFailedText.
    QCoro::Task<QJsonValue> uploadImage(QString filePath);
    // Empties the company's picture setting; a failure also shows deleteFailedText.
    QCoro::Task<QJsonValue> deleteImage();
    // One currency; also kept as currency().
    QCoro::Task<Currency> getCurrency(QString id);

    const QList<CompaniesSettingItem> &settings() const { return m_settings; }
    const std::optional<Currency> &currency() const { return m_currency; }

private:
    DioService m_dio;
    QList<CompaniesSettingItem> m_settings;
    std::optional<Currency> m_currency;
};

// A setting whose value does not have the JSON type its "type" names.
class SettingTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
