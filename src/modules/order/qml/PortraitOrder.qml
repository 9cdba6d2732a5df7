import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The order screen taller than wide: search, held orders and the view toggle in the app bar, the
// customer box, the promotion strip, the category chips, the products, and the basket with Pay.
Rectangle {
    id: portrait
    objectName: "portraitOrder"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    // The host's customer-choice action (opens its customer sheet).
    property var customerAction: null
    // The host's custom-order sheet; handed on to the product list.
    property var openCustomOrder: null

    readonly property var orders: Controllers.get("OrdersController")
    readonly property var contacts: Controllers.get("ContactsController")
    readonly property var categories: Controllers.get("ProductCategoriesController")
    readonly property int lineCount: orders ? orders.lineCount : 0
    readonly property bool showGrid: orders ? !orders.isGrid : true

    function runCustomerAction() {
        if (typeof customerAction === "function")
            customerAction()
    }

    BarcodeScan {
        id: barcodeScan
        layout: BarcodeScan.Phone
        onQuantityRequested: (product) => Navigator.goDialog(quantityPage, {
            product: product,
            continueAction: function () { barcodeScan.continueDirectAdd(product) }
        })
        readonly property url quantityPage: "qrc:/qt/qml/NeltoPos/Order/BottomSheetProductDetail.qml"
    }
    PortraitOrderActions {
        id: portraitActions
        onCustomerActionRequested: portrait.runCustomerAction()
    }
    Debounce { id: searchDebounce; interval: 500; onTriggered: (text) => portraitActions.search(text) }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The app bar: back, title, search, held orders and the view toggle.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            color: "white"
            SearchWidget {
                id: searchBar
                objectName: "portraitSearch"
                anchors.fill: parent
                anchors.leftMargin: 4
                backButton: Component {
                    Item {
                        objectName: "portraitBack"
                        width: 40; height: 40
                        Icon { anchors.centerIn: parent; name: "arrow_back"; color: "black" }
                        MouseArea { anchors.fill: parent; onClicked: portraitActions.back() }
                    }
                }
                title: Component {
                    CustomText { text: Tr.t("order"); size: 18; weight: Font.Bold; color: "black" }
                }
                actions: Component {
                    Row {
                        spacing: 8
                        // Held orders, with the count of open orders.
                        Item {
                            objectName: "heldOrdersButton"
                            width: 40; height: 40
                            Rectangle {
                                anchors.fill: parent
                                radius: 20
                                color: Theme.canvas
                                Icon { anchors.centerIn: parent; name: "receipt"; size: 22; color: Theme.darkText }
                            }
                            Rectangle {
                                objectName: "heldOrdersBadge"
                                readonly property string label: portraitActions.badgeText(portrait.orders ? portrait.orders.openOrderCount : 0)
                                visible: label !== ""
                                x: -4; y: -4
                                width: 18; height: 18; radius: 9
                                color: Theme.danger
                                Text {
                                    objectName: "heldOrdersBadgeText"
                                    anchors.centerIn: parent
                                    text: parent.label
                                    color: "white"
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 8
                                    font.weight: Font.Bold
                                }
                            }
                            MouseArea { anchors.fill: parent; onClicked: portraitActions.redirectIntoCartTransaction() }
                        }
                        // List or grid: the toggle names the other view.
                        Rectangle {
                            objectName: "viewToggle"
                            width: 76; height: 34; radius: 17
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.pillBlue
                            Row {
                                anchors.centerIn: parent
                                spacing: 4
                                Icon { name: portrait.showGrid ? "list" : "grid"; size: 16; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                                CustomText {
                                    objectName: "viewToggleText"
                                    text: portrait.showGrid ? "List" : "Grid"
                                    size: 12; weight: Font.DemiBold; color: Theme.accent
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: { portrait.orders.setGridList(!portrait.orders.isGrid); portrait.orders.updateItems() }
                            }
                        }
                    }
                }
                onChanged: (text) => searchDebounce.run(text)
                onCancel: { searchDebounce.cancel(); portraitActions.search("") }
                onScan: barcodeScan.scanCamera()
            }
        }

        // The customer box.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Rectangle {
                objectName: "customerBox"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                radius: 8
                border.color: Theme.lightGrey
                color: "white"
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    spacing: 10
                    Icon { name: "face"; size: 22; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                    CustomText {
                        objectName: "customerName"
                        anchors.verticalCenter: parent.verticalCenter
                        readonly property var chosen: portrait.contacts ? portrait.contacts.choosedCustomer : ({})
                        text: chosen && chosen.name ? chosen.name : Tr.t("select_customer")
                        color: chosen && chosen.name ? Theme.darkText : Theme.muted
                        size: 14
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: portrait.runCustomerAction() }
            }
            Component.onCompleted: portraitActions.prepareCustomer()
        }

        PanelPromo {
            Layout.fillWidth: true
        }

        // The category chips.
        ListView {
            id: chips
            objectName: "categoryChips"
            readonly property var shown: {
                const list = portrait.categories ? portrait.categories.categories : []
                return list.filter((c) => !c.is_add_on)
            }
            readonly property string selected: portrait.categories ? portrait.categories.selectedCategory : ""
            visible: shown.length > 0 || (portrait.categories && portrait.categories.isLoading)
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 44 : 0
            Layout.leftMargin: 16
            orientation: ListView.Horizontal
            spacing: 8
            clip: true
            model: shown.length + 1
            property real lastX: 0
            onContentXChanged: {
                const pixels = contentX - originX
                const extent = Math.max(0, contentWidth - width)
                if (pixels >= 0 && pixels <= extent && extent - pixels > 0)
                    Controllers.scrollState().setIsOnScroll(contentX >= lastX)
                lastX = contentX
                if (pixels > 0.9 * extent)
                    portraitActions.loadMoreCategories()
            }
            delegate: Rectangle {
                id: chip
                required property int index
                readonly property var category: index === 0 ? null : chips.shown[index - 1]
                readonly property string categoryId: category ? String(category.id) : ""
                readonly property bool chosen: chips.selected === categoryId
                objectName: "categoryChip" + index
                height: 34
                y: (chips.height - height) / 2
                width: chipText.implicitWidth + 28
                radius: 17
                color: chosen ? "#C5E2F4" : "white"
                border.color: chosen ? "#C5E2F4" : "#EDEEF1"
                CustomText {
                    id: chipText
                    objectName: "categoryChipText"
                    anchors.centerIn: parent
                    text: chip.category ? chip.category.name : Tr.t("all")
                    color: chip.chosen ? "#2D98DA" : "#A5AEBD"
                    weight: chip.chosen ? Font.DemiBold : Font.Normal
                    size: 13
                    wrapMode: Text.NoWrap
                }
                MouseArea { anchors.fill: parent; onClicked: portraitActions.setCategory(chip.categoryId) }
            }
        }

        OrderPortraitListBuilder {
            objectName: "portraitProducts"
            Layout.fillWidth: true
            Layout.fillHeight: true
            openCustomOrder: portrait.openCustomOrder
            screenActions: portraitActions
        }

        // The basket and Pay, while the cart has lines.
        Rectangle {
            objectName: "portraitBottomBar"
            visible: portrait.lineCount > 0
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? 75 : 0
            color: "white"
            Rectangle {
                anchors.bottom: parent.top
                width: parent.width
                height: 6
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.06) }
                }
            }
            RowLayout {
                anchors.fill: parent
                anchors.margins: 14
                spacing: 8
                Rectangle {
                    objectName: "basketButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    radius: 8
                    border.color: Theme.accent
                    color: "white"
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        Icon { name: "basket"; size: 22; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                        CustomText {
                            objectName: "basketCount"
                            anchors.verticalCenter: parent.verticalCenter
                            text: String(portrait.lineCount)
                            color: Theme.accent; weight: Font.Bold; size: 16
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: portraitActions.openSummary() }
                }
                ButtonCustom {
                    objectName: "portraitPay"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    borderRadius: 8
                    leftPadding: 8; rightPadding: 8; topPadding: 0; bottomPadding: 0
                    isLoading: portraitActions.payBusy
                    property real shownTotal: portrait.orders ? portrait.orders.total : 0
                    Behavior on shownTotal { NumberAnimation { duration: 500; easing.type: Easing.Linear } }
                    text: Tr.t("pay") + " - " + KitRules.money(shownTotal, KitRules.symbol, KitRules.digits)
                    onClicked: portraitActions.pay()
                }
            }
        }
    }
}
