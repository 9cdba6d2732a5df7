import QtQuick
import NeltoPos.Ui
import NeltoPos.Promo

// The four promotion kinds: "special" and "by_quantity" open their lists, the other two are
// greyed and marked "Coming Soon". Also the promotion pane of the master-data menu (no tour there).
Item {
    id: root
    objectName: "promoDataListBuilder"
    implicitWidth: 390
    implicitHeight: column.implicitHeight

    readonly property var ctl: PromoScreens.controller()
    // The kinds step's target.
    property Item specialRow: null
    readonly property var kinds: [
        { title: "special_discount", description: "special_discount_desc", live: true },
        { title: "discount_by_qty", description: "discount_by_qty_desc", live: true },
        { title: "discount_by_amount", description: "discount_by_amount_desc", live: false },
        { title: "discount_by_product", description: "discount_by_product_desc", live: false }
    ]

    Component.onCompleted: ctl.updatePromoTourOrder(1)

    Column {
        id: column
        width: parent.width
        Repeater {
            id: rows
            model: root.kinds
            onItemAdded: (index, item) => { if (index === 0) root.specialRow = item }
            Item {
                id: row
                required property var modelData
                required property int index
                objectName: "promoKind" + index
                width: column.width
                height: Math.max(texts.implicitHeight, 40) + 32
                opacity: modelData.live ? 1 : 0.45
                Column {
                    id: texts
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 40 - trailing.width - 12
                    spacing: 4
                    CustomText {
                        width: parent.width
                        text: Tr.t(row.modelData.title)
                        size: Device.isPhone ? 14 : 16
                        color: Theme.darkText
                        weight: Font.Bold
                    }
                    CustomText {
                        width: parent.width
                        text: Tr.t(row.modelData.description)
                        size: Device.isPhone ? 12 : 14
                        color: Theme.secondaryText
                    }
                }
                Item {
                    id: trailing
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    width: row.modelData.live ? 24 : badge.width
                    height: 24
                    Icon {
                        visible: row.modelData.live
                        anchors.centerIn: parent
                        name: "arrow_right"
                        color: Theme.darkText
                    }
                    Rectangle {
                        id: badge
                        objectName: "comingSoon"
                        visible: !row.modelData.live
                        anchors.verticalCenter: parent.verticalCenter
                        width: soon.implicitWidth + 16
                        height: 24
                        radius: 12
                        color: Theme.lightGrey
                        CustomText {
                            id: soon
                            anchors.centerIn: parent
                            text: "Coming Soon"
                            size: 12
                            color: Theme.secondaryText
                            weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: row.modelData.live
                    onClicked: root.ctl.onKindTapped(row.index)
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: row.index < 3 ? 1 : 0
                    color: Theme.divider
                }
            }
        }
    }
}
