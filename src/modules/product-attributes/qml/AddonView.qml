import QtQuick
import NeltoPos.Ui

// "/addon": the add-on groups under the app bar, with the add button behind the create right.
Rectangle {
    id: page
    objectName: "addonView"
    color: "white"
    focus: true
    readonly property var controller: Controllers.get("AddonController")
    // A list is being scrolled towards its end: the add button slides out of the way.
    readonly property var scrollState: Controllers.scrollState()
    readonly property bool scrolling: scrollState ? !!scrollState.isOnScroll : false

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    Keys.onEscapePressed: if (Device.desktopSystem) Navigator.close()

    AppBarModule {
        id: bar
        objectName: "addonAppBar"
        z: 1
        width: parent.width
        title: Tr.t("add_on")
        onBackPressed: Navigator.close()
    }

    AddonListView {
        objectName: "addonListView"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: page.controller
    }

    UserManagementAuthorization {
        id: addGate
        objectName: "addonAddGate"
        aclKey: "data_stores.products.create"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: parent.height - 56 - 24 + (page.scrolling ? 120 : 0)
        Behavior on y { NumberAnimation { duration: 200 } }
        width: 56
        height: 56
        builder: Component {
            Rectangle {
                objectName: "addAddonButton"
                radius: 28
                color: Theme.primary
                Icon { anchors.centerIn: parent; name: "add"; color: "white" }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (granted)
                            Navigator.go("/addon_create")
                        else
                            Snackbar.warning(Tr.t("dont_have_permission"))
                    }
                }
            }
        }
    }
}
