import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The app bar's menu button of a screen inside the navigation drawer.
ToolButton {
    objectName: "drawerButton"
    focusPolicy: Qt.NoFocus
    contentItem: Icon { name: "menu"; size: 22 }
}
