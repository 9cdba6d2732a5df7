import QtQuick
import NeltoPos.Ui

// One key of the function-key bar: a button that is also its function key's shortcut. A grey
// key keeps both; what it then does is its handler's business.
ButtonCustom {
    id: key
    property int functionKey: 0
    property bool grey: false
    property bool filled: false
    signal activated()

    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    minHeight: 1
    borderRadius: 4
    // Keys share their row equally, whatever their labels.
    implicitWidth: 10
    outlined: !filled
    fontSize: filled ? 20 : 15
    backgroundColor: filled ? (grey ? "#C9CED7" : "#20BF6B") : "white"
    borderColor: grey ? "#EDEEF1" : "#2D98DA"
    textColor: filled ? "white" : (grey ? "#A5AEBD" : "#2D98DA")
    onClicked: activated()

    KeyBoardShortcuts {
        anchors.fill: parent
        keySet: [key.functionKey]
        enabled: key.functionKey !== 0
        onShortcut: key.activated()
    }
}
