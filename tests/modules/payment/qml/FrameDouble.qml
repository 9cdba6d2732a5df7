import QtQuick
import NeltoPos.Ui

// The part of the checkout frame the side panels use: the open panel, the chosen type, the
// checklist flag, and the chip and row-edit steps with the editor opening recorded.
Flickable {
    id: frame
    property string openPanelType: ""
    property string chosenType: "cash"
    property bool isFromGetStarted: false
    property var opened: []
    default property alias panels: column.data
    contentHeight: column.implicitHeight
    function _openModalMethods(type, line) {
        openPanelType = openPanelType === chosenType ? "" : type
        if (type !== "cash" && openPanelType === chosenType)
            openEditor(type, line)
    }
    function openEditor(type, line) {
        opened = opened.concat([{ type: type, line: line }])
    }
    function chooseType(type) {
        const line = controller.chooseChip(type)
        chosenType = type
        _openModalMethods(type, type === "edc" ? line : null)
    }
    function editLine(type, line) {
        const kept = controller.editLine(line)
        chosenType = type
        openPanelType = type
        openEditor(type, kept)
    }
    readonly property var controller: Controllers.get("PaymentController")
    Column { id: column; width: frame.width }
}
