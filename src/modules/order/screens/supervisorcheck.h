#pragma once
// An administrator's approval of one cart edit on the desktop order screen: a discounted payment
// (the function keys) or a line's new price (the grid). The checkout's alert and sign-in dialog
// take it as their controller. The approval covers the one action it was asked for.

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class SupervisorCheck : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isVerifyingAdmin READ verifying NOTIFY adminVerificationChanged)
    Q_PROPERTY(bool isAdminPasswordHidden READ passwordHidden WRITE setPasswordHidden NOTIFY adminVerificationChanged)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY adminVerificationChanged)
public:
    explicit SupervisorCheck(QObject *parent = nullptr);

    bool verifying() const { return m_verifying; }
    // Shared by every check: it keeps its last value from one dialog to the next.
    bool passwordHidden() const;
    void setPasswordHidden(bool hidden);
    bool signingIn() const { return m_signingIn; }

    Q_INVOKABLE static QString validateAdminEmail(const QString &email);
    Q_INVOKABLE static QString validateAdminPassword(const QString &password);

    // A grid price edit waits for this check: its row and the new value.
    Q_INVOKABLE void askForPrice(int row, const QVariant &newValue);
    // The alert's "verify": the sign-in dialog is to open.
    Q_INVOKABLE void temporaryLogin();
    // The sign-in dialog's check; an invalid form sends nothing.
    Q_INVOKABLE void startVerifyAdministrator(const QString &email, const QString &password);
    QCoro::Task<bool> verifyAdministrator(QString email, QString password);
    // The dialog closed without an approval: a result still to come is dropped, and a pending
    // price edit goes (the row shows its line's price again).
    Q_INVOKABLE void cancel();

signals:
    void adminVerificationChanged();
    void signInRequested();
    // The administrator approved: a pending price is already applied.
    void approved();
    // The check refused (its warning shown).
    void refused();

private:
    void applyPrice();
    bool m_verifying = false;
    bool m_signingIn = false;
    int m_generation = 0;
    int m_priceRow = -1;
    QVariant m_price;
};
