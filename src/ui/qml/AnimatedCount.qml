import QtQuick
import NeltoPos.Ui

// A number that counts from its old to its new value: as money (symbol and blank, the company's
// decimals), as a plain number, or split into symbol, figure and ",00".
Row {
    id: root
    property real count: 0
    property bool plain: false
    property bool split: false
    property int duration: 500
    property string symbol: KitRules.currencySymbol()
    property int decimals: KitRules.roundDigits()
    property color color: Theme.darkText
    property bool hasStyle: false
    property real shown: count
    Behavior on shown { NumberAnimation { duration: root.duration; easing.type: Easing.Linear } }

    readonly property string moneyText: KitRules.money(shown, symbol, decimals)
    readonly property string middle: moneyText.length < 5 ? "" : moneyText.substring(2, moneyText.length - 3)

    spacing: 0
    CustomText {
        objectName: "countText"
        visible: !root.split
        text: root.plain ? String(root.shown) : root.moneyText
        color: root.color
        size: 20
        weight: Font.DemiBold
        wrapMode: Text.NoWrap
    }
    CustomText {
        visible: root.split
        anchors.baseline: mid.baseline
        anchors.baselineOffset: -1
        text: root.symbol
        color: root.color
        size: 14
        weight: Font.DemiBold
        wrapMode: Text.NoWrap
    }
    CustomText {
        id: mid
        objectName: "countMiddle"
        visible: root.split
        text: root.middle
        color: root.color
        size: 28
        weight: Font.DemiBold
        wrapMode: Text.NoWrap
    }
    CustomText {
        visible: root.split
        anchors.baseline: mid.baseline
        anchors.baselineOffset: -1
        text: ",00"
        color: root.hasStyle ? root.color : Theme.subtle
        size: 14
        weight: Font.DemiBold
        wrapMode: Text.NoWrap
    }
}
