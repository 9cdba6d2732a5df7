import QtQuick
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// The bank picker in a draggable bottom sheet, opened as a dialog route. However it closes, the
// search text is emptied; the chosen bank stays.
DraggableSheet {
    id: sheet
    objectName: "bankSheet"
    readonly property var ctl: PaymentMethodScreens.controller()
    readonly property alias picker: picker

    title: Tr.t("choose_bank_name")
    initialSize: 0.9
    closeOnTap: false
    flickable: picker.list.scroller
    onClosed: {
        sheet.ctl.cancelBankSearch()
        sheet.ctl.bankSearchController = ""
    }

    BankListBuilder {
        id: picker
        anchors.fill: parent
    }
}
