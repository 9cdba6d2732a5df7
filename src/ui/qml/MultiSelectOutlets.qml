import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The outlets an item is restricted to, as removable chips ("All Outlets" when empty). A tap
// opens `chooser` (the outlet chooser) in a sheet; the chooser calls choose(outlet).
ColumnLayout {
    id: root
    property string label: ""
    property var outlets: []            // [{id, code, name}]
    property Component chooser: null
    signal outletSelected(var outlet)
    signal removed(var outlet)
    signal cleared()

    spacing: 8
    function choose(outlet) {
        root.outletSelected({ "id": outlet.id, "code": outlet.code, "name": outlet.name })
        sheet.close()
    }

    CustomText { visible: root.label.trim() !== ""; text: root.label; size: 12; weight: Font.Light; color: Theme.darkText }
    Rectangle {
        objectName: "outletField"
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        Layout.preferredHeight: Math.max(52, chips.implicitHeight + 20)
        radius: 5
        border.color: Theme.lightGrey
        MouseArea { anchors.fill: parent; onClicked: sheet.open() }
        Flow {
            id: chips
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 4 / 5 - 10
            spacing: 6
            CustomText { visible: root.outlets.length === 0; text: "All Outlets"; color: Theme.hint; size: 14 }
            Repeater {
                model: root.outlets
                Rectangle {
                    required property var modelData
                    height: 30
                    width: Math.min(chips.width, chipText.implicitWidth + 40)
                    radius: 15
                    color: Theme.lightGrey
                    CustomText {
                        id: chipText
                        x: 12; anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 40
                        text: parent.modelData.name || ""
                        size: 13; maxLines: 1; elide: Text.ElideRight; wrapMode: Text.NoWrap; color: Theme.darkText
                    }
                    Icon {
                        anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter
                        name: "close"; size: 14; color: Theme.secondaryText
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.removed(parent.parent.modelData) }
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Icon {
                objectName: "outletClear"
                visible: root.outlets.length > 0
                name: "close"; size: 20; color: Theme.secondaryText
                MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.cleared() }
            }
            Icon { name: "arrow_down"; color: Theme.darkText }
        }
    }
    DraggableSheet {
        id: sheet
        title: Tr.t("select_outlet")
        Loader {
            anchors.fill: parent
            sourceComponent: root.chooser
            property var choose: root.choose
        }
    }
}
