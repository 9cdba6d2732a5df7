import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// One row of the order summary: a parent cart line with its child lines, its discount and reward
// mark. Swiped away it leaves the cart; tapped it opens in the product menu.
SliderRemoveItem {
    id: row
    // The summary row (a parent cart line, as its map) and the row list it belongs to.
    property var line: ({})
    property var rows: null
    // The row's own child lines, for each of them its child lines, and the row total, as the row
    // list holds them: a row reads only its own lines.
    property var childLines: []
    property var grandChildLines: []
    property real total: 0
    readonly property var product: line.product || ({})
    readonly property var children: childLines
    readonly property bool isReward: line.isReward === true
    readonly property string variantText: SummaryFormat.variantNames(line)
    readonly property string discountText: SummaryFormat.discountText(line)
    readonly property color rewardColor: "#FA8231"

    objectName: "summaryRow"
    onDismissed: if (rows) rows.remove(row.rowIndex)
    onClicked: if (rows) rows.select(row.rowIndex)

    content: Component {
        ColumnLayout {
            width: row.width
            spacing: 4
            Item { Layout.preferredHeight: 8 }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    CustomText {
                        objectName: "rowName"
                        Layout.fillWidth: true
                        text: (row.product.catalog && row.product.catalog.name) ? row.product.catalog.name : (row.product.name || "")
                        weight: Font.Bold
                        size: 14
                        maxLines: 2
                        elide: Text.ElideRight
                        color: Theme.darkText
                    }
                    CustomText {
                        objectName: "rowVariants"
                        visible: row.variantText !== ""
                        Layout.fillWidth: true
                        text: row.variantText
                        size: 12
                        color: Theme.secondaryText
                    }
                }
                CustomText {
                    objectName: "rowTotal"
                    Layout.alignment: Qt.AlignTop
                    text: SummaryFormat.currency(row.total)
                    weight: Font.Bold
                    size: 14
                    wrapMode: Text.NoWrap
                    color: row.isReward ? row.rewardColor : Theme.darkText
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                CustomText {
                    objectName: "rowQuantity"
                    Layout.fillWidth: true
                    text: SummaryFormat.quantityPrice(row.line)
                    size: 12
                    color: Theme.secondaryText
                }
                CustomText {
                    objectName: "rowGross"
                    text: SummaryFormat.currency(SummaryFormat.pureTotal(row.line))
                    size: 12
                    wrapMode: Text.NoWrap
                    color: Theme.secondaryText
                }
            }
            Repeater {
                model: row.children
                delegate: ColumnLayout {
                    id: child
                    required property var modelData
                    required property int index
                    readonly property var grandChildren: row.grandChildLines[index] || []
                    readonly property bool several: modelData.quantity > 1
                    Layout.fillWidth: true
                    Layout.leftMargin: 28
                    Layout.rightMargin: 16
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        CustomText {
                            objectName: "childName"
                            Layout.fillWidth: true
                            text: child.modelData.product ? child.modelData.product.name : ""
                            size: 12
                            color: Theme.darkText
                        }
                        CustomText {
                            objectName: "childTotal"
                            visible: !child.several
                            text: SummaryFormat.currency(SummaryFormat.lineTotal(child.modelData))
                            size: 12
                            wrapMode: Text.NoWrap
                            color: Theme.darkText
                        }
                    }
                    RowLayout {
                        visible: child.several
                        Layout.fillWidth: true
                        CustomText {
                            objectName: "childQuantity"
                            Layout.fillWidth: true
                            text: SummaryFormat.quantityPrice(child.modelData)
                            size: 12
                            color: Theme.secondaryText
                        }
                        CustomText {
                            text: SummaryFormat.currency(SummaryFormat.lineTotal(child.modelData))
                            size: 12
                            wrapMode: Text.NoWrap
                            color: Theme.darkText
                        }
                    }
                    Repeater {
                        model: child.grandChildren
                        delegate: CustomText {
                            required property var modelData
                            Layout.leftMargin: 12
                            text: "- " + (modelData.product ? modelData.product.name : "")
                            size: 12
                            color: Theme.secondaryText
                        }
                    }
                }
            }
            RowLayout {
                objectName: "rowDiscount"
                visible: row.discountText !== ""
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                CustomText { Layout.fillWidth: true; text: Tr.t("discount"); size: 12; color: Theme.secondaryText }
                CustomText {
                    objectName: "rowDiscountText"
                    text: row.discountText
                    size: 12
                    wrapMode: Text.NoWrap
                    color: Theme.success
                }
            }
            RowLayout {
                objectName: "rowReward"
                visible: row.isReward
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 6
                // The promotion mark: a small tag.
                Rectangle {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    radius: 3
                    rotation: 45
                    color: "transparent"
                    border.color: row.rewardColor
                    border.width: 2
                    Rectangle { anchors.centerIn: parent; width: 4; height: 4; radius: 2; color: row.rewardColor }
                }
                CustomText {
                    objectName: "rowPromoName"
                    Layout.fillWidth: true
                    text: row.line.promoName || ""
                    size: 12
                    color: row.rewardColor
                }
            }
            Item { Layout.preferredHeight: 8 }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.divider }
        }
    }
}
