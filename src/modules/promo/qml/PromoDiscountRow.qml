import QtQuick
import NeltoPos.Ui
import NeltoPos.Promo

// One promotion of the list: name, description and validity on the left, the active badge and a
// more button on the right. A right-to-left swipe or the more button reveals the edit and delete
// actions, half the row on phones and a quarter elsewhere.
Item {
    id: row
    property var promo: ({})
    readonly property var ctl: PromoScreens.controller()
    readonly property real paneWidth: width * (Device.isPhone ? 0.5 : 0.25)
    // 0 closed, 1 fully open.
    property real position: 0
    readonly property bool isOpen: position > 0

    signal opened()
    signal editTapped()
    signal deleteTapped()

    function openPane() { position = 1 }
    function closePane() { position = 0 }

    objectName: "promoRow " + (promo.name || "")
    width: parent ? parent.width : 390
    implicitHeight: Math.max(details.implicitHeight, 48) + 28
    height: implicitHeight
    clip: true
    Behavior on position { enabled: !drag.active; NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

    Rectangle {
        id: front
        width: row.width
        height: row.height
        color: "white"

        Column {
            id: details
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40 - side.width - 12
            spacing: 4
            CustomText {
                objectName: "promoName"
                width: parent.width
                text: row.promo.name || ""
                size: Device.isPhone ? 14 : 16
                color: Theme.darkText
                weight: Font.Bold
            }
            CustomText {
                objectName: "promoDescription"
                width: parent.width
                visible: text !== ""
                text: row.promo.description || ""
                size: Device.isPhone ? 12 : 14
                color: Theme.secondaryText
            }
            CustomText {
                objectName: "promoValidity"
                width: parent.width
                text: row.ctl.validityText(row.promo.valid_date ? row.promo.valid_date.start || "" : "",
                                                       row.promo.valid_date ? row.promo.valid_date.end || "" : "")
                size: Device.isPhone ? 12 : 14
                color: Theme.subtle
            }
        }
        Row {
            id: side
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
                objectName: "activeBadge"
                readonly property bool active: row.promo.is_active === true
                anchors.verticalCenter: parent.verticalCenter
                width: badgeText.implicitWidth + 16
                height: 24
                radius: 12
                color: active ? Qt.rgba(0x20 / 255, 0xBF / 255, 0x6B / 255, 0.12) : Qt.rgba(0xEB / 255, 0x3B / 255, 0x5A / 255, 0.12)
                CustomText {
                    id: badgeText
                    objectName: "activeBadgeText"
                    anchors.centerIn: parent
                    text: Tr.t(parent.active ? "active" : "not_active")
                    size: 12
                    color: parent.active ? Theme.success : Theme.danger
                    weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                }
            }
            // The more button: three dots side by side.
            Item {
                objectName: "moreButton"
                width: 36
                height: 36
                Row {
                    anchors.centerIn: parent
                    spacing: 3
                    Repeater {
                        model: 3
                        Rectangle { width: 5; height: 5; radius: 2.5; color: Theme.darkText }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: row.ctl.onActionMore() ? row.openPane() : row.closePane()
                }
            }
        }
        TapHandler {
            onTapped: row.isOpen ? row.closePane() : row.opened()
        }
        DragHandler {
            id: drag
            target: null
            yAxis.enabled: false
            property real start: 0
            onActiveChanged: {
                if (active)
                    start = row.position
                else
                    row.position = row.position > 0.5 ? 1 : 0
            }
            onTranslationChanged: {
                if (active)
                    row.position = Math.max(0, Math.min(1, start - translation.x / row.paneWidth))
            }
        }
    }

    // The pane slides in over the row's end; the row stays, so its name shows which promotion the
    // actions are for.
    Row {
        objectName: "actionPane"
        x: row.width - row.position * row.paneWidth
        width: row.paneWidth
        height: row.height
        visible: row.position > 0
        Repeater {
            model: [{ key: "edit", color: Theme.warning }, { key: "delete", color: Theme.danger }]
            Rectangle {
                required property var modelData
                objectName: "action_" + modelData.key
                width: row.paneWidth / 2
                height: row.height
                color: modelData.color
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: parent.parent.modelData.key; color: "white"; size: 20 }
                    CustomText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Tr.t(parent.parent.modelData.key)
                        size: 12
                        color: "white"
                        weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        row.closePane()
                        if (parent.modelData.key === "edit")
                            row.editTapped()
                        else
                            row.deleteTapped()
                    }
                }
            }
        }
    }
}
