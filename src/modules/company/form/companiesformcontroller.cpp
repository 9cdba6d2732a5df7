/*
 * Keeps the form in m_body, the JSON sent to the server, next to the texts that the screen shows.
 * initialValue fills both, the select methods change both, and handleSubmit adds the company name
 * and sends the body. A "user" object in m_body decides between sign-up, which runs through
 * UserController, and plain creation, which goes on through getBack and openCompany. handleSubmit
 * and getBack hold a QPointer to the controller and check it after their waits, since the form can
 * be closed meanwhile.
 */
#include "modules/company/form/companiesformcontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/account/controllers/usercontroller.h"
#include "modules/account/sessionsteps.h"
#include "modules/company/controllers/companiescontroller.h"
#include "modules/company/controllers/companychoice.h"
#include "modules/company/dashboardcalls.h"
#include "platform/platform.h"
#include "platform/pushservice.h"
#include "records/user/register.h"
#include "sync/wipeguard.h"
#include "ui/helpers/snackbarcenter.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/wipequestion.h"

#include <QLocale>
#include <QPointer>

namespace {
// Given to Navigator::close when the form ends with a company on the server; the list that opened
// the form then reads its first page again.
const QString kCreated = QStringLiteral("created");

QJsonObject obj(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toObject();
}

// Works on a copy, because QJsonObject has value semantics: the result must be inserted back into
// its parent, or the change is lost.
QJsonObject withKey(QJsonObject o, const char *key, const QJsonValue &value)
{
    o.insert(QLatin1String(key), value);
    return o;
}

// The period the company's books start in: this month and year, in the Indonesian locale.
QJsonObject period(bool asNumbers)
{
    // The pattern "M" gives the month without a leading zero, so in March the text form holds
    // start "3" and the number form start 3. The create body sends the texts, the sign-up body the
    // numbers.
    const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    const QDateTime now = Clock::instance()->now();
    const QString month = indonesian.toString(now.date(), QStringLiteral("M"));
    const QString year = indonesian.toString(now.date(), QStringLiteral("yyyy"));
    if (asNumbers)
        return {{"start", month.toInt()}, {"end", 12}, {"year", year.toInt()}};
    return {{"start", month}, {"end", 12}, {"year", year}};
}

const QJsonObject kDateFormat{{"time_zone", "Asia/Jakarta"}, {"short", "m/d/Y"}, {"medium", "j-M-Y"}, {"long", "j F Y"}};

QCoro::Task<> openOutlets()
{
    const QVariant notFromSettings(false);
    co_await Navigator::instance().push(QStringLiteral("/outlets"), notFromSettings);
}

QCoro::Task<> signOutTask()
{
    co_await CompanyChoice::signOutSession();
}

QVariantMap buildTriggers()
{
    // Two different build values: "version_code" comes from the running platform, "build_number"
    // is fixed at compile time. openCompany sends the latter again as a tag.
    const Platform *platform = Platform::instance();
    return {{QStringLiteral("version"), platform->appVersion()},
            {QStringLiteral("version_code"), platform->buildNumber()},
            {QStringLiteral("build_number"), QStringLiteral(POS_INTERNAL_BUILD_CODE)}};
}
} // namespace

CompaniesFormController::CompaniesFormController(QObject *parent)
    : FormController(parent)
{
    // The controllers and outlet steps that submitting relies on are set up before the first body
    // is built. initialValue runs without a value here, so m_body is still empty and the form
    // starts on the create road; a sign-up needs a second call with its user record.
    UserController::to();
    DashboardCalls::prepare();
    CompaniesController::to();
    SessionSteps::prepareOutlets();
    initialValue();
}

bool CompaniesFormController::isSignup() const
{
    // Read from m_body and not from a flag: the sign-up branch of initialValue copies "user" into
    // the new body, so the mode survives a rebuild.
    return m_body.value(QStringLiteral("user")).isObject();
}

void CompaniesFormController::initialValue(const QVariant &value)
{
    // A null or invalid value keeps the current body, so a call without argument rebuilds it in
    // the mode the form is already in.
    if (value.isValid() && !value.isNull())
        m_body = QJsonObject::fromVariantMap(value.toMap());
    m_countryText = QStringLiteral("Indonesia");
    m_currencyText = QStringLiteral("IDR");
    m_languageText = QStringLiteral("Bahasa Indonesia");
    const QJsonObject numberFormat{{"thousand_separator", "."}, {"decimal_separator", ","}};
    if (!isSignup()) {
        const QJsonObject user = Json::parseObject(Preferences::instance()->getString(QStringLiteral("user")).toUtf8());
        m_body = QJsonObject{
            {"company", QJsonObject{{"name", ""}, {"country_name", "Indonesia"}, {"country_code", "+62"},
                                    {"email", Json::text(user, QStringLiteral("email"))}}},
            {"setup", QJsonObject{{"is_use_default_coa", true}, {"business_type", ""}, {"currency_code", "IDR"},
                                  {"language_code", "id"}, {"tax_code", "id"}, {"period", period(false)}}},
            {"number_format", withKey(numberFormat, "round_digit", 2)},
            {"date_format", kDateFormat}};
    } else {
        // The user record is taken out before m_body is replaced, as the new body is built from
        // it. The two bodies differ in shape: here the period holds numbers and the rounding key
        // is "roundDigit" instead of "round_digit", so they cannot simply be merged.
        const QJsonObject user = obj(m_body, "user");
        m_body = QJsonObject{
            {"user", user},
            {"company", QJsonObject{{"name", ""}, {"country_name", "Indonesia"}, {"country_code", "+62"},
                                    {"email", user.value(QStringLiteral("email"))}}},
            {"setup", QJsonObject{{"is_use_default_coa", true}, {"business_type", m_businessTypeId},
                                  {"currency_code", "IDR"}, {"language_code", "id"}, {"tax_code", "id"},
                                  {"period", period(true)}}},
            {"number_format", withKey(numberFormat, "roundDigit", 2)},
            {"date_format", kDateFormat}};
    }
    // All properties share this one signal, so a single emission makes QML read each of them
    // again, the derived invalidFields included.
    emit changed();
}

void CompaniesFormController::setCompanyName(const QString &name)
{
    if (name == m_companyName)
        return;
    m_companyName = name;
    emit changed();
}

void CompaniesFormController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit changed();
}

void CompaniesFormController::setVisibleCountry(bool open)
{
    if (open == m_countrySectionOpen)
        return;
    m_countrySectionOpen = open;
    emit changed();
}

void CompaniesFormController::selectBusinessType(const QVariantMap &business)
{
    const QJsonObject b = QJsonObject::fromVariantMap(business);
    // The id is taken from the nested "type" object while the shown text is the record's own name:
    // {"name": "Cafe", "type": {"id": 4}} puts 4 in the body and "Cafe" on the screen.
    m_businessTypeId = Json::integer(obj(b, "type"), QStringLiteral("id"));
    m_businessTypeText = Json::text(b, QStringLiteral("name"));
    m_body.insert(QStringLiteral("setup"), withKey(obj(m_body, "setup"), "business_type", m_businessTypeId));
    panelController()->close();
    emit changed();
}

void CompaniesFormController::selectCountry(const QVariantMap &country)
{
    const QJsonObject c = QJsonObject::fromVariantMap(country);
    const QString currency = Json::text(c, QStringLiteral("currency"));
    // The currency decides the language: "IDR" gives "id" and "Bahasa Indonesia", anything else
    // "en" and "English". A country with "USD" thus sets currency_code "USD" and language_code
    // "en", along with its own separators.
    const bool rupiah = currency == u"IDR";
    QJsonObject company = obj(m_body, "company");
    company.insert(QStringLiteral("country_name"), Json::text(c, QStringLiteral("name")));
    company.insert(QStringLiteral("country_code"), Json::text(c, QStringLiteral("code")));
    QJsonObject setup = obj(m_body, "setup");
    setup.insert(QStringLiteral("currency_code"), currency);
    setup.insert(QStringLiteral("language_code"), rupiah ? QStringLiteral("id") : QStringLiteral("en"));
    QJsonObject numbers = obj(m_body, "number_format");
    numbers.insert(QStringLiteral("thousand_separator"), Json::text(c, QStringLiteral("thousand_separator")));
    numbers.insert(QStringLiteral("decimal_separator"), Json::text(c, QStringLiteral("decimal_separator")));
    m_body.insert(QStringLiteral("company"), company);
    m_body.insert(QStringLiteral("setup"), setup);
    m_body.insert(QStringLiteral("number_format"), numbers);
    m_countryText = Json::text(c, QStringLiteral("name"));
    m_currencyText = currency;
    m_languageText = rupiah ? QStringLiteral("Bahasa Indonesia") : QStringLiteral("English");
    panelController()->close();
    emit changed();
}

void CompaniesFormController::selectCurrency(const QVariantMap &currency)
{
    const QString code = currency.value(QStringLiteral("code")).toString();
    // Only the currency changes; the language and the separators stay as the country set them.
    // Choosing a country later overwrites this choice.
    m_body.insert(QStringLiteral("setup"), withKey(obj(m_body, "setup"), "currency_code", code));
    m_currencyText = code;
    panelController()->close();
    emit changed();
}

void CompaniesFormController::selectLanguage(const QVariantMap &language)
{
    const QString code = language.value(QStringLiteral("language")).toString();
    // This fills the body only: the app's own language is switched in handleSubmit, and there only
    // on the sign-up road.
    m_body.insert(QStringLiteral("setup"), withKey(obj(m_body, "setup"), "language_code", code));
    m_languageText = language.value(QStringLiteral("name")).toString();
    panelController()->close();
    emit changed();
}

QStringList CompaniesFormController::invalidFields() const
{
    QStringList out;
    // The shown texts are checked, not the body. On a new form this gives "company_name" and
    // "business_type", since the other three have start values; a name made of blanks counts as
    // empty too.
    const QList<std::pair<QString, QString>> fields = {{QStringLiteral("company_name"), m_companyName},
                                                       {QStringLiteral("business_type"), m_businessTypeText},
                                                       {QStringLiteral("country"), m_countryText},
                                                       {QStringLiteral("currency"), m_currencyText},
                                                       {QStringLiteral("language"), m_languageText}};
    for (const auto &[name, value] : fields) {
        if (value.trimmed().isEmpty())
            out << name;
    }
    return out;
}

void CompaniesFormController::submit()
{
    runDetached(handleSubmit(), QStringLiteral("create company"));
}

void CompaniesFormController::signOut()
{
    runDetached(signOutTask(), QStringLiteral("sign-out"));
}

QCoro::Task<> CompaniesFormController::handleSubmit()
{
    // A second tap while a request runs ends here, so one form does not send the same company
    // twice.
    if (isLoading())
        co_return;
    if (!invalidFields().isEmpty()) {
        m_validateOnChange = true;
        emit changed();
        co_return;
    }
    // Taken before the first wait, because closing the form may destroy this object while the
    // coroutine goes on.
    QPointer<CompaniesFormController> self(this);
    setIsLoading(true);
    m_body.insert(QStringLiteral("company"), withKey(obj(m_body, "company"), "name", m_companyName.trimmed()));
    emit changed();

    if (isSignup()) {
        QJsonObject company = obj(m_body, "company");
        company.insert(QStringLiteral("email"), obj(m_body, "user").value(QStringLiteral("email")));
        m_body.insert(QStringLiteral("company"), company);
        m_body.insert(QStringLiteral("setup"), withKey(obj(m_body, "setup"), "business_type", m_businessTypeId));
        const Register body = Register::fromJson(m_body);
        const QString language = Json::text(obj(m_body, "setup"), QStringLiteral("language_code"));
        try {
            // Its sign-in opens the new company and wipes by the sign-in's rule, through the guard.
            co_await UserController::to()->registerWithEmail(body);
        } catch (const std::exception &e) {
            // The run goes on after this: the check for a stored token and company below ends it
            // when there is no session.
            qCInfo(lcApp).noquote() << "registration failed:" << e.what();
        }
        if (!self)
            co_return;
        setIsLoading(false);
        Lang::instance()->setLanguage(language);
        Preferences *prefs = Preferences::instance();
        const auto stored = Company::stored();
        if (!prefs->contains(QStringLiteral("access_token")) || !stored)
            co_return;
        setIsLoading(true);
        try {
            co_await negativeStockOn(prefs->getString(QStringLiteral("access_token")), stored->slug);
        } catch (const std::exception &e) {
            // A failed setting is only logged here, whereas in getBack the same failure keeps the
            // company from being opened.
            qCWarning(lcApp).noquote() << "negative stock not switched on:" << e.what();
        }
        if (self)
            setIsLoading(false);
        co_return;
    }

    // Taken while the company being left is stored: what waits goes up under it.
    WipeGuard guard(wipeQuestion());
    QJsonObject answer;
    try {
        DioService dio;
        Headers headers;
        headers.set(QStringLiteral("withoutslug"), QStringLiteral("true"));
        const std::optional<QJsonValue> posted = QJsonValue(m_body);
        const QString path = QStringLiteral("/company_registrations");
        const HttpResponse r = co_await dio.post(path, posted, headers);
        answer = r.body.toObject();
    } catch (const std::exception &e) {
        // The body stays for another try; a refusal's message was shown by the HTTP layer.
        qCInfo(lcApp).noquote() << "company creation failed:" << e.what();
        if (self)
            setIsLoading(false);
        co_return;
    }
    if (!self)
        co_return;
    // The company exists: the store of the one being left goes now, through the guard.
    const bool wiped = co_await guard.wipe();
    if (!self)
        co_return;
    // The company exists but the old store was kept, so the new one is not opened: the form closes
    // with kCreated and the stored company stays as it was.
    if (!wiped) {
        setIsLoading(false);
        Navigator::instance().close(kCreated);
        co_return;
    }
    co_await getBack(answer);
}

QCoro::Task<> CompaniesFormController::getBack(QJsonObject answer)
{
    QPointer<CompaniesFormController> self(this);
    Preferences *prefs = Preferences::instance();
    const QJsonObject created = obj(answer, "company");
    // A failure is carried out of the try so that one place below tidies up: snackbar closed,
    // loading off, form closed.
    std::exception_ptr failure;
    bool serverError = false;
    try {
        if (!prefs->contains(QStringLiteral("access_token")))
            throw std::runtime_error("no access token");
        // The "company" preference is written only further down, so the token and slug are passed
        // by hand. This step comes first: if it throws, the new company is neither stored nor
        // opened.
        co_await negativeStockOn(prefs->getString(QStringLiteral("access_token")), Json::text(created, QStringLiteral("slug")));
        const Companies detail = co_await getDetailCompany(Json::text(created, QStringLiteral("id")));
        if (!self)
            co_return;
        const Company found = detail.results.isEmpty() ? Company() : detail.results.first();
        SnackbarQueue::instance()->info(Lang::t(QStringLiteral("loading_company_data")), 0, false, true);
        // Any field of Company not copied here keeps its default in the stored record, so a field
        // that is needed later must get its own line.
        Company company;
        company.id = found.id;
        company.slug = found.slug;
        company.email = found.email;
        company.mobileNumber = found.mobileNumber;
        company.createdAt = found.createdAt;
        company.updatedAt = found.updatedAt;
        company.company = found.company;
        prefs->setString(QStringLiteral("company"), Json::compact(company.toJson()));
        co_await Clock::instance()->sleep(500);
        // Started before the check of self, so it runs even when the form was closed during the
        // sleep.
        DashboardCalls::checkMigration();
        if (!self)
            co_return;
        try {
            co_await openCompany(company);
        } catch (const ServerError &) {
            // Marks a server error from openCompany alone. One thrown by the steps before it
            // leaves the flag false and is logged, not shown.
            serverError = true;
            throw;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !self)
        co_return;
    // The company exists whatever failed after it: the list that opened the form reads it.
    SnackbarQueue::instance()->closeCurrent();
    if (serverError) {
        try {
            std::rethrow_exception(failure);
        } catch (const ServerError &e) {
            Notifier::instance()->warning(e.error().message);
        }
    } else {
        qCWarning(lcApp).noquote() << "opening the new company failed:" << failureText(failure);
    }
    setIsLoading(false);
    Navigator::instance().close(kCreated);
}

QCoro::Task<> CompaniesFormController::openCompany(Company company)
{
    Preferences *prefs = Preferences::instance();
    const Outlets outlets = co_await CompaniesController::to().getLengthOutlet(company.email);
    // Two or more outlets lead to the outlet list, a single one goes straight to home, and none is
    // an error that getBack logs. With a count of 3 the list opens and no outlet is stored in this
    // method.
    if (outlets.count >= 2) {
        SnackbarQueue::instance()->closeCurrent();
        SessionSteps::keepOutletMarks();
        runDetached(openOutlets(), QStringLiteral("outlet list"));
        co_return;
    }
    if (outlets.results.isEmpty())
        throw std::runtime_error("the new company has no outlet");
    const Outlet first = outlets.results.first();
    if (!PlatformType::isDesktop()) {
        const QJsonObject user = Json::parseObject(prefs->getString(QStringLiteral("user")).toUtf8());
        PushService *push = PushService::instance();
        push->addTriggers(buildTriggers());
        push->sendTags({{QStringLiteral("build_number"), QStringLiteral(POS_INTERNAL_BUILD_CODE)},
                        {QStringLiteral("email"), Json::text(user, QStringLiteral("email"))},
                        {QStringLiteral("slug"), company.slug}});
    }
    SessionSteps::applyOutletSettings(first);
    prefs->setString(QStringLiteral("outlet"), Json::compact(first.toJson()));
    SnackbarQueue::instance()->closeCurrent();
    Navigator::instance().clearAndPush(QStringLiteral("/home"), true);
}

QCoro::Task<Companies> CompaniesFormController::getDetailCompany(QString id)
{
    DioService dio;
    Headers headers;
    headers.set(QStringLiteral("withoutslug"), QStringLiteral("true"));
    // The lookup goes through the list with a filter on the id, so the answer is a page and
    // getBack takes its first row. The id is encoded because it becomes part of the query.
    const QString path = QStringLiteral("/user_companies?company[id]=") + encodeQueryValue(id);
    HttpResponse r;
    try {
        r = co_await dio.get(path, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
    // A body that is no page must not read as an empty list.
    refuseUnlessListPage(r, PageCountKey::TotalPage);
    co_return Companies::fromJson(r.body.toObject());
}

QCoro::Task<> CompaniesFormController::negativeStockOn(QString accessToken, QString slug)
{
    CompaniesSettingItem item;
    item.key = QStringLiteral("inventory.is_allow_negative_stock");
    item.type = QStringLiteral("boolean");
    item.value = true;
    DioService dio;
    Headers headers;
    headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + accessToken);
    headers.set(QStringLiteral("slug"), slug);
    headers.set(QStringLiteral("withoutglobal"), QStringLiteral("true"));
    const std::optional<QJsonValue> body = QJsonValue(item.toJson());
    // The key stands in both the path and the record; taking both from item keeps them equal.
    const QString path = QStringLiteral("/company_settings/") + pathSegment(item.key);
    try {
        co_await dio.put(path, body, headers);
    } catch (const HttpFailure &f) {
        rethrowRepositoryFailure(f);
    }
}
