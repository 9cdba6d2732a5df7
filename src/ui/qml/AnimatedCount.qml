import QtQuick
import NeltoPos.Ui

// A number that counts from its old to its new value: as money (symbol and blank, the company's
// decimals), as a plain number, or split into symbol, figure and decimal part.
Row {
    id: root
    property real count: 0
    property bool plain: false
    property bool split: false
    property int duration: 500
    property string symbol: KitRules.symbol
    property int decimals: KitRules.digits
    property color color: Theme.darkText
    property bool hasStyle: false
    property real shown: count
    Behavior on shown { NumberAnimation { duration: root.duration; easing.type: Easing.Linear } }

    readonly property string moneyText: KitRules.money(shown, symbol, decimals)
    // The split form: the figure after the symbol (with a leading blank, and the sign when
    // negative) and the decimal part as the money text writes it (separator and digits), which
    // is empty without decimals.
    readonly property var parts: {
        let rest = moneyText
        let sign = ""
        if (rest.startsWith("-")) {
            sign = "-"
            rest = rest.substring(1)
        }
        if (rest.startsWith(symbol))
            rest = rest.substring(symbol.length)
        rest = rest.trim()
        const tail = decimals > 0 && rest.length > decimals ? rest.substring(rest.length - decimals - 1) : ""
        return { "middle": " " + sign + rest.substring(0, rest.length - tail.length), "decimals": tail }
    }
    readonly property string middle: parts.middle
    readonly property string decimalText: parts.decimals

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
        objectName: "countSymbol"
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
        objectName: "countDecimals"
        visible: root.split && root.decimalText !== ""
        anchors.baseline: mid.baseline
        anchors.baselineOffset: -1
        text: root.decimalText
        color: root.hasStyle ? root.color : Theme.subtle
        size: 14
        weight: Font.DemiBold
        wrapMode: Text.NoWrap
    }
}
