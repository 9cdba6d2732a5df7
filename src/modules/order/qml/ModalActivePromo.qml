import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The dialog of active promotions: a ticket card per promotion with its discount, remaining
// quota and end date; a tap on a card's upper part shows its terms, a double tap its detail.
Popup {
    id: dialog
    objectName: "modalActivePromo"
    readonly property var engine: PromoPanels.engine()
    readonly property var promos: engine ? engine.matchedPromos : []
    readonly property var flags: engine ? engine.expandedCards : []
    readonly property real screenWidth: parent ? parent.width : 0
    readonly property real screenHeight: parent ? parent.height : 0

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(900, screenWidth - 40)
    height: Math.max(0, screenHeight - 40)
    x: (screenWidth - width) / 2
    y: 20
    padding: 0
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    background: Rectangle { radius: 12; color: "white" }

    contentItem: Item {
        MouseArea { anchors.fill: parent; onClicked: dialog.forceActiveFocus() }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                CustomText {
                    anchors.centerIn: parent
                    text: "Promo"
                    size: 18
                    weight: Font.Bold
                    color: Theme.darkText
                    wrapMode: Text.NoWrap
                }
                Rectangle {
                    objectName: "activePromoClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32; height: 32; radius: 16
                    color: Theme.lightGrey
                    Icon { anchors.centerIn: parent; name: "close"; size: 18; color: Theme.darkText }
                    MouseArea { anchors.fill: parent; onClicked: dialog.close() }
                }
            }

            ListView {
                id: cards
                objectName: "activePromoCards"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 12
                // Nothing until the openers set a flag per card.
                model: dialog.flags.length > 0 ? dialog.promos : []
                delegate: PromoTicketCard {
                    width: cards.width
                    engine: dialog.engine
                    expanded: index < dialog.flags.length && dialog.flags[index] === true
                }
            }
        }
    }
}
