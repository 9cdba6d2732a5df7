import QtQuick
import NeltoPos.Ui
import NeltoPos.Account

// "/setting_user": the own profile read from the session.
UserSettingView {
    readonly property var c: Controllers.get("UserController")

    profile: c.profile
    isLoading: c.loadingProfile
    onBack: Navigator.close()
    Component.onCompleted: c.getUserData()
}
