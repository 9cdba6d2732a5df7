import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// The role sheet's body: cashier, kitchen, both, and label (only with showLabel), each passing its
// role to choose().
Column {
    id: roles
    objectName: "chooseTypePrinter"
    property bool showLabel: false
    signal choose(string role)

    readonly property var entries: [
        { role: "cashier", title: Tr.t("cashier"), desc: Tr.t("desc_cashire") },
        { role: "kitchen", title: Tr.t("kitchen"), desc: Tr.t("desc_kitchen") },
        { role: "cashier&kitchen", title: Tr.t("cashier") + " & " + Tr.t("kitchen"),
          desc: Tr.t("desc_cashire") + " & " + Tr.t("desc_kitchen") },
        { role: "label", title: Tr.t("label"), desc: Tr.t("desc_label") },
    ]

    Repeater {
        model: roles.entries.filter(e => e.role !== "label" || roles.showLabel)
        Rectangle {
            id: row
            required property var modelData
            objectName: "role " + modelData.role
            width: roles.width
            height: Math.max(72, text.implicitHeight + 24)
            color: tap.pressed ? Theme.canvas : "white"
            Column {
                id: text
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: chevron.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                CustomText {
                    width: parent.width
                    text: row.modelData.title
                    size: 16
                    weight: Font.Bold
                    color: Theme.darkText
                }
                CustomText {
                    width: parent.width
                    text: row.modelData.desc
                    size: 13
                    color: Theme.secondaryText
                }
            }
            Icon {
                id: chevron
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_right"
                size: 20
                color: Theme.muted
            }
            Rectangle { anchors.bottom: parent.bottom; x: 20; width: parent.width - 40; height: 1; color: Theme.divider }
            MouseArea { id: tap; anchors.fill: parent; onClicked: roles.choose(row.modelData.role) }
        }
    }
}
