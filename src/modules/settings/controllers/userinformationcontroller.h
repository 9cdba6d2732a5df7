#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

class UserController;

// The user information form: its name, e-mail and phone fields, when it shows its errors, the
// phone check of the systems that have one, and its load and save over the user controller.
class UserInformationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY formChanged)
    Q_PROPERTY(QString emailText READ emailText NOTIFY formChanged)
    Q_PROPERTY(QString phoneText READ phoneText WRITE setPhoneText NOTIFY formChanged)
    // The country the phone field starts on: the loaded number's, else Indonesia.
    Q_PROPERTY(QString phoneCountry READ phoneCountry NOTIFY formChanged)
    // "disabled", or "always" (every change) after a save the form refused.
    Q_PROPERTY(QString validationMode READ validationMode NOTIFY formChanged)
    Q_PROPERTY(bool phoneChecked READ phoneChecked CONSTANT)
public:
    static inline const QString disabledMode = QStringLiteral("disabled");
    static inline const QString alwaysMode = QStringLiteral("always");
    static inline const QString phoneRequiredText = QStringLiteral("Phone number is required");
    static inline const QString phoneInvalidText = QStringLiteral("Invalid phone number");

    explicit UserInformationController(QObject *parent = nullptr);

    // What the page needs registered: this controller and the user controller.
    static UserInformationController *prepare();

    // Offline, the warning "no_connection".
    Q_INVOKABLE void onInit();
    // Loads the record and fills the fields from it; a field is filled only from a loaded record.
    QCoro::Task<> setData();
    Q_INVOKABLE void loadData();
    // Saves a form its fields found valid: true once the record is saved and read again. A
    // refusal leaves the fields as typed (the user controller has warned).
    QCoro::Task<bool> onSave(bool formValid);
    // The page's save: its own route closes afterwards, the settings menu's pane stays with
    // "success".
    Q_INVOKABLE void save(bool formValid, bool leave);

    // The name field's check: "field_required" for an empty name.
    Q_INVOKABLE QString nameError(const QString &text) const;
    // The phone field's check, on Windows and macOS only: empty, or fewer than 10 characters.
    Q_INVOKABLE QString phoneError(const QString &text) const;
    bool phoneChecked() const;
    // "mobile_phone" as sent: the field's last number, "-" for none.
    static QString phoneToSend(const QString &reported);

    QString nameText() const { return m_nameText; }
    void setNameText(const QString &text);
    QString emailText() const { return m_emailText; }
    QString phoneText() const { return m_phoneText; }
    void setPhoneText(const QString &text);
    QString phoneCountry() const { return m_phoneCountry; }
    QString validationMode() const { return m_validationMode; }

signals:
    void formChanged();

private:
    UserController *user() const;

    QString m_nameText;
    QString m_emailText;
    QString m_phoneText;
    QString m_phoneCountry = QStringLiteral("ID");
    QString m_validationMode = disabledMode;
    bool m_saving = false;
};
