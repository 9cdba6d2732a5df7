import QtQuick
import NeltoPos.Ui
import NeltoPos.UserManagement

// "/user_management_edit": the change form of the route's user, its outlets kept chosen.
UserManagementForm {
    id: page
    objectName: "userManagementEditPage"
    implicitWidth: 1280
    implicitHeight: 800
    title: Tr.t("edit") + " " + Tr.t("user_management")
    // The user being changed; the route's argument unless given.
    property var user: null

    Component.onCompleted: {
        if (user === null)
            user = Navigator.currentArgument || ({})
        controller.setFormData(user)
        outlets.keepMarks = true
        outlets.clearKeptMarks()
        outlets.clearChosen()
        outlets.keepChosen(user.restricted_departments || [])
    }

    function forgetOutlets() {
        outlets.keepMarks = false
        outlets.clearKeptMarks()
        outlets.clearChosen()
    }
    onSaved: forgetOutlets()
    onLeave: {
        forgetOutlets()
        Navigator.close()
    }
}
