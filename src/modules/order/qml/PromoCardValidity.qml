import QtQuick
import NeltoPos.Ui

// "Detail promo" above the end of validity.
Column {
    property string endText
    property bool alignEnd: false
    spacing: 2
    CustomText {
        anchors.right: parent.alignEnd ? parent.right : undefined
        text: "Detail promo"
        color: Theme.accent
        weight: Font.Bold
        size: 13
        wrapMode: Text.NoWrap
    }
    CustomText {
        objectName: "promoCardValidUntil"
        anchors.right: parent.alignEnd ? parent.right : undefined
        text: parent.endText
        color: Theme.subtle
        size: 12
        wrapMode: Text.NoWrap
    }
}
