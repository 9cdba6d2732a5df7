import QtQuick
import NeltoPos.Ui

// The add-on list as a screen body and as the master-data panel: the group list, centred, in the
// keyboard-dismissing wrapper. Loaded alone it reads the registered AddonController.
UnfocusWidget {
    id: view
    objectName: "addonListView"
    property var controller: null
    readonly property alias listBuilder: builder

    AddOnListBuilder {
        id: builder
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        controller: view.controller
    }
}
