#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The onboarding page's two ways on, each opened on top of the onboarding, which stays beneath.
class OnboardingController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OnboardingController(QObject *parent = nullptr);

    Q_INVOKABLE void getStarted();
    Q_INVOKABLE void signIn();
};
