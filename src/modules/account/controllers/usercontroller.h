#pragma once

#include "records/outlet/outlet.h"
#include "records/user/register.h"
#include "records/user/user.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>

class UserRepository;

// The sign-in, on-premise, forgot-password and sign-up screens' controller, and the own profile:
// credentials to session, then the company step (company, role, outlet, wipe rule, "/home"), the
// developer environments, the password reset, the e-mail check and registration, the company
// users list and the profile. One instance is shared by those screens through the container.
class UserController : public QObject
{
    Q_OBJECT
    // Sign-in screen.
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString password READ password NOTIFY changed)
    Q_PROPERTY(QString localUrl READ localUrl NOTIFY changed)
    Q_PROPERTY(bool passwordHidden READ passwordHidden NOTIFY changed)
    Q_PROPERTY(bool tokenMode READ tokenMode NOTIFY changed)
    Q_PROPERTY(bool reloginNeeded READ reloginNeeded NOTIFY changed)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY changed)
    // The developer e-mail and six-digit code (settings) that open the environment chooser.
    Q_PROPERTY(QString developerEmail READ developerEmail CONSTANT)
    Q_PROPERTY(QString developerCode READ developerCode CONSTANT)
    // The product's privacy-policy page that step 2's consent line opens (a setting).
    Q_PROPERTY(QString privacyPolicyUrl READ privacyPolicyUrl CONSTANT)
    // On-premise screen.
    Q_PROPERTY(QString emailOnPremise READ emailOnPremise NOTIFY changed)
    Q_PROPERTY(QString passwordOnPremise READ passwordOnPremise NOTIFY changed)
    Q_PROPERTY(QString urlOnPremise READ urlOnPremise NOTIFY changed)
    // Sign-up and reset.
    Q_PROPERTY(bool checkingEmail READ checkingEmail NOTIFY changed)
    Q_PROPERTY(bool registering READ registering NOTIFY changed)
    Q_PROPERTY(bool resetting READ resetting NOTIFY changed)
    Q_PROPERTY(QString signupEmail READ signupEmail WRITE setSignupEmail NOTIFY changed)
    Q_PROPERTY(bool validateOnInput READ validateOnInput WRITE setValidateOnInput NOTIFY changed)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE changePhoneNumber NOTIFY changed)
    // The fields of the sign-up steps (step 1's e-mail field, step 2's name, phone text, password).
    Q_PROPERTY(QString signupEmailField READ signupEmailField WRITE setSignupEmailField NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY changed)
    Q_PROPERTY(QString phoneText READ phoneText WRITE setPhoneText NOTIFY changed)
    Q_PROPERTY(QString signupPassword READ signupPassword WRITE setSignupPassword NOTIFY changed)
    // Company users.
    Q_PROPERTY(QVariantList users READ users NOTIFY usersChanged)
    Q_PROPERTY(bool loadingUsers READ loadingUsers NOTIFY usersChanged)
    Q_PROPERTY(bool loadingMoreUsers READ loadingMoreUsers NOTIFY usersChanged)
    Q_PROPERTY(bool hasMoreUsers READ hasMoreUsers NOTIFY usersChanged)
    // Own profile (the update channel "setting_user").
    Q_PROPERTY(bool loadingProfile READ loadingProfile NOTIFY settingUser)
    Q_PROPERTY(bool savingProfile READ savingProfile NOTIFY settingUser)
    Q_PROPERTY(bool online READ online NOTIFY settingUser)
    Q_PROPERTY(QString firstName READ firstName NOTIFY settingUser)
    Q_PROPERTY(QString lastName READ lastName NOTIFY settingUser)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY settingUser)
    Q_PROPERTY(QString profileName READ profileName NOTIFY settingUser)
    Q_PROPERTY(QString profileEmail READ profileEmail NOTIFY settingUser)
    Q_PROPERTY(QString phoneShown READ phoneShown NOTIFY settingUser)
    Q_PROPERTY(QVariantMap profile READ profile NOTIFY settingUser)
    Q_PROPERTY(QString profileImage READ profileImage NOTIFY settingUser)
public:
    explicit UserController(QObject *parent = nullptr);
    ~UserController() override;

    // The registered instance, registered now when there is none.
    static UserController *to();

    static const QString defaultFailure;   // "An error occurred. Please try again later"
    static const QString noOutletMessage;  // "Anda tidak memiliki data department"
    static const QString prodTokenLabel;   // "PROD Token"

    // Environment selection when the sign-in screen opens: "env" and "localUrl".
    Q_INVOKABLE void setLoginType();
    // The developer chooser's choices: "dev", "kora", any other name production ("prod").
    Q_INVOKABLE void setEnv(const QString &name);
    // The chooser's "PROD Token": token mode with the production environment.
    Q_INVOKABLE void chooseProdToken();
    QString developerEmail() const;
    QString developerCode() const;
    QString privacyPolicyUrl() const;

    Q_INVOKABLE void enableToken(bool on);
    Q_INVOKABLE void visibilityPassword();
    Q_INVOKABLE void changeEmail(const QString &text);
    Q_INVOKABLE void changePassword(const QString &text);
    Q_INVOKABLE void changeLocalUrl(const QString &text);
    Q_INVOKABLE void changeEmailOnPremise(const QString &text);
    Q_INVOKABLE void changePasswordOnPremise(const QString &text);
    Q_INVOKABLE void changeUrlOnPremise(const QString &text);
    void changePhoneNumber(const QString &number);

    // The sign-in screen's submit; a second one while signing in sends nothing.
    QCoro::Task<> handleSubmit();
    // The on-premise screen's submit: stores the server as "localUrl" and selects it (before the
    // form is checked, so the next submit replaces it) ...
    Q_INVOKABLE void selectOnPremise(const QString &url);
    // ... then, with a valid form, signs in with its fields.
    QCoro::Task<> handleSubmitOnPremise();
    // Leaving the on-premise screen: fields emptied, "localUrl" "", production again.
    Q_INVOKABLE void leaveOnPremise();
    // For QML: the submits, not waited for.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void submitOnPremise();

    // The sign-in sequence; origin "login" or "register". Failures pass on after the message.
    QCoro::Task<User> loginWithEmail(LoginInput input, QString origin);
    QCoro::Task<> loginToCompanyData(QString companyFilter, QString origin);

    // The password reset; its failure passes on (the screen shows no success then).
    QCoro::Task<> resetPassword(QString email);
    // For QML: the reset, answered by resetFinished.
    Q_INVOKABLE void requestReset(const QString &email);

    // Sign-up.
    QCoro::Task<bool> checkIsExistEmail(QString email);
    QCoro::Task<> registerWithEmail(Register body);
    QCoro::Task<> goToDashboard(Register body);
    // For QML: the e-mail check, answered by emailChecked (nothing on a failure, which the HTTP
    // layer reports itself).
    Q_INVOKABLE void checkEmail(const QString &email);
    // Step 2's submit: the person's part of the body, opened in the create-company form.
    Q_INVOKABLE void submitStep2();
    // The person's part step 2 builds: the name split, the accepted e-mail, password, phone.
    UserRegister step2Person() const;
    // Step 3's submit: the body from the person's part (the route argument) and the step's values.
    Q_INVOKABLE void registerCompany(const QVariantMap &person, const QVariantMap &values);
    static Register step3Body(const QJsonObject &person, const QVariantMap &values);

    // Company users of the report filters.
    QCoro::Task<> getUsersAPI(QString filter = QString());
    QCoro::Task<> loadmoreUsers();
    Q_INVOKABLE void reloadUsers(const QString &filter = QString());
    Q_INVOKABLE void loadMoreUsers();

    // Own profile: from the server, from the preferences, saved.
    QCoro::Task<> getUsers();
    Q_INVOKABLE void getUserData();
    // Uploads a picture other than the current one, then PUTs the record and reads it again. A
    // failure passes on after one warning (the upload's own, or the refusal's unless the request
    // layer gave it).
    QCoro::Task<> updateUserProfile(QString email, std::optional<QString> photo, QString phone, QString name);
    Q_INVOKABLE void setProfileImage(const QString &path);

    QString label() const { return m_label; }
    QString email() const { return m_email; }
    QString password() const { return m_password; }
    QString localUrl() const { return m_localUrl; }
    bool passwordHidden() const { return m_passwordHidden; }
    bool tokenMode() const { return m_tokenMode; }
    bool reloginNeeded() const { return m_relogin; }
    bool signingIn() const { return m_signingIn; }
    QString emailOnPremise() const { return m_emailOnPremise; }
    QString passwordOnPremise() const { return m_passwordOnPremise; }
    QString urlOnPremise() const { return m_urlOnPremise; }
    bool checkingEmail() const { return m_checkingEmail; }
    bool registering() const { return m_registering; }
    bool resetting() const { return m_resetting; }
    QString signupEmail() const { return m_signupEmail; }
    void setSignupEmail(const QString &email);
    bool validateOnInput() const { return m_validateOnInput; }
    void setValidateOnInput(bool on);
    QString signupEmailField() const { return m_signupEmailField; }
    void setSignupEmailField(const QString &text);
    QString fullName() const { return m_fullName; }
    void setFullName(const QString &text);
    QString phoneText() const { return m_phoneFieldText; }
    void setPhoneText(const QString &text);
    QString signupPassword() const { return m_signupPassword; }
    void setSignupPassword(const QString &text);
    QString phoneNumber() const { return m_phoneNumber; }
    const Users &usersPage() const { return m_users; }
    QVariantList users() const;
    bool loadingUsers() const { return m_loadingUsers; }
    bool loadingMoreUsers() const { return m_loadingMore; }
    bool hasMoreUsers() const { return !m_users.links.next.isEmpty(); }
    bool loadingProfile() const { return m_loadingProfile; }
    bool savingProfile() const { return m_savingProfile; }
    bool online() const { return m_online; }
    QString firstName() const { return m_user.firstName; }
    QString lastName() const { return m_user.lastName; }
    QString userEmail() const { return m_user.email; }
    const User &user() const { return m_user; }
    QString profileId() const { return m_profileId; }
    QString profileName() const { return m_profileName; }
    QString profileEmail() const { return m_profileEmail; }
    QString phoneShown() const { return m_phoneShown; }
    QString profilePhoneText() const { return m_phoneText; }
    // The profile's phone number: {countryISOCode, dialCode, number, ...}; empty when unparsable.
    QVariantMap phoneRecord() const { return m_phoneRecord; }
    QVariantMap profile() const;
    QString profileImage() const { return m_chosenImage.value_or(m_currentImage); }
    // The picture picked since the page opened, and the record's own (a downloaded copy; "" for none).
    std::optional<QString> chosenImage() const { return m_chosenImage; }
    QString currentImage() const { return m_currentImage; }

    // The profile phone as held: "" or "-" stay "-"; a leading "0" becomes "+62"; others stay.
    static QString profilePhone(const QString &mobilePhone);

signals:
    void changed();
    void usersChanged();
    void settingUser();
    void resetFinished(bool ok);
    void emailChecked(bool exists);

private:
    void setSigningIn(bool on);
    // The message of a failed sign-in: the server's, or the default one.
    QString signInFailure(std::exception_ptr error);

    std::unique_ptr<UserRepository> m_repository;
    QString m_label;
    QString m_email, m_password, m_localUrl;
    QString m_emailOnPremise, m_passwordOnPremise, m_urlOnPremise;
    bool m_passwordHidden = true;
    bool m_tokenMode = false;
    bool m_relogin = false;
    bool m_signingIn = false;
    bool m_checkingEmail = false;
    bool m_registering = false;
    bool m_resetting = false;
    QString m_signupEmail;
    bool m_validateOnInput = false;
    QString m_phoneNumber;
    QString m_signupEmailField, m_fullName, m_phoneFieldText, m_signupPassword;
    QVariantMap m_phoneRecord;
    Users m_users;
    bool m_loadingUsers = false;
    bool m_loadingMore = false;
    bool m_loadingProfile = false;
    bool m_savingProfile = false;
    bool m_online = false;
    User m_user;
    QString m_profileId, m_profileName, m_profileEmail, m_phoneText, m_phoneShown;
    QString m_currentImage;
    QJsonArray m_attachments; // the record's, sent again when no new picture is uploaded
    std::optional<QString> m_chosenImage;
};
