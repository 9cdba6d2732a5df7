/*
 * Runs the account side of the client: choosing a server environment, signing in, signing up,
 * resetting a password, and reading or saving the user's profile. Every sign-in path meets in
 * loginWithEmail, which hands over to loginToCompanyData to settle company, role and outlet before
 * the home page opens; registration joins the same path through goToDashboard. Session state is
 * kept in Preferences, while the form fields and busy flags live in the controller and are
 * announced through signals. The coroutines hold a QPointer to the controller, because it may be
 * destroyed while a request is waiting. Plain void methods start those coroutines detached for
 * callers that cannot await.
 */
#include "modules/account/controllers/usercontroller.h"

#include "core/clock.h"
#include "core/config.h"
#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/http/dioservice.h"
#include "core/json.h"
#include "core/jsonlist.h"
#include "core/lang.h"
#include "core/logging.h"
#include "core/models/company.h"
#include "core/notifier.h"
#include "core/preferences.h"
#include "modules/account/repositories/userrepository.h"
#include "modules/account/sessionsteps.h"
#include "modules/notifications/controllers/notificationcontroller.h"
#include "modules/notifications/repositories/notificationrepository.h"
#include "records/settings/transactionsetting.h"
#include "store/dbprovider.h"
#include "ui/helpers/phonenumbers.h"
#include "sync/connectivitycontroller.h"
#include "sync/wipeguard.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/wipequestion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <stdexcept>

namespace {
const QString kSignin = QStringLiteral("/signin");
const QString kHome = QStringLiteral("/home");
const QString kCompanies = QStringLiteral("/companies");
const QString kOutlets = QStringLiteral("/outlets");
const QString kCreateCompany = QStringLiteral("/create-form-view");
const QString kCompanyVersion = QStringLiteral("&company[version]=2");

QString setting(const QString &section, const QString &key)
{
    return InstallSettings::instance().value(section, key);
}

// Keeps a missing key apart from one stored as empty text, so restoreText can bring back exactly
// the earlier state.
std::optional<QString> storedText(const QString &key)
{
    Preferences *prefs = Preferences::instance();
    if (!prefs->contains(key))
        return std::nullopt;
    return prefs->getString(key);
}

// Undoes a write made after storedText: a key that did not exist before is removed rather than
// left behind as an empty string.
void restoreText(const QString &key, const std::optional<QString> &value)
{
    if (value)
        Preferences::instance()->setString(key, *value);
    else
        Preferences::instance()->remove(key);
}

// The request layer warns of a refusal (400), a refused session (401) and a request sent while
// offline by itself; a screen adds nothing to those.
bool warnedByRequestLayer(std::exception_ptr error)
{
    // An exception_ptr has no readable type of its own, so it is rethrown here and sorted by the
    // catch clauses. Anything not recognised ends as false, which makes the caller show a message
    // itself.
    try {
        std::rethrow_exception(error);
    } catch (const ServerError &e) {
        const Error &refusal = e.error();
        if (refusal.code == 401)
            return true;
        // Two kinds of 400 are left to the screen: a value already used and a clashing slug. So a
        // 400 with "Email already used" gives false here, and a 400 with another text gives true.
        return refusal.code == 400 && !refusal.message.contains(QStringLiteral("already used"))
               && !refusal.message.contains(QStringLiteral("The slug with value"));
    } catch (const HttpFailure &f) {
        return !f.hasResponse() && !ConnectivityController::to()->isConnected();
    } catch (...) {
    }
    return false;
}

// A company whose slug could not travel as a header: the sign-in fails with the general message.
class UnusableSlug : public std::runtime_error
{
public:
    // The text serves for logs only; signInFailure turns this type into defaultFailure for the
    // user.
    UnusableSlug()
        : std::runtime_error("the company's slug holds spaces or control characters")
    {
    }
};
} // namespace

const QString UserController::defaultFailure = QStringLiteral("An error occurred. Please try again later");
const QString UserController::noOutletMessage = QStringLiteral("Anda tidak memiliki data department");
// More than a caption: loginWithEmail compares m_label with it to choose the token sign-in, so the
// label and that choice change together.
const QString UserController::prodTokenLabel = QStringLiteral("PROD Token");

UserController::UserController(QObject *parent)
    : QObject(parent)
    , m_repository(std::make_unique<UserRepository>())
{
}

UserController::~UserController() = default;

UserController *UserController::to()
{
    return Container::instance().findOrPut<UserController>();
}

// Rebuilds environment and label from the stored "env". A missing value means production with no
// label. For "local" the stored address is set first and the environment becomes dev, yet the
// label reads "LOCAL", so handleSubmit does not take its "DEV" branch and the stored address stays
// in use.
void UserController::setLoginType()
{
    Preferences *prefs = Preferences::instance();
    const std::optional<QString> env = prefs->optString(QStringLiteral("env"));
    if (!env) {
        Config::setEnvironment(Environment::prod);
    } else if (*env == u"dev" || *env == u"local") {
        if (*env == u"local")
            Config::setOnPremiseAddress(prefs->getString(QStringLiteral("localUrl")));
        Config::setEnvironment(Environment::dev);
    } else if (*env == u"kora") {
        Config::setEnvironment(Environment::kora);
    } else {
        Config::setEnvironment(Environment::prod);
    }
    m_label = env && *env != u"prod" ? env->toUpper() : QString();
    emit changed();
}

// Replacing the label also leaves the production token sign-in, since loginWithEmail goes by the
// label. E-mail and password are emptied because in token mode the password field holds an access
// token, which must not be sent as a password to another environment.
void UserController::setEnv(const QString &name)
{
    Preferences::instance()->setString(QStringLiteral("env"), name);
    if (name == u"dev")
        Config::setEnvironment(Environment::dev);
    else if (name == u"kora")
        Config::setEnvironment(Environment::kora);
    else
        Config::setEnvironment(Environment::prod);
    m_label = name == u"dev" || name == u"kora" ? name.toUpper() : QString();
    m_tokenMode = false;
    m_email.clear();
    m_password.clear();
    emit changed();
}

// Sets the label that sends loginWithEmail down its token branch. The fields are emptied so that a
// password typed earlier is not taken for a token.
void UserController::chooseProdToken()
{
    m_tokenMode = true;
    m_label = prodTokenLabel;
    m_email.clear();
    m_password.clear();
    emit changed();
}

QString UserController::developerEmail() const
{
    return setting(QStringLiteral("account"), QStringLiteral("DEVELOPER_EMAIL"));
}

QString UserController::developerCode() const
{
    return setting(QStringLiteral("account"), QStringLiteral("DEVELOPER_CODE"));
}

QString UserController::privacyPolicyUrl() const
{
    return setting(QStringLiteral("app"), QStringLiteral("PRIVACY_POLICY_URL"));
}

// Changes the flag alone; the label, and with it the kind of sign-in loginWithEmail performs,
// stays as it was.
void UserController::enableToken(bool on)
{
    m_tokenMode = on;
    emit changed();
}

void UserController::visibilityPassword()
{
    m_passwordHidden = !m_passwordHidden;
    emit changed();
}

void UserController::changeEmail(const QString &text)
{
    m_email = text;
    emit changed();
}

void UserController::changePassword(const QString &text)
{
    m_password = text;
    emit changed();
}

void UserController::changeLocalUrl(const QString &text)
{
    m_localUrl = text;
    emit changed();
}

void UserController::changeEmailOnPremise(const QString &text)
{
    m_emailOnPremise = text;
    emit changed();
}

void UserController::changePasswordOnPremise(const QString &text)
{
    m_passwordOnPremise = text;
    emit changed();
}

void UserController::changeUrlOnPremise(const QString &text)
{
    m_urlOnPremise = text;
    emit changed();
}

void UserController::changePhoneNumber(const QString &number)
{
    m_phoneNumber = number;
    emit changed();
}

void UserController::setSignupEmail(const QString &email)
{
    m_signupEmail = email;
    emit changed();
}

void UserController::setValidateOnInput(bool on)
{
    m_validateOnInput = on;
    emit changed();
}

// Holds what is typed in the field. The address that step2Person puts into the sign-up is
// m_signupEmail, set through setSignupEmail.
void UserController::setSignupEmailField(const QString &text)
{
    m_signupEmailField = text;
    emit changed();
}

void UserController::setFullName(const QString &text)
{
    m_fullName = text;
    emit changed();
}

// Holds the text as displayed in the field; step2Person sends the number given to
// changePhoneNumber instead.
void UserController::setPhoneText(const QString &text)
{
    m_phoneFieldText = text;
    emit changed();
}

void UserController::setSignupPassword(const QString &text)
{
    m_signupPassword = text;
    emit changed();
}

// The flag is also the lock that handleSubmit and handleSubmitOnPremise test, so a path that left
// it set would block later sign-ins.
void UserController::setSigningIn(bool on)
{
    m_signingIn = on;
    emit changed();
}

// A second press while a sign-in runs returns at once. Under the "DEV" label the typed address is
// stored and put into Config before the request goes out, so that the request meets the chosen
// server.
QCoro::Task<> UserController::handleSubmit()
{
    if (m_signingIn)
        co_return;
    if (m_label == u"DEV") {
        // Push set-up runs detached so that the sign-in does not wait for it.
        if (!PlatformType::isDesktop())
            runDetached(NotificationController::setUpPush(), QStringLiteral("push set-up"));
        Preferences::instance()->setString(QStringLiteral("localUrl"), m_localUrl);
        Config::setOnPremiseAddress(m_localUrl);
        Config::setEnvironment(Environment::dev);
    }
    // Built before the call: a braced value inside a co_await's arguments is unsafe with GCC 12.
    const LoginInput input{m_email, m_password};
    // The credentials were copied into the input, so typing during the request does not change
    // what is sent. The origin "login" keeps loginToCompanyData from its registration-only step.
    co_await loginWithEmail(input, QStringLiteral("login"));
}

// Stores the address as well as applying it, so setLoginType can find it again under "localUrl"
// when the stored environment is "local".
void UserController::selectOnPremise(const QString &url)
{
    m_urlOnPremise = url;
    Preferences::instance()->setString(QStringLiteral("localUrl"), url);
    Config::setOnPremiseAddress(url);
    Config::setEnvironment(Environment::local);
    emit changed();
}

QCoro::Task<> UserController::handleSubmitOnPremise()
{
    if (m_signingIn)
        co_return;
    const LoginInput input{m_emailOnPremise, m_passwordOnPremise};
    co_await loginWithEmail(input, QStringLiteral("login"));
}

// Reverses selectOnPremise. The address has to be emptied along with the environment, because
// loginWithEmail adds the company version filter only while no on-premise address is set.
void UserController::leaveOnPremise()
{
    m_emailOnPremise.clear();
    m_passwordOnPremise.clear();
    m_urlOnPremise.clear();
    Preferences::instance()->setString(QStringLiteral("localUrl"), QString());
    Config::setOnPremiseAddress(QString());
    Config::setEnvironment(Environment::prod);
    emit changed();
    Navigator::instance().close();
}

void UserController::submit()
{
    runDetached(handleSubmit(), QStringLiteral("sign-in"));
}

void UserController::submitOnPremise()
{
    runDetached(handleSubmitOnPremise(), QStringLiteral("on-premise sign-in"));
}

// Turns a failed sign-in into the text to show; an empty result means that nothing is shown.
// Without a response the client's own message is used, or defaultFailure if that is empty. With a
// response, the text comes from error.message in the body, and a body without an error object
// gives defaultFailure. Exceptions of other types give an empty string.
QString UserController::signInFailure(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpFailure &f) {
        if (!f.hasResponse())
            return f.message().isEmpty() ? defaultFailure : f.message();
        const QJsonValue body = f.response()->body;
        const QJsonValue failure = body.isObject() ? body.toObject().value(QStringLiteral("error")) : QJsonValue();
        if (!failure.isObject())
            return defaultFailure;
        const QString message = failure.toObject().value(QStringLiteral("message")).toString();
        // The server wants a fresh sign-in. The flag makes the next token sign-in in
        // loginWithEmail exchange the typed value for a session, and clearing the password makes
        // the user type a new one.
        if (message.contains(QStringLiteral("Please Re-Login"))) {
            m_relogin = true;
            m_password.clear();
        }
        return message;
    } catch (const UnusableSlug &) {
        return defaultFailure;
    } catch (...) {
        return QString();
    }
}

// Signs in, then runs the company step within the same try, so a failure in either is reported in
// one place. The exception is kept and rethrown at the end, after the warning and after the busy
// flag is cleared; callers such as goToDashboard thus learn that the sign-in failed.
QCoro::Task<User> UserController::loginWithEmail(LoginInput input, QString origin)
{
    QPointer<UserController> self(this);
    setSigningIn(true);
    Preferences *prefs = Preferences::instance();
    std::exception_ptr failure;
    User user;
    try {
        // Token sign-in: the password field is the access token and is stored directly, with no
        // sign-in request unless a re-login was asked for. It reads the fields themselves, not
        // `input`. The token is stored before loginToCompanyData sends the first company request.
        if (m_label == prodTokenLabel) {
            user.email = m_email;
            user.accessToken = m_password;
            prefs->setString(QStringLiteral("email"), m_email);
            prefs->setString(QStringLiteral("access_token"), m_password);
            // Reached after signInFailure saw the re-login demand. The typed value is sent as the
            // password, with the literal word "refresh_token" in place of an e-mail.
            if (m_relogin) {
                prefs->setString(QStringLiteral("refresh_token"), m_password);
                const LoginInput refresh{QStringLiteral("refresh_token"), m_password};
                user = co_await m_repository->loginWithEmail(refresh);
            }
            if (!self)
                co_return user;
            // Cleared only once the exchange has succeeded; if it throws, the flag stays and the
            // next attempt tries the exchange again.
            m_relogin = false;
        } else {
            user = co_await m_repository->loginWithEmail(input);
            if (!self)
                co_return user;
        }
        // The version filter is for hosted servers other than dev. In production with no address
        // set, the filter is "&company[version]=2"; with an on-premise address it is empty.
        const bool versioned = Config::whereAmI() != u"dev" && Config::onPremiseAddress().isEmpty();
        const QString companyFilter = versioned ? kCompanyVersion : QString();
        co_await loginToCompanyData(companyFilter, origin);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return user;
    // The message is worked out before the flag is cleared, since signInFailure may also empty the
    // password, and the signal from setSigningIn then announces both changes.
    if (failure) {
        const QString message = signInFailure(failure);
        if (!message.isEmpty())
            Notifier::instance()->warning(message);
        setSigningIn(false);
        std::rethrow_exception(failure);
    }
    setSigningIn(false);
    co_return user;
}

// Settles the session after the credentials are accepted. Several companies open the company list,
// none offers to create one, and exactly one goes on to role and outlet. Several outlets open the
// outlet list; a single one is applied and the home page opens. An early return counts as success
// for loginWithEmail, which then clears the busy flag.
QCoro::Task<> UserController::loginToCompanyData(QString companyFilter, QString origin)
{
    QPointer<UserController> self(this);
    Preferences *prefs = Preferences::instance();
    Navigator &nav = Navigator::instance();

    QueryParam companyQuery;
    companyQuery.page = 1;
    companyQuery.perPage = 20;
    companyQuery.filter = companyFilter;
    companyQuery.search = QString();
    const Companies page = co_await SessionSteps::companies(companyQuery);
    if (!self)
        co_return;
    if (page.count > 1) {
        // Detached, because push may wait for the page's result and awaiting it would keep the
        // sign-in busy while the list is open. The name is a parameter, not a capture: a
        // coroutine's frame copies parameters, while captures vanish with the temporary lambda.
        runDetached([](QString name) -> QCoro::Task<> { co_await Navigator::instance().push(name); }(kCompanies),
                    QStringLiteral("company list"));
        co_return;
    }
    // Also covers a count of 1 with no rows, so first() below is not called on an empty list.
    if (page.count == 0 || page.results.isEmpty()) {
        // The action can fire long after this coroutine has ended, so it holds a QPointer and its
        // own copies of filter and origin.
        Notifier::Action create{Lang::t(QStringLiteral("title_create_company")), [self, companyFilter, origin] {
                                    auto offer = [](QPointer<UserController> c, QString filter, QString from) -> QCoro::Task<> {
                                        const QVariant back(kSignin);
                                        const QVariant result = co_await Navigator::instance().push(kCreateCompany, back);
                                        // Only the result "created" starts the company step again,
                                        // this time expecting to find the new company; leaving the
                                        // form in another way changes nothing.
                                        if (c && result.toString() == u"created")
                                            co_await c->loginToCompanyData(filter, from);
                                    };
                                    runDetached(offer(self, companyFilter, origin), QStringLiteral("create company"));
                                }};
        Notifier::instance()->warning(Lang::t(QStringLiteral("you_do_not_own_company_data")), 5000, create);
        co_return;
    }

    // Checked before anything is stored, so a refused slug leaves the previous company and role in
    // Preferences. loginWithEmail catches the exception and shows defaultFailure.
    if (!UserRepository::isHeaderWord(page.results.first().slug))
        throw UnusableSlug();

    // Taken before another company is stored: the waiting documents go up under theirs only.
    WipeGuard guard(wipeQuestion());
    // Both values must be read before the writes below, as they are what a refused wipe puts back.
    const std::optional<QString> previousCompany = storedText(QStringLiteral("company"));
    const std::optional<QString> previousRole = storedText(QStringLiteral("userRole"));
    const Company company = page.results.first();
    prefs->setString(QStringLiteral("company"), Json::compact(company.toJson()));
    const UserRole role = co_await m_repository->getUserRoles(company.email);
    if (!self)
        co_return;
    prefs->setString(QStringLiteral("userRole"), Json::compact(role.toJson()));

    // Limits the outlet list to the departments named in the role. Ids A1 and B2 give
    // "&id[$in]=[A1,B2]"; a role without restrictions leaves the filter empty.
    QString outletFilter;
    if (!role.restrictedDepartments.isEmpty()) {
        QStringList ids;
        for (const RestrictDepartments &d : role.restrictedDepartments)
            ids << d.id;
        outletFilter = QStringLiteral("&id[$in]=[") + ids.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    QueryParam outletQuery;
    outletQuery.page = 1;
    outletQuery.perPage = 20;
    outletQuery.filter = outletFilter;
    outletQuery.search = QString();
    const Outlets outletPage = co_await SessionSteps::outlets(outletQuery);
    if (!self)
        co_return;

    // Placed before the outlet count is examined, so a new registration gets this step also when
    // several outlets send the user to the list.
    if (origin == u"register") {
        SessionSteps::allowNegativeStock();
    }
    // The company and role are already stored at this point. The wipe question, the outlet
    // settings and the move to the home page below apply only when there is a single outlet.
    if (outletPage.count > 1) {
        runDetached([](QString name) -> QCoro::Task<> {
            const QVariant notFromSettings(false);
            co_await Navigator::instance().push(name, notFromSettings);
        }(kOutlets),
                    QStringLiteral("outlet list"));
        co_return;
    }
    if (outletPage.results.isEmpty()) {
        Notifier::instance()->warning(noOutletMessage);
        setSigningIn(false);
        co_return;
    }

    // Copies chosen fields into a fresh Outlet; the rest keep their defaults, so the "outlet"
    // entry stored below carries only these values from the server.
    const Outlet &first = outletPage.results.first();
    Outlet outlet;
    outlet.id = first.id;
    outlet.name = first.name;
    outlet.code = first.code;
    outlet.emails = first.emails;
    outlet.setting = first.setting;
    outlet.addresses = first.addresses;
    outlet.otherFields = first.otherFields;
    outlet.phones = first.phones;
    // A wipe is asked for only when company and outlet both differ from the last session. With
    // "acme" and "5" stored, signing in to "beta" and "9" asks for it; "acme" and "9" does not.
    const bool companyChanged = prefs->getString(QStringLiteral("last_logged_in")) != company.slug;
    const bool outletChanged = prefs->getString(QStringLiteral("last_logged_in_dept")) != outlet.id;
    const bool bothChanged = companyChanged && outletChanged;
    if (bothChanged) {
        // This has to finish before the outlet is stored or the home page opens, because the user
        // may still decline, and then company and role are put back.
        const bool wiped = co_await guard.wipe();
        if (!self)
            co_return;
        if (!wiped) {
            // The user keeps the unsent documents: the session stays as it was before this step.
            restoreText(QStringLiteral("company"), previousCompany);
            restoreText(QStringLiteral("userRole"), previousRole);
            setSigningIn(false);
            co_return;
        }
    }
    SessionSteps::applyOutletSettings(outlet);
    prefs->setString(QStringLiteral("outlet"), Json::compact(outlet.toJson()));
    runDetached(NotificationRepository::registerDevice(Flag::login), QStringLiteral("notification service"));
    // The first screen already speaks the session's language and writes its money.
    co_await SessionSteps::loadSessionFormat();
    if (!self)
        co_return;
    // The same flag that led to the wipe is handed to the navigator, so it is true only after a
    // wipe that went through.
    nav.clearAndPush(kHome, bothChanged);
}

// Borrows a service account's token for the reset request. That sign-in leaves its own entries in
// Preferences, so their keys are noted first and removed on success and on failure alike; only
// then is the kept exception rethrown for requestReset.
QCoro::Task<> UserController::resetPassword(QString email)
{
    QPointer<UserController> self(this);
    m_resetting = true;
    emit changed();
    std::exception_ptr failure;
    QStringList stored;
    try {
        const User service = co_await m_repository->loginGlobalUser();
        // Notes just the keys that occur both in the sign-in answer and in sessionKeys; other
        // fields of the answer are not touched. The answer is read before the reset request is
        // sent.
        for (const QString &key : m_repository->lastAnswer().toObject().keys()) {
            if (UserRepository::sessionKeys.contains(key))
                stored << key;
        }
        co_await m_repository->resetPassword(email, service.accessToken);
    } catch (...) {
        failure = std::current_exception();
    }
    // What the service account's sign-in stored goes again, whatever happened.
    Preferences *prefs = Preferences::instance();
    for (const QString &key : std::as_const(stored))
        prefs->remove(key);
    prefs->remove(QStringLiteral("user"));
    prefs->remove(QStringLiteral("is_global"));
    // The Preferences clean-up above needs no member, so it runs even if the controller is gone;
    // only the flag and the signal depend on it.
    if (self) {
        m_resetting = false;
        emit changed();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Reports either outcome through resetFinished: true after the request went through, false after a
// standard exception. Nothing is emitted once the controller is gone.
void UserController::requestReset(const QString &email)
{
    auto run = [](QPointer<UserController> self, QString address) -> QCoro::Task<> {
        bool ok = false;
        try {
            co_await self->resetPassword(address);
            ok = true;
        } catch (const std::exception &e) {
            // The HTTP layer has shown the server's word; the screen stays without a success.
            qCInfo(lcApp).noquote() << "password reset failed:" << e.what();
        }
        if (self)
            emit self->resetFinished(ok);
    };
    runDetached(run(QPointer<UserController>(this), email), QStringLiteral("password reset"));
}

// Asks under the service account's token. A failure is rethrown after the busy flag is cleared, so
// a result of false means the server answered and does not stand for a failed request.
QCoro::Task<bool> UserController::checkIsExistEmail(QString email)
{
    QPointer<UserController> self(this);
    m_checkingEmail = true;
    emit changed();
    bool exists = false;
    std::exception_ptr failure;
    try {
        const User service = co_await m_repository->loginGlobalUser();
        exists = co_await m_repository->checkIsExistEmail(email, service.accessToken);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        m_checkingEmail = false;
        emit changed();
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return exists;
}

// Creates the account and then signs in with the same credentials. m_registering stays set through
// both steps, which keeps registerCompany from starting a second registration during the sign-in.
// On failure the flag is cleared before the exception travels on.
QCoro::Task<> UserController::registerWithEmail(Register body)
{
    QPointer<UserController> self(this);
    m_registering = true;
    emit changed();
    try {
        const QJsonObject json = body.toJson();
        co_await m_repository->registerWithEmail(json);
        if (!self)
            co_return;
        co_await goToDashboard(body);
    } catch (...) {
        if (self) {
            m_registering = false;
            emit changed();
        }
        throw;
    }
    if (self) {
        m_registering = false;
        emit changed();
    }
}

// The origin "register" reaches loginToCompanyData and triggers the negative-stock step there.
// "is_global" is written only if the sign-in did not throw.
QCoro::Task<> UserController::goToDashboard(Register body)
{
    const LoginInput input{body.user.email, body.user.password};
    co_await loginWithEmail(input, QStringLiteral("register"));
    Preferences::instance()->setBool(QStringLiteral("is_global"), false);
}

// emailChecked is emitted only with a real answer; if the request fails, the exception leaves the
// coroutine before the signal.
void UserController::checkEmail(const QString &email)
{
    auto run = [](QPointer<UserController> self, QString address) -> QCoro::Task<> {
        const bool exists = co_await self->checkIsExistEmail(address);
        if (self)
            emit self->emailChecked(exists);
    };
    runDetached(run(QPointer<UserController>(this), email), QStringLiteral("e-mail check"));
}

UserRegister UserController::step2Person() const
{
    return UserRegister::fromSignup(m_fullName, m_signupEmail, m_signupPassword, m_phoneNumber);
}

// The person travels to the company form as a plain map; registerCompany receives such a map and
// step3Body turns it back into a UserRegister.
void UserController::submitStep2()
{
    const QJsonObject person = step2Person().toJson();
    Navigator::instance().go(kCreateCompany, person.toVariantMap());
}

// Starts from the Step3 defaults and lays the form's values over them. A missing "currencyCode"
// keeps the default, but one present as empty text replaces it. The company name has no fallback
// and becomes empty when missing. The company takes the person's e-mail as its own.
Register UserController::step3Body(const QJsonObject &person, const QVariantMap &values)
{
    Register body = Register::defaults(SignupForm::Step3, UserRegister::fromJson(person));
    body.company.email = person.value(QStringLiteral("email")).toString();
    body.company.name = values.value(QStringLiteral("companyName")).toString();
    body.company.countryName = values.value(QStringLiteral("countryName"), body.company.countryName).toString();
    body.company.countryCode = values.value(QStringLiteral("countryCode"), body.company.countryCode).toString();
    body.setup.businessType = values.value(QStringLiteral("businessTypeId"), body.setup.businessType).toLongLong();
    body.setup.currencyCode = values.value(QStringLiteral("currencyCode"), body.setup.currencyCode).toString();
    body.setup.languageCode = values.value(QStringLiteral("languageCode"), body.setup.languageCode).toString();
    body.numberFormat.thousandSeparator =
        values.value(QStringLiteral("thousandSeparator"), body.numberFormat.thousandSeparator).toString();
    body.numberFormat.decimalSeparator =
        values.value(QStringLiteral("decimalSeparator"), body.numberFormat.decimalSeparator).toString();
    return body;
}

// Nothing is sent while a registration is running or when the body cannot be built; the latter is
// only logged.
void UserController::registerCompany(const QVariantMap &person, const QVariantMap &values)
{
    if (m_registering)
        return;
    Register body;
    try {
        body = step3Body(QJsonObject::fromVariantMap(person), values);
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << "the sign-up body could not be read:" << e.what();
        return;
    }
    runDetached(registerWithEmail(body), QStringLiteral("registration"));
}

// Replaces the list only when the whole page has arrived, so a failed reload keeps the old rows,
// and the loading flag is cleared in both cases.
QCoro::Task<> UserController::getUsersAPI(QString filter)
{
    QPointer<UserController> self(this);
    m_loadingUsers = true;
    emit usersChanged();
    try {
        Users page = co_await m_repository->getUsers(filter);
        if (self)
            m_users = std::move(page);
    } catch (...) {
        // The list stays as it was; nothing is shown.
    }
    if (!self)
        co_return;
    m_loadingUsers = false;
    emit usersChanged();
}

// Fetches the page behind the stored next link and appends it. The busy flag keeps one link from
// being fetched twice, which would duplicate rows; an empty next link ends the paging.
QCoro::Task<> UserController::loadmoreUsers()
{
    if (m_loadingMore || m_users.links.next.isEmpty())
        co_return;
    QPointer<UserController> self(this);
    m_loadingMore = true;
    emit usersChanged();
    std::exception_ptr failure;
    try {
        const Users next = co_await m_repository->loadmoreUsers(m_users.links.next);
        if (self) {
            // Links, count and page context are replaced by the new page's, while rows accumulate:
            // 20 rows plus a page of 20 give 40, and the next call follows the new link.
            m_users.links = next.links;
            m_users.count = next.count;
            m_users.pageContext = next.pageContext;
            m_users.results.append(next.results);
        }
    } catch (const ServerError &e) {
        Notifier::instance()->info(e.error().message);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        m_loadingMore = false;
        emit usersChanged();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void UserController::reloadUsers(const QString &filter)
{
    runDetached(getUsersAPI(filter), QStringLiteral("company users"));
}

void UserController::loadMoreUsers()
{
    runDetached(loadmoreUsers(), QStringLiteral("more company users"));
}

QVariantList UserController::users() const
{
    QVariantList out;
    for (const UserRole &u : m_users.results)
        out << u.toJson().toVariantMap();
    return out;
}

// A leading 0 becomes the +62 prefix: "0812345" turns into "+62812345". Numbers starting otherwise
// pass unchanged, and an empty one becomes "-", which getUsers treats as no number.
QString UserController::profilePhone(const QString &mobilePhone)
{
    if (mobilePhone.isEmpty() || mobilePhone == u"-")
        return QStringLiteral("-");
    if (mobilePhone.startsWith(QLatin1Char('0')))
        return QStringLiteral("+62") + mobilePhone.mid(1);
    return mobilePhone;
}

// Reloads the profile from the server, using the e-mail of the stored company to find the role.
// Standard exceptions end here: before the role is read they are silent, afterwards their text is
// shown. A caller therefore does not see them, and the loading flag is cleared either way.
QCoro::Task<> UserController::getUsers()
{
    QPointer<UserController> self(this);
    m_loadingProfile = true;
    emit settingUser();
    bool roleRead = false;
    try {
        const bool online = co_await GFunction::checkConnectivity();
        if (!self)
            co_return;
        m_online = online;
        const Company company = Company::fromJson(Json::parseObject(Preferences::instance()->getString(QStringLiteral("company")).toUtf8()));
        const UserRole role = co_await m_repository->getUserRoles(company.email);
        if (!self)
            co_return;
        roleRead = true;
        if (!role.attachments.isEmpty()) {
            const QString file = co_await GFunction::urlToFile(role.attachments.first().url);
            if (!self)
                co_return;
            // updateUserProfile compares a chosen picture with this path to decide whether an
            // upload is needed.
            m_currentImage = file;
        } else {
            m_currentImage.clear();
        }
        // Kept in JSON form so that updateUserProfile can send the existing pictures back
        // unchanged.
        m_attachments = JsonList::write(role.attachments);
        m_profileId = role.id;
        m_profileName = role.name;
        m_profileEmail = role.email;
        m_phoneText = profilePhone(role.mobilePhone);
        // Cleared before parsing, so the record of a previous number does not remain beside a new
        // one that cannot be parsed.
        m_phoneRecord.clear();
        m_phoneShown = m_phoneText;
        if (m_phoneText != u"-") {
            // An unparsable number shows as stored, without a number record.
            const QVariantMap parsed = PhoneNumbers::parseNumber(m_phoneText, QString());
            if (parsed.value(QStringLiteral("valid")).toBool()) {
                m_phoneRecord = parsed;
                m_phoneShown = PhoneNumbers::format(m_phoneText, parsed.value(QStringLiteral("countryISOCode")).toString());
            }
        }
    } catch (const std::exception &e) {
        if (self && roleRead)
            Notifier::instance()->info(QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    m_loadingProfile = false;
    emit settingUser();
}

// Fills m_user from Preferences without a request: names and e-mail come from the stored user, the
// phone from the stored role. Starting from an empty User keeps fields of an earlier account from
// lingering.
void UserController::getUserData()
{
    m_loadingProfile = true;
    emit settingUser();
    Preferences *prefs = Preferences::instance();
    const QJsonObject user = Json::parseObject(prefs->getString(QStringLiteral("user")).toUtf8());
    const QJsonObject role = Json::parseObject(prefs->getString(QStringLiteral("userRole")).toUtf8());
    m_user = User{};
    m_user.email = Json::text(user, QStringLiteral("email"));
    m_user.firstName = Json::text(user, QStringLiteral("first_name"));
    m_user.lastName = Json::text(user, QStringLiteral("last_name"));
    m_user.mobilePhone = Json::text(role, QStringLiteral("mobile_phone"));
    m_loadingProfile = false;
    emit settingUser();
}

// Uploads a new picture if there is one, saves the record, then reloads it through getUsers. No
// photo, or the path already in m_currentImage, means no upload.
QCoro::Task<> UserController::updateUserProfile(QString email, std::optional<QString> photo, QString phone, QString name)
{
    QPointer<UserController> self(this);
    m_savingProfile = true;
    emit settingUser();
    std::exception_ptr failure;
    bool uploaded = true;
    try {
        // Without a new picture the record keeps the ones it has: an empty list would remove them.
        QJsonArray attachments = m_attachments;
        if (photo && *photo != m_currentImage) {
            // False only while the upload is under way, which lets the failure branch below tell a
            // failed upload from a refused save.
            uploaded = false;
            const QJsonValue answer = co_await m_repository->uploadImage(*photo);
            uploaded = true;
            attachments = answer.toArray();
        }
        const QJsonObject body{{QStringLiteral("name"), name},
                               {QStringLiteral("mobile_phone"), phone},
                               {QStringLiteral("email"), email},
                               {QStringLiteral("attachments"), attachments},
                               {QStringLiteral("reason"), QStringLiteral("update")}};
        co_await m_repository->updateUserProfile(m_profileId, body);
        // Brings the fields and the picture in line with what was saved. getUsers keeps standard
        // exceptions to itself, so a failed reload does not make the completed save look refused.
        if (self)
            co_await getUsers();
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        m_savingProfile = false;
        emit settingUser();
    }
    if (failure) {
        // A failed upload has said so already; a refused save says why, once.
        if (uploaded) {
            qCWarning(lcApp).noquote() << "Error edit profile === " + failureText(failure);
            if (!warnedByRequestLayer(failure))
                Notifier::instance()->warning(failureText(failure));
        }
        // The caller's page stays open with what was typed.
        std::rethrow_exception(failure);
    }
}

// Reads m_user, which getUserData fills from Preferences, not the m_profile fields that getUsers
// loads from the server.
QVariantMap UserController::profile() const
{
    return {{QStringLiteral("first_name"), m_user.firstName},
            {QStringLiteral("last_name"), m_user.lastName},
            {QStringLiteral("email"), m_user.email}};
}

// Only remembers the choice; the upload happens in updateUserProfile, which receives its path as
// an argument.
void UserController::setProfileImage(const QString &path)
{
    m_chosenImage = path;
    emit settingUser();
}
