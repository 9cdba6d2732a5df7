import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// "/add_account": creates a cash account with the chosen sub-classification; the controller
// closes the screen once the server accepted it.
AccountForm {
    id: page
    objectName: "accountCreateView"
    title: Tr.t("add") + " " + Tr.t("payment_method")
    onSubmitted: (name) => ctl.startAdd(name)
}
