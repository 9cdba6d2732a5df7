#pragma once

#include "core/http/dioservice.h"
#include "core/models/company.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

// The company calls: the companies the user may open, the settings list and the copy of six
// settings into the preferences.
class CompaniesRepository
{
public:
    static const QStringList syncedSettingKeys;

    // One page of the user's companies, sorted by name: the page, its size, the filter as it is
    // (it starts with "&") and the search text. With an answer, the HTTP failure passes on as it is.
    QCoro::Task<Companies> get(QueryParam param);
    // The page behind a next link, as the server gave it.
    QCoro::Task<Companies> loadmore(QString url);

    // GET the whole settings list; appended to settings() and returned.
    QCoro::Task<QList<CompaniesSettingItem>> getCompanySetting();
    // Copies the six settings the till reads offline into the preferences; the last body.
    QCoro::Task<QJsonObject> syncCompanySettings(bool isSync);
    // Switches the server's automatic numbering of sales invoices off.
    QCoro::Task<> isAutoReferenceNumber();
    // The same on a repository of its own, for callers that start it and do not wait.
    static QCoro::Task<> switchAutoNumberingOff();

    const QList<CompaniesSettingItem> &settings() const { return m_settings; }

private:
    DioService m_dio;
    QList<CompaniesSettingItem> m_settings;
};

// A setting whose value does not have the JSON type its "type" names.
class SettingTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
