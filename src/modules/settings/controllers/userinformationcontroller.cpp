/*
 * Fills the user form from the user controller's record and sends the edited fields back through
 * it. Loading and saving are coroutines started detached, so they can outlive the page; QPointers
 * taken before a wait tell afterwards whether the controllers still exist. A successful save runs
 * setData again, so the fields then show the record as read back.
 */
#include "modules/settings/controllers/userinformationcontroller.h"

#include "core/container.h"
#include "core/detached.h"
#include "core/gfunction/gfunction.h"
#include "core/lang.h"
#include "core/notifier.h"
#include "modules/account/controllers/usercontroller.h"
#include "ui/helpers/bridges.h"
#include "ui/navigation/navigator.h"

#include <QPointer>

UserInformationController::UserInformationController(QObject *parent)
    : QObject(parent)
{
}

UserInformationController *UserInformationController::prepare()
{
    UserController::to();
    return Container::instance().findOrPut<UserInformationController>();
}

UserController *UserInformationController::user() const
{
    return UserController::to();
}

void UserInformationController::onInit()
{
    // The lambda captures nothing, so the coroutine needs neither this controller nor the lambda
    // object once onInit has returned.
    auto check = []() -> QCoro::Task<> {
        if (!co_await GFunction::checkConnectivity())
            Notifier::instance()->warning(Lang::t(QStringLiteral("no_connection")));
    };
    runDetached(check(), QStringLiteral("user information: reachability"));
}

QCoro::Task<> UserInformationController::setData()
{
    QPointer<UserInformationController> self(this);
    UserController *users = user();
    QPointer<UserController> alive(users);
    co_await users->getUsers();
    // Either controller may be gone after the wait, so both pointers are tested before a member is
    // touched. An empty profile id means no record, and the fields keep their content.
    if (!self || !alive || users->profileId().isEmpty())
        co_return;
    const QVariantMap phone = users->phoneRecord();
    m_nameText = users->profileName();
    m_emailText = users->profileEmail();
    if (!phone.isEmpty()) {
        m_phoneCountry = phone.value(QStringLiteral("countryISOCode")).toString();
        m_phoneText = phone.value(QStringLiteral("number")).toString();
        users->changePhoneNumber(phone.value(QStringLiteral("international")).toString());
    } else {
        // No number, or one that does not parse: shown as stored, on the Indonesian prefix.
        m_phoneCountry = QStringLiteral("ID");
        // "-" is what phoneToSend sends for no number, so it is shown as an empty field.
        m_phoneText = users->phoneShown() == u"-" ? QString() : users->phoneShown();
        users->changePhoneNumber(QString());
    }
    emit formChanged();
}

void UserInformationController::loadData()
{
    runDetached(setData(), QStringLiteral("user information"));
}

QCoro::Task<bool> UserInformationController::onSave(bool formValid)
{
    // Switching to "always" makes the fields show their errors from now on; nothing is sent.
    if (!formValid) {
        m_validationMode = alwaysMode;
        emit formChanged();
        co_return false;
    }
    // A second save during a running one ends here with false, so one edit is not sent twice.
    if (m_saving)
        co_return false;
    m_validationMode = disabledMode;
    m_saving = true;
    emit formChanged();
    QPointer<UserInformationController> self(this);
    UserController *users = user();
    bool saved = false;
    try {
        // The phone comes from the user controller's phoneNumber(), not from m_phoneText, so the
        // two must be kept in step.
        co_await users->updateUserProfile(m_emailText, users->chosenImage(), phoneToSend(users->phoneNumber()), m_nameText);
        saved = true;
    } catch (...) {
        // Warned by the user controller; the page stays with what was typed.
    }
    // With the page gone the answer is false even after a successful update, so save() neither
    // closes a route nor shows "success".
    if (!self)
        co_return false;
    m_saving = false;
    if (saved)
        co_await setData();
    co_return saved;
}

void UserInformationController::save(bool formValid, bool leave)
{
    QPointer<UserInformationController> self(this);
    // The pointer and flags are passed as parameters because a coroutine keeps copies of those;
    // captures would die with the lambda when save() returns.
    auto run = [](QPointer<UserInformationController> controller, bool valid, bool close) -> QCoro::Task<> {
        if (!controller || !co_await controller->onSave(valid))
            co_return;
        if (close)
            Navigator::instance().close();
        else
            Notifier::instance()->success(Lang::t(QStringLiteral("success")));
    };
    runDetached(run(self, formValid, leave), QStringLiteral("user information save"));
}

QString UserInformationController::nameError(const QString &text) const
{
    // A name of spaces only counts as empty.
    return text.trimmed().isEmpty() ? Lang::t(QStringLiteral("field_required")) : QString();
}

bool UserInformationController::phoneChecked() const
{
    const QString os = Device::instance()->os();
    return os == u"windows" || os == u"macos";
}

QString UserInformationController::phoneError(const QString &text) const
{
    if (!phoneChecked())
        return QString();
    if (text.isEmpty())
        return phoneRequiredText;
    // Every character counts, including spaces or a plus sign: 9 are refused, 10 pass.
    if (text.size() < 10)
        return phoneInvalidText;
    return QString();
}

QString UserInformationController::phoneToSend(const QString &reported)
{
    return reported.trimmed().isEmpty() ? QStringLiteral("-") : reported;
}

void UserInformationController::setNameText(const QString &text)
{
    // An unchanged text emits nothing, which keeps a field bound both ways from signalling itself
    // in circles.
    if (text == m_nameText)
        return;
    m_nameText = text;
    emit formChanged();
}

void UserInformationController::setPhoneText(const QString &text)
{
    if (text == m_phoneText)
        return;
    m_phoneText = text;
    emit formChanged();
}
