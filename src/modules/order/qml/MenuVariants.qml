import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The phone menu's variant choice: one block per category of the cart's variant map, its options
// in two columns; "selected" options are highlighted, "disabled" ones greyed and ignore taps.
ColumnLayout {
    id: variants
    required property var orders
    readonly property var groups: orders ? orders.variantsByCategory : ({})
    readonly property var names: Object.keys(groups)
    spacing: 16
    visible: names.length > 0

    Repeater {
        model: variants.names
        delegate: ColumnLayout {
            id: block
            required property string modelData
            Layout.fillWidth: true
            spacing: 8
            CustomText {
                Layout.fillWidth: true
                text: block.modelData + " - " + Tr.t("choose_one")
                weight: Font.Bold
                color: Theme.darkText
            }
            GridLayout {
                id: grid
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 12
                readonly property real tileWidth: (width - columnSpacing) / 2
                Repeater {
                    model: variants.groups[block.modelData] || []
                    delegate: Rectangle {
                        id: tile
                        required property var modelData
                        readonly property string status: modelData.status || ""
                        objectName: "variant " + (modelData.name || "")
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: grid.tileWidth / 2.5
                        radius: 8
                        color: status === "selected" ? Theme.primary : (status === "disabled" ? Theme.lightGrey : "white")
                        border.color: status === "selected" ? Theme.primary : Theme.lightGrey
                        border.width: 1
                        CustomText {
                            anchors.fill: parent
                            anchors.margins: 8
                            text: tile.modelData.name || ""
                            maxLines: 2
                            elide: Text.ElideRight
                            textAlign: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: tile.status === "selected" ? "white" : (tile.status === "disabled" ? Theme.muted : Theme.darkText)
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: tile.status !== "disabled"
                            onClicked: variants.orders.startChooseVariant(tile.modelData)
                        }
                    }
                }
            }
        }
    }
}
