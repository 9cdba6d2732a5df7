#include "modules/company/repositories/companiesrepository.h"

#include "core/json.h"
#include "core/preferences.h"

#include <QJsonArray>

const QStringList CompaniesRepository::syncedSettingKeys = {
    QStringLiteral("inventory.is_allow_negative_stock"),
    QStringLiteral("pos.is_allow_receivable"),
    QStringLiteral("pos.is_use_cash_management"),
    QStringLiteral("default.final_discount.type"),
    QStringLiteral("additional_safe_time_for_reservation_in_minutes_after"),
    QStringLiteral("additional_safe_time_for_reservation_in_minutes_before"),
};

QCoro::Task<Companies> CompaniesRepository::get(QueryParam param)
{
    const QString path = QStringLiteral("/user_companies?page=%1&per_page=%2").arg(param.page).arg(param.perPage) + param.filter
                         + QStringLiteral("&search[company.name,slug]=") + encodeQueryValue(param.search.value_or(QString()))
                         + QStringLiteral("&isort[company.name]=1");
    Headers headers;
    headers.set(QStringLiteral("withoutslug"), QStringLiteral("true"));
    HttpResponse r;
    try {
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        // Only a failure without an answer becomes its message; the caller reads an answer itself.
        if (!f.isSocketError() && !f.hasResponse() && !f.message().isEmpty())
            throw FailureMessage(f.message());
        throw;
    }
    co_return Companies::fromJson(r.body.toObject());
}

QCoro::Task<Companies> CompaniesRepository::loadmore(QString url)
{
    Headers headers;
    headers.set(QStringLiteral("withoutslug"), QStringLiteral("true"));
    HttpResponse r;
    try {
        r = co_await m_dio.get(url, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return Companies::fromJson(r.body.toObject());
}

QCoro::Task<QList<CompaniesSettingItem>> CompaniesRepository::getCompanySetting()
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(QStringLiteral("/company_settings?&is_skip_pagination=true"));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // The list comes as an array, or as a page whose results hold it.
    const QJsonArray items = r.body.isArray() ? r.body.toArray()
                                              : r.body.toObject().value(QStringLiteral("results")).toArray();
    for (const auto &v : items)
        m_settings.append(CompaniesSettingItem::fromJson(v.toObject()));
    QList<CompaniesSettingItem> copy = m_settings; // returning the member itself would move it out
    co_return copy;
}

QCoro::Task<> CompaniesRepository::isAutoReferenceNumber()
{
    const QJsonObject body{{QStringLiteral("is_auto"), false}, {QStringLiteral("reason"), QStringLiteral("Updated from Mobile Apps")}};
    try {
        co_await m_dio.patch(QStringLiteral("/reference_numbers/sales_invoices?"), QJsonValue(body));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
}

QCoro::Task<> CompaniesRepository::switchAutoNumberingOff()
{
    CompaniesRepository repository;
    co_await repository.isAutoReferenceNumber();
}

QCoro::Task<QJsonObject> CompaniesRepository::syncCompanySettings(bool isSync)
{
    Preferences *prefs = Preferences::instance();
    QJsonObject last;
    for (const QString &key : syncedSettingKeys) {
        const QVariantMap extra{{QStringLiteral("isSync"), isSync}, {QStringLiteral("isSyncLatest"), false}};
        const HttpResponse r =
            co_await m_dio.get(QStringLiteral("/company_settings?key=") + encodeQueryValue(key), {}, extra);
        // Only a well-formed list is an answer: anything else must not reset the settings that an
        // empty list turns off.
        if (const std::optional<QString> fault = listPageFault(r.body))
            throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("The answer holds no list: ") + *fault, r.request);
        last = r.body.toObject();
        const QJsonArray results = last.value(QStringLiteral("results")).toArray();
        if (results.isEmpty()) {
            if (key == u"pos.is_allow_receivable")
                prefs->setBool(key, false);
            else if (key == u"pos.is_use_cash_management")
                prefs->setBool(QStringLiteral("setOpeningAndClosingBalance"), false);
            continue;
        }
        const QJsonObject setting = results.first().toObject();
        const QString type = setting.value(QStringLiteral("type")).toString();
        const QString settingKey = setting.value(QStringLiteral("key")).toString();
        const QJsonValue value = setting.value(QStringLiteral("value"));
        if (type == u"boolean") {
            if (!value.isBool() && !value.isNull() && !value.isUndefined())
                throw SettingTypeError("setting " + settingKey.toStdString() + " is not a truth value");
            prefs->setBool(settingKey == u"pos.is_use_cash_management" ? QStringLiteral("setOpeningAndClosingBalance")
                                                                       : settingKey,
                           value.toBool(false));
        } else if (type == u"string") {
            if (!value.isString())
                throw SettingTypeError("setting " + settingKey.toStdString() + " is not a text");
            prefs->setString(settingKey, value.toString());
        } else if (type == u"integer") {
            if (!value.isDouble() || value.toDouble() != double(qint64(value.toDouble())))
                throw SettingTypeError("setting " + settingKey.toStdString() + " is not an integer");
            prefs->setInt(settingKey, qint64(value.toDouble()));
        }
    }
    co_return last;
}
