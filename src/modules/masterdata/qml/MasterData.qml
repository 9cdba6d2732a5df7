import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.MasterData

// The master-data menu: tiles on a portrait screen; tiles beside the chosen area's list, with
// its add button, on a landscape one; the navigation drawer at the side.
Item {
    id: page
    objectName: "masterDataPage"
    implicitWidth: 1280
    implicitHeight: 800

    readonly property bool landscape: width > height
    readonly property MasterDataController controller: Controllers.get("MasterDataController")
    // Re-read when the selection, the orientation or the connection changes.
    readonly property string addKind: {
        controller.selectedIndex
        return screen.addButton(page.landscape, Connectivity.isConnected)
    }

    MasterDataScreen { id: screen }

    function runAction(action) {
        screen.add(action)
        fab.expanded = false
    }

    Component.onCompleted: controller.getRole()
    Keys.onBackPressed: (event) => { event.accepted = screen.onBack() }

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    AppBarModule {
        id: appBar
        z: 1
        width: parent.width
        // Fixed, not translated.
        title: "Master Data"
        leading: Component { DrawerButton { onClicked: drawer.open() } }
    }

    Component {
        id: tileDelegate
        Rectangle {
            required property int index
            required property var modelData
            readonly property bool selected: page.landscape && index === page.controller.selectedIndex
            objectName: "tile_" + modelData.name
            width: ListView.view.width
            height: page.landscape ? 64 : 60
            color: selected ? "#EBF5FB" : "white"
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: modelData.icon
                    color: selected ? Theme.primary : Theme.secondaryText
                }
                CustomText {
                    objectName: "tileTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Tr.t(modelData.titleKey)
                    weight: selected ? Font.Bold : Font.DemiBold
                    color: selected ? Theme.primary : Theme.secondaryText
                }
            }
            Icon {
                visible: !page.landscape
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_right"
                color: Theme.muted
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
            MouseArea {
                anchors.fill: parent
                onClicked: page.controller.select(index, !page.landscape)
            }
        }
    }

    Row {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        ListView {
            id: tiles
            objectName: "tilePane"
            // Two parts of eight in landscape; the whole width in portrait.
            width: page.landscape ? parent.width * 2 / 8 : parent.width
            height: parent.height
            clip: true
            model: page.controller.tiles
            delegate: tileDelegate
        }

        Rectangle {
            objectName: "detailPane"
            visible: page.landscape
            width: page.landscape ? parent.width * 6 / 8 : 0
            height: parent.height
            color: "white"
            Rectangle { width: 1; height: parent.height; color: Theme.divider }
            // The area's own list where its module gives one; otherwise its name stands here.
            readonly property string areaName: page.controller.tiles[page.controller.selectedIndex].name
            readonly property var areaLists: ({
                "product": "qrc:/qt/qml/NeltoPos/Product/ProductsListBuilder.qml",
                "variant": "qrc:/qt/qml/NeltoPos/ProductAttributes/VariantListBuilder.qml",
                "add_on": "qrc:/qt/qml/NeltoPos/ProductAttributes/AddonListView.qml",
                "customer": "qrc:/qt/qml/NeltoPos/Contact/ContactsListBuilder.qml",
                "payment_method": "qrc:/qt/qml/NeltoPos/PaymentMethods/PaymentMethodListBuilder.qml",
                "promo": "qrc:/qt/qml/NeltoPos/Promo/PromoDataListBuilder.qml"
            })
            Loader {
                id: areaList
                objectName: "detailList"
                x: 1
                width: parent.width - 1
                height: parent.height
                active: page.landscape && source !== ""
                source: parent.areaLists[parent.areaName] || ""
                // The customer list browses here; a row opens the customer's detail page.
                onLoaded: if (parent.areaName === "customer") item.animatableSearch = false
                Connections {
                    target: areaList.item
                    ignoreUnknownSignals: true
                    function onChosen(contact) { Navigator.go("/detail_contact", contact) }
                }
            }
            Column {
                visible: areaList.status !== Loader.Ready
                anchors.centerIn: parent
                spacing: 12
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: page.controller.tiles[page.controller.selectedIndex].icon
                    size: 48
                    color: Theme.muted
                }
                CustomText {
                    objectName: "detailTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.t(page.controller.tiles[page.controller.selectedIndex].titleKey)
                    color: Theme.secondaryText
                    weight: Font.DemiBold
                }
            }
        }
    }

    // The add button of the selected area; the products' one opens two actions.
    Column {
        id: fab
        objectName: "addButton"
        visible: page.addKind !== ""
        property bool expanded: false
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        spacing: 12

        Repeater {
            model: fab.expanded && page.addKind === "product"
                   ? [{ label: Tr.t("add") + " " + Tr.t("data"), action: "product" },
                      { label: Tr.t("create_package"), action: "create_package" }]
                   : []
            delegate: Rectangle {
                required property var modelData
                objectName: "addAction_" + modelData.action
                anchors.right: parent.right
                height: 40
                width: label.implicitWidth + 32
                radius: 20
                color: "white"
                border.color: Theme.divider
                CustomText {
                    id: label
                    anchors.centerIn: parent
                    text: modelData.label
                    color: Theme.darkText
                }
                MouseArea {
                    anchors.fill: parent
                    // Folding the button removes this action, so it runs first.
                    onClicked: page.runAction(modelData.action)
                }
            }
        }

        Rectangle {
            objectName: "addButtonFab"
            anchors.right: parent.right
            width: 56
            height: 56
            radius: 28
            color: Theme.primary
            Icon {
                anchors.centerIn: parent
                name: fab.expanded ? "close" : "add"
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (page.addKind === "product")
                        fab.expanded = !fab.expanded
                    else
                        screen.add(page.addKind)
                }
            }
        }
    }

    DrawerFrame {
        id: drawer
        anchors.fill: parent
    }
}
