import QtQuick

// "/get_started": the sign-up's first step as opened from the onboarding pages.
SignupEmailStep {
    frame: "getStarted"
}
