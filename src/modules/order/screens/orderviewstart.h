#pragma once
// What the order screen starts when it opens, and its leave-the-transaction step. The screen
// places one; every call goes to the shared controllers of the container.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class OrderViewStart : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OrderViewStart(QObject *parent = nullptr);

    // The outer start: on a desktop system a cashier who is no administrator gets a master-data
    // download and an upload of the unsent sales; then the product categories load.
    Q_INVOKABLE void startOuter();
    // The inner start: the first page of products, the outlet's settings, the negative-stock
    // setting and the default order type.
    Q_INVOKABLE void startInner();
    // F12 is allowed with the cart's administrator flag or the daily-sales right.
    Q_INVOKABLE bool mayCancelTransaction(bool hasDailySalesRight) const;
    // "Leave This Page": home's drawer entry and "/home" in place of the order screen; the cart stays.
    Q_INVOKABLE void leaveToHome();
    // The customer sheet's search: page 1 of ten local customers matching the text.
    Q_INVOKABLE void searchCustomers(const QString &text);
    // The landscape layouts only when the window is strictly wider than high.
    static bool isLandscape(double width, double height) { return width > height; }
    Q_INVOKABLE bool landscape(double width, double height) const { return isLandscape(width, height); }
    // The stored role is an administrator's.
    static bool storedRoleIsAdmin();
    Q_INVOKABLE bool storedAdmin() const { return storedRoleIsAdmin(); }

    // The app bar's sync button: a master-data download; syncEnded when it ends either way.
    Q_INVOKABLE void syncNow();

signals:
    void syncEnded();
    // The outer start asked for the download and the upload (tests watch it).
    void syncStarted();
};
