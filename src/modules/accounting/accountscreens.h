#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

// Hands the account screens and pickers their shared controllers, registering each when none is:
// a picker opened as a sheet of another module's screen has no route of ours to register them.
class AccountScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AccountScreens(QObject *parent = nullptr);

    // The untagged AccountsController the list, forms and picker share.
    Q_INVOKABLE QObject *accounts() const;
    // The cart controller, whose administrator flag decides the desktop list's actions.
    Q_INVOKABLE QObject *orders() const;
    Q_INVOKABLE QObject *subClassifications() const;

    // What the account screens' routes register.
    static void registerListControllers();
    // The cart (its administrator flag, its chosen tax), which the cart installs: this module
    // stands below it. Without a source there is no cart (nullptr).
    static void setCartSource(std::function<QObject *()> source);
    static QObject *cart();
    static void registerFormControllers();
};
