import QtQuick
import NeltoPos.Ui

// Stand-in of the cashier sheet, only so that the close-cashier screen can be reached from the
// drawer until the real sheet (opening and closing a shift, the counted cash) takes its place.
ModalAlertGlobal {
    // Set by the drawer; the stand-in only closes.
    property bool isClose: true
    // The closed shift the stand-in back office serves.
    readonly property string closedShiftId: "shift-closed-1"

    title: Tr.t("close_cashier")
    message: ""
    cancelText: Tr.t("cancel")
    confirmText: Tr.t("close_cashier")
    onCancel: Navigator.close()
    onConfirm: {
        Navigator.close()
        Navigator.go("/close_cashier", closedShiftId)
    }
}
