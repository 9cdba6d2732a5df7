import QtQuick
import NeltoPos.Ui

// The part of the checkout frame the side panels use: the open panel, the chosen type, the
// checklist flag and the editor opening (recorded, toggling the panel as the frame does).
Flickable {
    id: frame
    property string openPanelType: ""
    property string chosenType: "cash"
    property bool isFromGetStarted: false
    property var opened: []
    default property alias panels: column.data
    contentHeight: column.implicitHeight
    function _openModalMethods(type, line) {
        openPanelType = openPanelType === type ? "" : type
        opened = opened.concat([{ type: type, line: line }])
    }
    Column { id: column; width: frame.width }
}
