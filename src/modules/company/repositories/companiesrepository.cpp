/*
 * Sends the requests about companies, their settings, store profiles, currency and pictures, and
 * turns the answers into records. Many go through m_dio with failures translated by
 * rethrowRepositoryFailure; get, create, updateCompanySetting and syncCompanySettings let an
 * HttpFailure reach the caller, and sendCompanySetting returns a failure as text. The picture
 * calls build their request with sessionRequest and bypass m_dio. getCompanyData and
 * syncCompanySettings also write what they read to the preferences.
 */
#include "modules/company/repositories/companiesrepository.h"

#include "core/config.h"
#include "core/http/attachmentform.h"
#include "core/gfunction/gfunction.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"

#include <QJsonArray>

// The order matters at its end: syncCompanySettings asks for the keys one after another and
// returns the answer for the last. The key also names the preference that is written, except for
// "pos.is_use_cash_management", which is kept as "setOpeningAndClosingBalance".
const QStringList CompaniesRepository::syncedSettingKeys = {
    QStringLiteral("inventory.is_allow_negative_stock"),
    QStringLiteral("pos.is_allow_receivable"),
    QStringLiteral("pos.is_use_cash_management"),
    QStringLiteral("default.final_discount.type"),
    QStringLiteral("additional_safe_time_for_reservation_in_minutes_after"),
    QStringLiteral("additional_safe_time_for_reservation_in_minutes_before"),
};

const QString CompaniesRepository::uploadFailedText = QStringLiteral("Upload failed, photo size is too large");
const QString CompaniesRepository::deleteFailedText = QStringLiteral("Delete Image Failed");
const QString CompaniesRepository::unclearAnswerText = QStringLiteral("An error occurred. Please try again later");

namespace {


// The picture calls go out on a plain client, so they carry the session themselves; without a
// session or a company nothing is sent.
HttpRequest sessionRequest(const QString &method, const QString &path)
{
    Preferences *prefs = Preferences::instance();
    const std::optional<QString> token = prefs->optString(QStringLiteral("access_token"));
    const std::optional<Company> company = Company::stored();
    // Thrown inside the try of uploadImage and deleteImage, so a missing session ends in the same
    // notice as a failed request.
    if (!token || !company)
        throw FailureMessage(QStringLiteral("No session or company is stored"));
    HttpRequest request;
    request.method = method;
    request.baseUrl = Config::value(QStringLiteral("API")).value_or(QString());
    request.path = path;
    request.headers = Headers{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token},
                              {QStringLiteral("slug"), company->slug}};
    return request;
}

// The text of a refused setting update: the server's message, else the failure's own (a dropped
// connection has none worth showing), else a text by whether the device is online.
QCoro::Task<QString> refusalText(std::exception_ptr failure)
{
    // An empty message is what leads to the connectivity check below. A socket error leaves it
    // empty, so a connection dropped while the device is online ends as unclearAnswerText, and one
    // while it is offline as the "no_connection" text.
    QString message;
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure &f) {
        if (f.hasResponse())
            message = FetchError::fromJson(f.response()->body.toObject()).error.message;
        else if (!f.isSocketError())
            message = f.message();
    } catch (...) {
        message = failureText(failure);
    }
    if (message.isEmpty()) {
        const bool online = co_await GFunction::checkConnectivity();
        message = online ? CompaniesRepository::unclearAnswerText : Lang::t(QStringLiteral("no_connection"));
    }
    co_return message;
}
} // namespace

QCoro::Task<Companies> CompaniesRepository::get(QueryParam param)
{
    // The filter is added after the arg calls, so a percent sign in it cannot be taken for a
    // placeholder; it has to bring its own leading "&". Page 2 with 10 per page, no filter and the
    // search "kopi" gives
    // "?page=2&per_page=10&search[company.name,slug]=kopi&isort[company.name]=1". Without a search
    // the parameter is still sent, with no value.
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
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    co_return Companies::fromJson(r.body.toObject());
}

QCoro::Task<Companies> CompaniesRepository::loadmore(QString url)
{
    // The url is sent as it is given, so it must already carry the page, filter and search. Unlike
    // in get, every HttpFailure of the request goes through rethrowRepositoryFailure.
    Headers headers;
    headers.set(QStringLiteral("withoutslug"), QStringLiteral("true"));
    HttpResponse r;
    try {
        r = co_await m_dio.get(url, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    co_return Companies::fromJson(r.body.toObject());
}

QCoro::Task<> CompaniesRepository::getCompanyData(QString id)
{
    HttpResponse r;
    try {
        const QString path = QStringLiteral("/user_companies/") + pathSegment(id);
        const Headers headers = RequestHeaders::general();
        r = co_await m_dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // Reached only after a successful answer, so a failed read leaves the stored company
    // untouched.
    const Company company = Company::fromJson(r.body.toObject());
    Preferences::instance()->setString(QStringLiteral("company"), Json::compact(company.toJson()));
}

QCoro::Task<QJsonValue> CompaniesRepository::create(QJsonObject body)
{
    Headers headers;
    headers.set(QStringLiteral("withoutslug"), QStringLiteral("true"));
    const QString path = QStringLiteral("/company_registrations");
    const QJsonValue payload(body);
    const HttpResponse r = co_await m_dio.post(path, payload, headers);
    co_return r.body;
}

QCoro::Task<QList<CompaniesSettingItem>> CompaniesRepository::getCompanySetting()
{
    HttpResponse r;
    try {
        r = co_await m_dio.get(QStringLiteral("/company_settings?&is_skip_pagination=true"));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // The list comes as an array, or as a page whose results hold it; anything else is no answer,
    // not an empty list of settings.
    if (r.body.isArray()) {
        // All entries of an array are checked before the first is appended, so one bad entry
        // leaves m_settings as it was.
        for (const QJsonValue &v : r.body.toArray()) {
            if (!v.isObject())
                throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("a setting is not a record"), r.request);
        }
    } else if (const std::optional<QString> fault = listPageFault(r.body)) {
        throw HttpFailure(HttpFailure::Kind::Other, *fault, r.request);
    }
    const QJsonArray items = r.body.isArray() ? r.body.toArray()
                                              : r.body.toObject().value(QStringLiteral("results")).toArray();
    for (const auto &v : items)
        m_settings.append(CompaniesSettingItem::fromJson(v.toObject()));
    QList<CompaniesSettingItem> copy = m_settings; // returning the member itself would move it out
    co_return copy;
}

QCoro::Task<std::optional<QJsonObject>> CompaniesRepository::getCompanySettingByKey(QString key)
{
    HttpResponse r;
    try {
        const QString path = QStringLiteral("/company_settings?key=") + encodeQueryValue(key);
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page says nothing of the setting: read leniently it would be "not set".
    refuseUnlessListPage(r);
    const QJsonArray results = r.body.toObject().value(QStringLiteral("results")).toArray();
    // Three outcomes stay apart: a request or page failure throws, an empty list gives nullopt,
    // and otherwise the first record is returned.
    std::optional<QJsonObject> first;
    if (!results.isEmpty())
        first = results.first().toObject();
    co_return first;
}

QCoro::Task<CompaniesRepository::SettingUpdate> CompaniesRepository::sendCompanySetting(QString key, CompaniesSettingItem item)
{
    // A failed request does not leave as an exception: the caller gets either answer or failure
    // filled, and answer is the one to test.
    SettingUpdate outcome;
    // Held until after the try because refusalText must be awaited, and C++ does not allow
    // co_await inside a catch block.
    std::exception_ptr failure;
    try {
        const QString path = QStringLiteral("/company_settings/") + pathSegment(key);
        const QJsonValue body(item.toJson());
        const Headers headers = RequestHeaders::general();
        const HttpResponse r = co_await m_dio.patch(path, body, headers);
        // Only the setting sent, back with its value, counts as saved: another key's answer is no
        // word on this one, and must never land in the preferences.
        const QJsonObject answer = r.body.toObject();
        // The value may be null but its key must be there. For "pos.is_allow_receivable", an
        // answer with that key and no "value" throws here, is caught just below and comes back as
        // a failure with unclearAnswerText.
        if (!r.body.isObject() || answer.value(QStringLiteral("key")).toString() != key
            || !answer.contains(QStringLiteral("value")))
            throw FailureMessage(unclearAnswerText);
        outcome.answer = answer;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        outcome.failure = co_await refusalText(failure);
        qCWarning(lcApp).noquote() << "company setting" << key << "refused:" << failureText(failure);
    }
    co_return outcome;
}

QCoro::Task<std::optional<QJsonObject>> CompaniesRepository::updateCompany(QString key, CompaniesSettingItem item)
{
    const SettingUpdate outcome = co_await sendCompanySetting(key, item);
    // The user is told here, so a caller only has to test for nullopt. Nothing is written to the
    // preferences on either outcome.
    if (!outcome.answer)
        Notifier::instance()->warning(outcome.failure);
    co_return outcome.answer;
}

QCoro::Task<QJsonValue> CompaniesRepository::updateCompanySetting(CompaniesSettingItem item, Headers headers)
{
    // Uses PUT with the caller's headers, where sendCompanySetting uses PATCH with the general
    // ones. The answer is handed back unchecked and failures are not turned into text.
    const QString path = QStringLiteral("/company_settings/") + pathSegment(item.key);
    const QJsonValue body(item.toJson());
    const HttpResponse r = co_await m_dio.put(path, body, headers);
    co_return r.body;
}

QCoro::Task<Profile> CompaniesRepository::getCompanyStore(QString id)
{
    HttpResponse r;
    try {
        const QString path = QStringLiteral("/store_profiles/") + pathSegment(id);
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return Profile::fromJson(r.body.toObject());
}

QCoro::Task<QJsonValue> CompaniesRepository::saveDomainSlugAlias(QString alias, QString id)
{
    const QJsonValue body(QJsonObject{{QStringLiteral("slug_alias"), alias}});
    HttpResponse r;
    try {
        const QString path = QStringLiteral("/store_profiles/") + pathSegment(id);
        r = co_await m_dio.patch(path, body);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    co_return r.body;
}

QCoro::Task<QJsonValue> CompaniesRepository::uploadImage(QString filePath)
{
    HttpResponse r;
    // One handler covers a missing session, filling the form and the request itself. The user sees
    // the same fixed text for each, while the rethrow keeps the original exception type for the
    // caller.
    std::exception_ptr failure;
    try {
        HttpRequest request = sessionRequest(QStringLiteral("POST"), QStringLiteral("/attachments"));
        AttachmentForm::fill(request, filePath);
        r = co_await sendPlain(std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Notifier::instance()->info(uploadFailedText);
        std::rethrow_exception(failure);
    }
    co_return r.body;
}

QCoro::Task<QJsonValue> CompaniesRepository::deleteImage()
{
    HttpResponse r;
    std::exception_ptr failure;
    try {
        // No DELETE goes out: the picture is held as a company setting, so removing it is a PATCH
        // of "image_url". A failure is shown and rethrown as in uploadImage.
        HttpRequest request = sessionRequest(QStringLiteral("PATCH"), QStringLiteral("/company_settings/image_url"));
        request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
        // No interceptor stamps this one: it gives its own reason.
        request.body = QJsonObject{{QStringLiteral("reason"), QStringLiteral("hapus image profil")},
                                   {QStringLiteral("key"), QStringLiteral("image_url")},
                                   {QStringLiteral("value"), QString()}};
        r = co_await sendPlain(std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Notifier::instance()->info(deleteFailedText);
        std::rethrow_exception(failure);
    }
    co_return r.body;
}

QCoro::Task<Currency> CompaniesRepository::getCurrency(QString id)
{
    HttpResponse r;
    try {
        const QString path = QStringLiteral("/currencies/") + pathSegment(id);
        r = co_await m_dio.get(path);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    const Currency currency = Currency::fromJson(r.body.toObject());
    m_currency = currency;
    co_return currency;
}

QCoro::Task<> CompaniesRepository::isAutoReferenceNumber()
{
    // Despite the method's name nothing is asked: sending is_auto false switches the automatic
    // numbering of sales invoices off.
    const QJsonObject body{{QStringLiteral("is_auto"), false}, {QStringLiteral("reason"), QStringLiteral("Updated from Mobile Apps")}};
    try {
        co_await m_dio.patch(QStringLiteral("/reference_numbers/sales_invoices?"), QJsonValue(body));
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
}

QCoro::Task<> CompaniesRepository::switchAutoNumberingOff()
{
    // The repository must be a local of this coroutine and the call awaited: the frame keeps it
    // alive until the request ends, while handing back the inner task would leave that task with a
    // destroyed object.
    CompaniesRepository repository;
    co_await repository.isAutoReferenceNumber();
}

QCoro::Task<QJsonObject> CompaniesRepository::syncCompanySettings(bool isSync)
{
    Preferences *prefs = Preferences::instance();
    QJsonObject last;
    // The keys are read one at a time and each is written at once. If the third fails, the first
    // two have already been handled and the last three keep their earlier preferences.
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
        // An empty list means the setting is not set. Only these two preferences are then turned
        // off; the other four keep what they hold.
        if (results.isEmpty()) {
            if (key == u"pos.is_allow_receivable")
                prefs->setBool(key, false);
            else if (key == u"pos.is_use_cash_management")
                prefs->setBool(QStringLiteral("setOpeningAndClosingBalance"), false);
            continue;
        }
        const QJsonObject setting = results.first().toObject();
        const QString type = setting.value(QStringLiteral("type")).toString();
        const QJsonValue value = setting.value(QStringLiteral("value"));
        // The preference written is the one asked for: an answer about another key could name any.
        if (setting.value(QStringLiteral("key")) != QJsonValue(key))
            throw HttpFailure(HttpFailure::Kind::Other, QStringLiteral("The answer is about another setting than ") + key,
                              r.request, r);
        // Null or a missing value counts as false, while a number or a text such as "true" throws.
        // A type other than the three handled here writes nothing and the loop goes on.
        if (type == u"boolean") {
            if (!value.isBool() && !value.isNull() && !value.isUndefined())
                throw SettingTypeError("setting " + key.toStdString() + " is not a truth value");
            prefs->setBool(key == u"pos.is_use_cash_management" ? QStringLiteral("setOpeningAndClosingBalance") : key,
                           value.toBool(false));
        } else if (type == u"string") {
            // Unlike a boolean, a text has no default: a null or missing value throws as well.
            if (!value.isString())
                throw SettingTypeError("setting " + key.toStdString() + " is not a text");
            prefs->setString(key, value.toString());
        } else if (type == u"integer") {
            // JSON numbers are read as doubles, so a whole number is recognised by surviving the
            // cast: 30 is stored as 30, 30.5 is cut to 30, differs and throws, and the text "30"
            // fails isDouble.
            if (!value.isDouble() || value.toDouble() != double(qint64(value.toDouble())))
                throw SettingTypeError("setting " + key.toStdString() + " is not an integer");
            prefs->setInt(key, qint64(value.toDouble()));
        }
    }
    co_return last;
}
