import QtQuick

// "/signup": the sign-up's first step as opened from the sign-in screen.
SignupEmailStep {
    frame: "signup"
}
