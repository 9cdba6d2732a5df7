import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The custom-order sheet's body: the cart lines of the product open in the product menu, each with
// its edit chip, add-ons, price, quantity and a minus; with none left it runs emptyAction.
Item {
    id: custom
    objectName: "ordersCustomView"
    // Run (10 ms later) once no line is left to show.
    property var emptyAction: null
    // The list, for the sheet that carries it to scroll.
    readonly property alias list: view
    readonly property var rows: lines.customLines
    implicitHeight: view.contentHeight

    PortraitProductList { id: lines }

    // Only while shown: a closed sheet holding the view never runs its empty action.
    function checkEmpty() {
        if (visible && rows.length === 0)
            emptyLater.restart()
    }
    Timer {
        id: emptyLater
        interval: 10
        onTriggered: if (custom.visible && custom.rows.length === 0 && typeof custom.emptyAction === "function") custom.emptyAction()
    }
    onRowsChanged: checkEmpty()
    onVisibleChanged: checkEmpty()
    Component.onCompleted: checkEmpty()

    ListView {
        id: view
        objectName: "customLines"
        anchors.fill: parent
        clip: true
        visible: custom.rows.length > 0
        model: custom.rows
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            width: view.width
            RowLayout {
                width: parent.width
                height: Math.max(76, info.implicitHeight + 20)
                spacing: 8
                ColumnLayout {
                    id: info
                    Layout.leftMargin: 16
                    spacing: 4
                    Row {
                        spacing: 8
                        CustomText {
                            objectName: "customLineName"
                            width: Math.min(implicitWidth, 100)
                            text: entry.modelData.name
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                            weight: Font.Bold; size: 14; color: Theme.darkText
                        }
                        Rectangle {
                            objectName: "customLineEdit"
                            width: editText.implicitWidth + 16
                            height: 22
                            radius: 11
                            color: Theme.pillBlue
                            CustomText { id: editText; anchors.centerIn: parent; text: Tr.t("edit"); size: 12; color: Theme.accent }
                            MouseArea { anchors.fill: parent; onClicked: lines.editCustomLine(entry.modelData.line) }
                        }
                    }
                    CustomText {
                        objectName: "customLineAddOns"
                        visible: entry.modelData.addOns !== ""
                        Layout.fillWidth: true
                        text: "Add-on : " + entry.modelData.addOns
                        size: 12; color: Theme.secondaryText
                    }
                    CustomText {
                        objectName: "customLinePrice"
                        text: KitRules.money(entry.modelData.price, KitRules.symbol, KitRules.digits)
                        size: 13; color: Theme.secondaryText
                    }
                }
                Item { Layout.fillWidth: true }
                Item {
                    Layout.preferredWidth: custom.width / 3
                    Layout.fillHeight: true
                    Layout.rightMargin: 16
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        layoutDirection: Qt.RightToLeft
                        spacing: 8
                        Rectangle {
                            objectName: "customLineMinus"
                            width: 50; height: 50; radius: 25
                            color: "#C5E2F4"
                            Rectangle { anchors.centerIn: parent; width: 18; height: 2; color: "#2D98DA" }
                            MouseArea { anchors.fill: parent; onClicked: lines.minusCustomLine(entry.modelData.line) }
                        }
                        Rectangle {
                            width: 50; height: 50; radius: 25
                            color: Theme.canvas
                            CustomText {
                                objectName: "customLineQuantity"
                                anchors.centerIn: parent
                                text: String(entry.modelData.quantity)
                                weight: Font.Bold; size: 15; color: Theme.darkText
                            }
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: entry.index < custom.rows.length - 1 ? 1 : 0
                color: Theme.lightGrey
            }
        }
    }
}
