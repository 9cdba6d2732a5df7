import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The phone product menu (route "/menu_product_portrait"): the item of the entry, its add-ons,
// quantity, note and more options for one cart line. The cart holds the state; the page shows it
// and hands every input on.
Item {
    id: page
    objectName: "showMenuProductPortrait"
    readonly property var orders: Controllers.get("OrdersController")
    // The route's arguments as the page was opened with them: product, orderItem, isEditModal
    // (read once: a sheet opened over the page is the navigator's current entry then).
    property var routeArguments: ({})
    readonly property bool locked: actions.lockedReward
    readonly property string itemName: actions.chosenName !== "" ? actions.chosenName : ((routeArguments.product || {}).name || "")

    ProductMenuActions {
        id: actions
        product: page.routeArguments.product || ({})
        orderItem: page.routeArguments.orderItem || ({})
        isEditModal: page.routeArguments.isEditModal === true
    }
    Component.onCompleted: {
        routeArguments = Navigator.currentArgument || {}
        actions.openPage()
        actions.prepareVariants()
        stepper.show(orders.menuQuantityController)
    }
    Connections {
        target: page.orders
        function onOrderModalSectionChanged() { stepper.show(page.orders.menuQuantityController) }
    }

    function back() { orders.handleBackMenu() }
    function save() {
        if (actions.save(true))
            Navigator.close()
    }
    function remove() {
        actions.remove()
        Navigator.close()
    }
    function showSummary() {
        if (actions.showSave)
            Navigator.goDialog("qrc:/qt/qml/NeltoPos/Order/MenuProductSummary.qml", {})
    }

    Keys.onBackPressed: page.back()
    Keys.onEscapePressed: page.back()
    focus: true

    Rectangle { anchors.fill: parent; color: "white" }
    // A tap outside the fields ends the editing.
    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "menuAppBar"
            Layout.fillWidth: true
            title: Tr.t("order")
            onBackPressed: page.back()
        }
        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: body
                x: 16
                y: 16
                width: scroller.width - 32
                spacing: 20
                // Header band: the name (and, with the list right, the item's price), the stepper.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        CustomText {
                            objectName: "menuTitle"
                            Layout.fillWidth: true
                            text: page.itemName
                            maxLines: 2
                            elide: Text.ElideRight
                            weight: Font.Bold
                            size: 18
                            color: Theme.darkText
                        }
                        UserManagementAuthorization {
                            objectName: "headerPriceGate"
                            aclKey: "sales.invoices.price.list"
                            builder: Component {
                                AnimatedCount {
                                    objectName: "headerPrice"
                                    visible: granted
                                    count: actions.chosenPrice
                                    color: Theme.primary
                                }
                            }
                        }
                    }
                    MenuStepper {
                        id: stepper
                        locked: page.locked
                        onMinus: page.orders.startMinusMenuItems()
                        onPlus: actions.plus()
                        onEdited: (t) => actions.input("quantity", t)
                        onTapped: page.orders.setCursorOnRight()
                    }
                }
                MenuVariants {
                    objectName: "menuVariants"
                    Layout.fillWidth: true
                    orders: page.orders
                    visible: !page.locked && names.length > 0
                }
                MenuAddons {
                    objectName: "menuAddons"
                    Layout.fillWidth: true
                    orders: page.orders
                    options: actions.addonOptions
                    visible: !page.locked && options.length > 0
                }
                MenuOptions {
                    Layout.fillWidth: true
                    orders: page.orders
                    actions: actions
                    locked: page.locked
                }
            }
        }
        // Bottom bar: the menu total (a tap shows the line's summary), Delete and Save.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 75
            color: "white"
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            MouseArea {
                objectName: "menuTotalArea"
                x: 0; width: totalBox.width + 32; height: parent.height
                onClicked: page.showSummary()
            }
            ColumnLayout {
                id: totalBox
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                CustomText { text: "Total"; color: Theme.secondaryText }
                Row {
                    spacing: 6
                    AnimatedCount {
                        objectName: "menuTotal"
                        count: page.orders ? page.orders.menuLineTotal : 0
                        color: Theme.darkText
                        hasStyle: true
                    }
                    Icon {
                        visible: actions.chosenId !== ""
                        name: "arrow_down"
                        rotation: 180
                        size: 18
                        color: Theme.primary
                    }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                ButtonCustom {
                    objectName: "menuDelete"
                    visible: actions.isEditModal
                    width: 116 + 16
                    leftPadding: 8; rightPadding: 8
                    text: Tr.t("delete")
                    outlined: true
                    borderColor: Theme.danger
                    textColor: Theme.danger
                    onClicked: page.remove()
                }
                ButtonCustom {
                    objectName: "menuSave"
                    visible: actions.showSave
                    width: 116 + 16
                    leftPadding: 8; rightPadding: 8
                    text: Tr.t("save")
                    onClicked: page.save()
                }
            }
        }
    }
}
