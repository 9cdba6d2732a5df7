import QtQuick
import NeltoPos.Ui
import NeltoPos.UserManagement

// "/user_management_create": the invitation form. It starts empty and active, with the first
// role named like "Cashier" and the first outlet of the outlet list chosen.
UserManagementForm {
    id: page
    objectName: "userManagementCreatePage"
    implicitWidth: 1280
    implicitHeight: 800
    title: Tr.t("add") + " " + Tr.t("user_management")

    Component.onCompleted: {
        controller.onResetForm()
        controller.isEdit = false
        controller.switchConditionIsActive(true)
        controller.startDefaultRole()
        // The first outlet read becomes the chosen one.
        outlets.keepMarks = false
        outlets.clearKeptMarks()
        outlets.clearChosen()
        outlets.load(10)
    }

    onSaved: outlets.clearChosen()
    onLeave: {
        outlets.clearChosen()
        Navigator.close()
    }
}
