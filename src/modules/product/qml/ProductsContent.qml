import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// The products screen: the catalogue list under the module bar and the speed-dial add button
// (add data, create package). A view: the page gives the modes, whether the button shows and the
// create right, and answers leaving and the two actions.
Item {
    id: root
    property bool isFromDashboard: false
    property bool isFromStartSelling: false
    property bool showAddButton: true
    // The role holds "data_stores.products.create".
    property bool canCreate: false
    // A list is being scrolled towards its end: the add button slides out of sight.
    property bool scrolling: false
    readonly property alias fab: fab

    // Escape or the back action: the page clears the list's state and closes the screen.
    signal leave()
    signal addProductRequested()
    signal packageRequested()

    implicitWidth: 1280
    implicitHeight: 800

    function refuse() { Snackbar.warning(Tr.t("dont_have_permission")) }
    function addData() { if (canCreate) addProductRequested(); else refuse() }
    function createPackage() { if (canCreate) packageRequested(); else refuse() }

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "productsAppBar"
            Layout.fillWidth: true
            z: 1
            title: Tr.t("product")
            onBackPressed: root.leave()
        }
        UnfocusWidget {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Only phones and tablets hide the keyboard on a tap outside a field.
            tapAction: Device.desktopSystem ? function() {} : null
            ProductsListBuilder {
                objectName: "productsList"
                anchors.fill: parent
                isFromDashboard: root.isFromDashboard
                isFromStartSelling: root.isFromStartSelling
            }
        }
    }

    FancyFab {
        id: fab
        objectName: "productsFab"
        anchors.fill: parent
        visible: root.showAddButton
        slideOffset: root.scrolling ? 120 : 0
        Behavior on slideOffset { NumberAnimation { duration: 200 } }
        scale: visible ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
        transformOrigin: Item.BottomRight
        actions: [
            { label: Tr.t("add") + " " + Tr.t("data"), icon: "add", action: root.addData },
            { label: Tr.t("create_package"), icon: "box", action: root.createPackage }
        ]
    }

    KeyBoardShortcuts {
        objectName: "escapeKey"
        anchors.fill: parent
        keySet: [Qt.Key_Escape]
        onShortcut: root.leave()
    }
}
