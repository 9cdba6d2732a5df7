import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// "/edit_account": edits the account it was opened with (its sub-classification and switch
// start as the account has them); the controller closes the screen once the server accepted it.
AccountForm {
    id: page
    objectName: "accountEditView"
    title: Tr.t("edit") + " " + Tr.t("account")
    topSpace: 0
    property var account: ({})

    Component.onCompleted: {
        const given = Navigator.currentArgument
        account = given && typeof given === "object" ? given : ({})
        nameText = account.name || ""
        ctl.chooseSubClassification(account.subclassification || ({}))
        ctl.switchConditionIsActive(account.is_active === true)
    }
    onSubmitted: (name) => ctl.startEdit(name, account.id || "", account.code || "")
}
