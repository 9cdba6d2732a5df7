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

    // Counts as models: a redraw of the cart updates the tiles in place instead of rebuilding
    // them under the tap that caused it.
    Repeater {
        model: variants.names.length
        delegate: ColumnLayout {
            id: block
            required property int index
            readonly property string modelData: variants.names[index] || ""
            readonly property var options: variants.groups[modelData] || []
            Layout.fillWidth: true
            spacing: 8
            CustomText {
                Layout.fillWidth: true
                text: block.modelData + " - " + Tr.t("choose_one")
                weight: Font.Bold
                color: Theme.darkText
            }
            Grid {
                id: grid
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 12
                // A positioner: the tiles' heights follow the width given from above.
                readonly property real tileWidth: (block.width - columnSpacing) / 2
                Repeater {
                    model: block.options.length
                    delegate: Rectangle {
                        id: tile
                        required property int index
                        readonly property var modelData: block.options[index] || ({})
                        readonly property string status: modelData.status || ""
                        objectName: "variant " + (modelData.name || "")
                        width: grid.tileWidth
                        height: grid.tileWidth / 2.5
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
