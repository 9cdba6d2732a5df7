import QtQuick
import NeltoPos.Ui

// A whole number that counts from the value shown before to the new one.
CustomText {
    id: root
    property real count: 0
    property real shown: count
    Behavior on shown { NumberAnimation { duration: 500; easing.type: Easing.Linear } }
    text: String(Math.round(shown))
    color: Theme.darkText
    size: 28
    weight: Font.DemiBold
    wrapMode: Text.NoWrap
}
