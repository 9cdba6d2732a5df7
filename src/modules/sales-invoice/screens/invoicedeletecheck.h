#pragma once
// The administrator's sign-in that lets a user without the delete right delete one completed sale:
// the sign-in dialog takes it as its controller. Once an administrator is accepted the sale goes
// and the list reloads from the server.

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class InvoiceDeleteCheck : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isVerifyingAdmin READ verifying NOTIFY changed)
    Q_PROPERTY(bool isAdminPasswordHidden MEMBER m_passwordHidden NOTIFY changed)
    // The sale to delete (as the list holds it).
    Q_PROPERTY(QVariantMap sale MEMBER m_sale NOTIFY changed)
public:
    using QObject::QObject;

    bool verifying() const { return m_verifying; }
    Q_INVOKABLE static QString validateAdminEmail(const QString &email);
    Q_INVOKABLE static QString validateAdminPassword(const QString &password);
    // The dialog's submit; a form that breaks the field rules sends nothing.
    Q_INVOKABLE void startVerifyAdministrator(const QString &email, const QString &password);
    QCoro::Task<bool> verifyAndDelete(QString email, QString password);

signals:
    void changed();
    // An administrator signed in and the sale went: both dialogs close.
    void deleted();
    // A valid account that is no administrator's: the sign-in dialog closes.
    void refused();

private:
    void setVerifying(bool on);
    bool m_verifying = false;
    bool m_passwordHidden = true;
    QVariantMap m_sale;
};
