import QtQuick
import NeltoPos.Ui

// "/variant_master": the variant type list with its create button. The button is shown to every
// role; one without the create right is told so on a tap. It slides out of sight while a list
// scrolls towards its end.
Item {
    id: page
    objectName: "variantMasterPage"
    readonly property var ctl: Controllers.get("VariantController")
    readonly property var scrollState: Controllers.scrollState()
    readonly property bool scrolling: scrollState ? !!scrollState.isOnScroll : false
    readonly property alias list: list
    readonly property alias createButton: createButton

    implicitWidth: 1280
    implicitHeight: 800

    AccessGate { id: createGate; aclKey: "data_stores.products.variants.create" }

    function create() {
        if (!createGate.granted) {
            Snackbar.warning(Tr.t("dont_have_permission"))
            return
        }
        ctl.clearOptionDrafts()
        Navigator.go("/variant_create")
    }

    Component.onCompleted: if (scrollState) scrollState.isOnScroll = false

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        AppBarModule {
            id: appBar
            z: 1
            width: parent.width
            title: Tr.t("variant")
            onBackPressed: Navigator.close()
        }
        VariantListBuilder {
            id: list
            anchors.top: appBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            controller: page.ctl
        }
    }

    Rectangle {
        id: createButton
        objectName: "variantCreateButton"
        width: 56
        height: 56
        radius: 28
        color: Theme.accent
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: parent.height - height - 20 + (page.scrolling ? 120 : 0)
        Behavior on y { NumberAnimation { duration: 200 } }
        Icon { anchors.centerIn: parent; name: "add"; color: "white"; size: 28; strokeWidth: 2.5 }
        MouseArea { anchors.fill: parent; onClicked: page.create() }
    }
}
