import QtQuick
import NeltoPos.Start

// The route's page: the onboarding view with its two ways on.
Onboarding {
    OnboardingController { id: controller }
    onGetStarted: controller.getStarted()
    onSignIn: controller.signIn()
}
