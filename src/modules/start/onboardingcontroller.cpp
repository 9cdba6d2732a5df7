/*
 * Turns each of the onboarding page's two choices into one Navigator call with a fixed route,
 * keeping no state.
 */
#include "modules/start/onboardingcontroller.h"

#include "ui/navigation/navigator.h"

OnboardingController::OnboardingController(QObject *parent)
    : QObject(parent)
{
}

void OnboardingController::getStarted()
{
    Navigator::instance().go(QStringLiteral("/get_started"));
}

void OnboardingController::signIn()
{
    Navigator::instance().go(QStringLiteral("/signin"));
}
