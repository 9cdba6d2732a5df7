import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The promotions the order has obtained, at the top of the desktop order screen's right-hand
// column; each chip claims its promotion as the order's payment promotion or releases it.
Item {
    id: got
    objectName: "promoGot"
    readonly property var engine: PromoPanels.engine()
    // The obtained promotions as rows: a line added to the order keeps the rows' delegates.
    readonly property var promos: engine.eligibleRows
    readonly property string claimedId: engine.claimedPaymentPromoId

    implicitWidth: 360
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            color: Theme.canvas
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8
                PromoBadge { size: 20; Layout.alignment: Qt.AlignVCenter }
                CustomText {
                    Layout.fillWidth: true
                    text: Tr.t("Promo Diperoleh")
                    weight: Font.Bold
                    color: Theme.darkText
                    wrapMode: Text.NoWrap
                }
            }
        }

        Repeater {
            model: got.promos
            Item {
                id: row
                required property var modelData
                required property int index
                readonly property bool claimed: got.claimedId !== "" && modelData.id === got.claimedId
                // The engine's mark of a promotion whose quota is used up.
                readonly property bool usedUp: modelData.quota && Number(modelData.quota.remaining) === -1
                objectName: "promoGotRow" + index
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    CustomText {
                        Layout.fillWidth: true
                        text: row.modelData.name
                        color: Theme.darkText
                        maxLines: 1
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    Rectangle {
                        objectName: "promoGotChip"
                        readonly property string label: (row.claimed ? Tr.t("selected") : Tr.t("select")).toUpperCase()
                        Layout.preferredWidth: chipText.implicitWidth + 24
                        Layout.preferredHeight: 28
                        radius: 14
                        color: row.claimed ? "#FFF1E3" : "white"
                        border.color: row.claimed ? "transparent" : Theme.accent
                        border.width: row.claimed ? 0 : 1
                        opacity: row.usedUp ? 0.5 : 1
                        CustomText {
                            id: chipText
                            anchors.centerIn: parent
                            text: parent.label
                            color: row.claimed ? "#F7862D" : Theme.accent
                            weight: Font.Bold
                            size: 12
                            wrapMode: Text.NoWrap
                        }
                        TapHandler {
                            enabled: !row.usedUp
                            onTapped: got.engine.tapEligiblePromoChip(row.index)
                        }
                    }
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
            }
        }
    }
}
