#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQuickItem>
#include <QString>

// The standalone new-customer form: its fields and flags, the code made from the name, the
// question before leaving and the move to the next field.
class ContactsFormController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString email MEMBER email NOTIFY formChanged)
    Q_PROPERTY(QString phone MEMBER phone NOTIFY formChanged)
    Q_PROPERTY(QString address MEMBER address NOTIFY formChanged)
    Q_PROPERTY(QString postalCode MEMBER postalCode NOTIFY formChanged)
    Q_PROPERTY(QString city MEMBER city NOTIFY formChanged)
    Q_PROPERTY(QString country MEMBER country NOTIFY formChanged)
    Q_PROPERTY(QString deliveryAddress MEMBER deliveryAddress NOTIFY formChanged)
    Q_PROPERTY(QString deliveryPostalCode MEMBER deliveryPostalCode NOTIFY formChanged)
    Q_PROPERTY(QString deliveryCity MEMBER deliveryCity NOTIFY formChanged)
    Q_PROPERTY(QString deliveryCountry MEMBER deliveryCountry NOTIFY formChanged)
    Q_PROPERTY(QString code MEMBER code NOTIFY formChanged)
    Q_PROPERTY(QString contactPerson MEMBER contactPerson NOTIFY formChanged)
    Q_PROPERTY(QString website MEMBER website NOTIFY formChanged)
    Q_PROPERTY(QString taxId MEMBER taxId NOTIFY formChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY formChanged)
    Q_PROPERTY(bool isEnabledDeliveryAddress READ isEnabledDeliveryAddress NOTIFY formChanged)
    // Translation keys of the checks' messages, empty while the field passes or before a save.
    Q_PROPERTY(QString nameError READ nameError NOTIFY formChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY formChanged)

public:
    explicit ContactsFormController(QObject *parent = nullptr);
    // The one the form screens share, registered in the container when none is.
    static ContactsFormController &to();

    QString name() const { return m_name; }
    // Every change of the name makes the code again.
    void setName(const QString &name);
    bool isActive() const { return m_isActive; }
    bool isEnabledDeliveryAddress() const { return m_isEnabledDeliveryAddress; }
    QString nameError() const { return m_nameError; }
    QString emailError() const { return m_emailError; }

    Q_INVOKABLE bool setIsActive(bool on);
    // The delivery fields keep their texts while the block is hidden.
    Q_INVOKABLE bool setIsEnabledDeliveryAddress(bool on);
    // The code: the name's first character upper-cased, then the date and seconds of now.
    Q_INVOKABLE void getRandomNumber(const QString &name);
    Q_INVOKABLE void handleChangeFocusField(QQuickItem *context, QQuickItem *current, QQuickItem *next) const;
    // Asks before leaving, whatever was typed; the route never closes by itself (false).
    Q_INVOKABLE bool handleBackAction();
    // The question itself: true when "leave_page" closed the dialog and the form.
    QCoro::Task<bool> askToLeave();
    // This form only checks its fields (a required name, an e-mail address); it saves nothing.
    Q_INVOKABLE bool handleSubmit();

    QString email;
    QString phone;
    QString address;
    QString postalCode;
    QString city;
    QString country;
    QString deliveryAddress;
    QString deliveryPostalCode;
    QString deliveryCity;
    QString deliveryCountry;
    QString code;
    QString contactPerson;
    QString website;
    QString taxId;

signals:
    void formChanged();

private:
    QCoro::Task<> askInBackground();

    QString m_name;
    bool m_isActive = false;
    bool m_isEnabledDeliveryAddress = false;
    QString m_nameError;
    QString m_emailError;
};
