import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The kit, each component in its states. page: "components" (its cards in four groups, chosen with
// --set parts=1,2), "dialogs", "sheets", "sheet", "panel", "filter", "migrate", "tour", "icons".
// qmlshot tools/qmlshot/gallery/KitGallery.qml 1366x768 out.png --set page=components --set parts=2
Rectangle {
    id: page
    property string page: "components"
    property int part: 1
    // Several parts on one picture: "1,2".
    property string parts: String(part)
    readonly property var shownParts: parts.split(",").map(Number)
    color: Theme.canvas

    SnackbarHost { anchors.fill: parent }

    component Card: Rectangle {
        default property alias content: body.data
        property string title
        property int span: 1
        property int part: 1
        // Full-width pieces (the app bars) use the card's whole width, as they use a screen's.
        property bool bleed: false
        visible: page.shownParts.indexOf(part) >= 0
        width: Math.min(flow.width, span * flow.cardWidth + (span - 1) * flow.spacing)
        height: body.y + body.implicitHeight + 16
        radius: 8
        color: "white"
        border.color: Theme.lightGrey
        CustomText { id: label; x: 12; y: 8; width: parent.width - 24; text: parent.title; size: 12; weight: Font.ExtraBold; color: Theme.subtle; wrapMode: Text.WordWrap }
        ColumnLayout { id: body; x: parent.bleed ? 1 : 12; y: label.y + label.height + 8; width: parent.width - 2 * x; spacing: 8 }
    }

    // The snackbars are raised over the shortest part, whose cards stay clear of the bars.
    readonly property bool showsSnackbars: page.page === "components" && page.shownParts.indexOf(4) >= 0
    readonly property real topReserve: showsSnackbars ? 72 : 12
    readonly property real bottomReserve: showsSnackbars ? (Device.isPhone ? 84 : 60) : 12

    Flickable {
        anchors.fill: parent
        contentHeight: flow.implicitHeight + page.topReserve + page.bottomReserve
        visible: page.page === "components"
        Flow {
            id: flow
            // Phones show the cards edge to edge, as their screens do.
            x: Device.isPhone ? 0 : 12
            y: page.topReserve
            width: parent.width - 2 * x
            spacing: 12
            readonly property int columns: Math.max(1, Math.floor(width / 370))
            readonly property real cardWidth: (width - (columns - 1) * spacing) / columns

            Card {
                span: 2
                bleed: true
                title: "AppBarModule · AppBarTransaction (phone and tablet systems)"
                part: 1
                AppBarModule { Layout.fillWidth: true; title: "Products"; showLogo: true; hasShadow: false }
                AppBarModule { Layout.fillWidth: true; title: "Companies"; hideBackNav: true; showLogo: true; showButtonLogout: true; hasShadow: false }
                AppBarTransaction { Layout.fillWidth: true; title: "Cashier"; desktop: false; online: false }
                AppBarTransaction { Layout.fillWidth: true; title: "Cashier"; desktop: false; online: true; isSyncing: true }
            }


            Card {
                title: "CustomText · ButtonCustom"
                part: 1
                CustomText { text: "CustomText (default size " + (Device.landscape ? "16.8" : "14") + ")"; color: Theme.darkText }
                CustomText { text: "Title 20 / 800"; size: 20; weight: Font.ExtraBold; color: Theme.accent }
                ButtonCustom { text: Tr.t("save"); leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48 }
                RowLayout {
                    Layout.fillWidth: true
                    ButtonCustom { text: "Outlined"; outlined: true; textColor: Theme.primary; minWidth: 120; leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48 }
                    ButtonCustom { text: "Busy"; isLoading: true; minWidth: 120; leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48 }
                }
                ButtonCustom { text: "No action (disabled look)"; enabled: false; textColor: Theme.secondaryText; leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48 }
                ButtonCustom {
                    text: "With icon"; backgroundColor: Theme.success; iconSpacing: 8
                    icon: Component { Icon { name: "check"; color: "white"; size: 20 } }
                    leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0; minHeight: 48
                }
            }


            Card {
                title: "Placeholders · loading · grid"
                part: 2
                RowLayout {
                    Layout.fillWidth: true
                    ContainerList { Layout.fillWidth: true; Layout.preferredHeight: 330; showSearch: false; itemCount: 0; online: true }
                    ContainerList { Layout.fillWidth: true; Layout.preferredHeight: 330; showSearch: false; itemCount: 0; online: false }
                }
                ContainerList {
                    Layout.fillWidth: true; Layout.preferredHeight: 160; showSearch: false; itemCount: 6; switchList: false
                    gridDelegate: Component { Rectangle { height: 40 + (tileIndex % 3) * 14; radius: 6; color: Theme.lightGrey; CustomText { anchors.centerIn: parent; text: "Tile " + tileIndex; size: 12 } } }
                }
            }


            Card {
                title: "BottomButton · SingleBottomButton · ModalPickImage"
                part: 2
                BottomButton { Layout.fillWidth: true; elevation: 0 }
                BottomButton { Layout.fillWidth: true; elevation: 0; isLoading: true; showCancel: false }
                SingleBottomButton { Layout.fillWidth: true; text: "Pay" }
                ModalPickImage { Layout.fillWidth: true; showDelete: true }
            }


            Card {
                title: "InputFieldCustom · InputFieldPhoneCustom"
                part: 1
                InputFieldCustom { Layout.fillWidth: true; leftPadding: 0; rightPadding: 0; hintText: "Product name" }
                InputFieldCustom { Layout.fillWidth: true; leftPadding: 0; rightPadding: 0; text: "Es Teh Manis"; hintText: "" }
                InputFieldCustom {
                    Layout.fillWidth: true; leftPadding: 0; rightPadding: 0; hintText: "E-mail"
                    Component.onCompleted: errorText = Tr.t("field_required")
                }
                InputFieldCustom {
                    Layout.fillWidth: true; leftPadding: 0; rightPadding: 0; readOnly: true; text: "Outlet Kemang"
                    suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                }
                InputFieldCustom { Layout.fillWidth: true; leftPadding: 0; rightPadding: 0; obscureText: true; text: "secret12"; outlined: false }
                InputFieldPhoneCustom { Layout.fillWidth: true; hintText: Tr.t("phone_number"); initialNumber: "81234567890" }
            }


            Card {
                title: "ContainerList · SliderItem (swiped: delete, edit, serve)"
                part: 2
                ContainerList {
                    id: list
                    Layout.fillWidth: true
                    Layout.preferredHeight: 380
                    itemCount: 4
                    showFilter: true
                    isFilter: true
                    showSwitch: true
                    hasDelete: true; hasEdit: true; hasServe: true
                    aclDelete: "data_stores.contacts.delete"
                    showCreateButton: true
                    headerText: function (i) { return i === 0 ? "A" : (i === 2 ? "B" : "") }
                    rowDelegate: Component {
                        Item {
                            implicitHeight: 56
                            CustomText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: ["Andi Wijaya", "Ayu Lestari", "Budi Santoso", "Bunga Citra"][index]; color: Theme.darkText; weight: Font.DemiBold }
                        }
                    }
                    Component.onCompleted: swipeTimer.start()
                    Timer {
                        id: swipeTimer; interval: 50
                        onTriggered: { const r = list.findChild("row1"); if (r) r.swipe.open(SwipeDelegate.Right) }
                    }
                    function findChild(name) {
                        function walk(item) {
                            if (item.objectName === name) return item
                            for (let i = 0; i < item.children.length; ++i) { const f = walk(item.children[i]); if (f) return f }
                            return null
                        }
                        return walk(list)
                    }
                }
            }


            Card {
                span: 3
                bleed: true
                title: "AppBarTransaction (desktop systems): syncing 42 %, completed, failed"
                part: 3
                // Desktop windows are never phone-narrow.
                visible: page.shownParts.indexOf(part) >= 0 && !Device.isPhone
                AppBarTransaction { Layout.fillWidth: true; title: "Admin"; desktop: true; appVersion: "1.0.0"; buildNumber: "42"; buildLabel: "b1"; downloadRunning: true; isSyncing: true; syncFraction: "0.42" }
                AppBarTransaction { Layout.fillWidth: true; title: "Admin"; desktop: true; appVersion: "1.0.0"; buildNumber: "42"; buildLabel: "b1"; downloadDone: true }
                AppBarTransaction { Layout.fillWidth: true; title: "Admin"; desktop: true; appVersion: "1.0.0"; buildNumber: "42"; buildLabel: "b1"; downloadDone: false }
            }


            Card {
                title: "SearchWidget · StickyHeader · AnimatedLoadingSync"
                part: 3
                SearchWidget {
                    Layout.fillWidth: true
                    title: Component { CustomText { text: "Order"; size: 20; weight: Font.DemiBold; color: Theme.darkText } }
                    backButton: Component { Icon { name: "arrow_back"; color: Theme.darkText } }
                }
                SearchWidget { Layout.fillWidth: true; searching: true; text: "kopi" }
                StickyHeaderList {
                    Layout.fillWidth: true; Layout.preferredHeight: 130
                    groupedList: [{ "group": "2026-12-21T10:00:00Z", "items": ["INV-001", "INV-002"] }, { "group": "2026-12-20T08:00:00Z", "items": ["INV-003"] }]
                    rowDelegate: Component { CustomText { leftPadding: 16; topPadding: 8; bottomPadding: 8; text: rowData; size: 14; color: Theme.darkText } }
                }
                Row { spacing: 12; AnimatedLoadingSync { isSyncing: false } AnimatedLoadingSync { isSyncing: true } SearchIcon {} }
            }


            Card {
                title: "CustomDropdownButton: text mode · menu open below the button"
                part: 3
                // The text mode first, so the open menu below covers nothing.
                CustomDropdownButton { Layout.fillWidth: true; textMode: true; value: "Outlet Kemang"; items: [{ "value": "a" }] }
                CustomDropdownButton {
                    id: dropdown
                    Layout.fillWidth: true
                    items: [{ "value": 1, "label": "Today" }, { "value": 7, "label": "Last 7 days" }, { "value": 30, "label": "Last 30 days" }]
                    value: 7
                    borderColor: Theme.darkText
                }
                Item { Layout.preferredHeight: 200; Layout.fillWidth: true }
            }


            Card {
                title: "CustomExpansionTile · ExpandedSection · AnimatedCount · TicketClipper"
                part: 3
                CustomExpansionTile {
                    Layout.fillWidth: true
                    title: "Product detail"
                    initiallyExpanded: true
                    CustomText { text: "SKU: KP-001"; size: 14; color: Theme.darkText }
                    CustomText { text: "Stock: 24 pcs"; size: 14; color: Theme.darkText }
                }
                CustomExpansionTile { Layout.fillWidth: true; title: "Variants"; CustomText { text: "Hot / Ice" } }
                ExpandedSection { Layout.fillWidth: true; expand: true; CustomText { text: "An open ExpandedSection"; color: Theme.darkText } }
                AnimatedCount { count: 1250; symbol: "Rp"; decimals: 2 }
                AnimatedCount { count: 1250; symbol: "Rp"; decimals: 2; split: true }
                AnimatedCount { count: 1250; symbol: "Rp"; decimals: 0; split: true }
                AnimatedCount { count: 42; plain: true }
                Item {
                    Layout.fillWidth: true; Layout.preferredHeight: 80
                    TicketClipper { anchors.fill: parent; color: Theme.darkText }
                    CustomText { anchors.centerIn: parent; text: "PROMO 10%"; weight: Font.Bold; color: Theme.darkText }
                }
            }


            Card {
                title: "SettingDrawerWidget · MultiSelectOutlets"
                part: 4
                SettingDrawerWidget {
                    Layout.fillWidth: true; Layout.preferredHeight: 230
                    selectedIndex: 1
                    email: "owner@tokokopi.id"; companyName: "Toko Kopi Senja"
                    items: [
                        { "name": "user_information", "title": "User Information", "icon": "user", "hasSubtitle": true },
                        { "name": "company_profile", "title": "Company Profile", "icon": "store", "hasSubtitle": true },
                        { "name": "printer", "title": "Printer", "icon": "printer" }
                    ]
                }
                MultiSelectOutlets { Layout.fillWidth: true; label: "Applies to Outlets"; outlets: [] }
                MultiSelectOutlets { Layout.fillWidth: true; label: "Applies to Outlets"; outlets: [{ "id": "1", "name": "Kemang" }, { "id": "2", "name": "Senopati" }] }
            }
        }
        Component.onCompleted: {
            if (page.showsSnackbars) {
                Snackbar.warning(Tr.t("dont_have_permission"), 60000, "OK", function () {})
                Snackbar.success("Saved successfully", 60000)
            }
            if (page.page === "components" && page.shownParts.indexOf(3) >= 0)
                menuTimer.start()
        }
    }

    Timer { id: menuTimer; interval: 100; onTriggered: dropdown.openMenu() }
    // Popups open once the page is in its window.
    Timer {
        running: true
        interval: 50
        onTriggered: {
            if (page.page === "dialogs") alert.open()
            if (page.page === "sheets") roles.open()
            if (page.page === "filter") filter.open()
            if (page.page === "migrate") migrate.open()
            if (page.page === "tour") tour.open()
            if (page.page === "sheet") outletSheet.open()
            if (page.page === "panel") panelPage.openPanel("country")
        }
    }

    // Dialogs and sheets, opened at once.
    Item {
        anchors.fill: parent
        visible: page.page === "dialogs"
        ModalAlertGlobal {
            id: alert
            title: "Delete product?"
            message: "The product will be removed from every outlet."
            type: "danger"
            cancelText: Tr.t("cancel")
            confirmText: Tr.t("delete")
        }
        Component.onCompleted: {
            if (page.page === "dialogs")
                Snackbar.info("Loading company data…", 0, false, true)
        }
    }
    Item {
        anchors.fill: parent
        visible: page.page === "sheets"
        ModalListView {
            id: roles
            title: "Pilih Role"
            selected: "2"
            results: [{ "id": "1", "name": "Admin", "rate": "0.0" }, { "id": "2", "name": "Cashier", "rate": "11" }, { "id": "3", "name": "Waiter", "rate": "-5" }, { "name": null }]
        }

    }
    Item {
        anchors.fill: parent
        visible: page.page === "filter"
        ModalFilterTransaction { id: filter; dateText: "21 December 2026" }

    }
    Item {
        anchors.fill: parent
        visible: page.page === "migrate"
        DialogMigrate { id: migrate; current: 3; last: 7 }
        ModalFinishTour { id: tour; title: "Your first sale is done!"; message: "Keep going: add more products to your catalogue."; buttonText: "Got it" }

    }
    Item {
        anchors.fill: parent
        visible: page.page === "sheet"
        DraggableSheet {
            id: outletSheet
            title: Tr.t("select_outlet")
            flickable: outlets
            ListView {
                id: outlets
                anchors.fill: parent
                clip: true
                model: ["Kemang", "Senopati", "Kelapa Gading", "Bintaro", "BSD", "Depok", "Bekasi", "Bogor", "Tangerang"]
                delegate: Rectangle {
                    required property string modelData
                    width: ListView.view.width; height: 56
                    CustomText { x: 20; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData; color: Theme.darkText; weight: Font.DemiBold }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
                }
            }
        }
    }
    ContainerPanel {
        id: panelPage
        anchors.fill: parent
        visible: page.page === "panel"
        panels: [
            WidgetPanels {
                panelKey: "country"
                title: "Country"
                view: Component {
                    ListView {
                        clip: true
                        model: ["Indonesia", "Malaysia", "Singapore", "Thailand", "Vietnam"]
                        delegate: CustomText { leftPadding: 20; topPadding: 14; bottomPadding: 14; text: modelData; color: Theme.darkText }
                    }
                }
            }
        ]
        Rectangle {
            anchors.fill: parent
            color: "white"
            CustomText { x: 20; y: 20; text: "Company profile"; size: 20; weight: Font.Bold; color: Theme.darkText }
        }
    }

    // Every glyph of Icon by the name callers give, in the kit's two colours.
    Flickable {
        anchors.fill: parent
        visible: page.page === "icons"
        contentHeight: glyphs.implicitHeight + 24
        Icon { id: probe; visible: false; name: "" }
        Flow {
            id: glyphs
            x: 12; y: 12
            width: parent.width - 24
            spacing: 8
            Repeater {
                model: Object.keys(probe.paths).sort()
                Rectangle {
                    required property string modelData
                    required property int index
                    width: Device.isPhone ? (glyphs.width - 16) / 3 : 132
                    height: 84
                    radius: 8
                    color: "white"
                    border.color: Theme.lightGrey
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 14
                        name: parent.modelData
                        size: 32
                        color: parent.index % 2 ? Theme.accent : Theme.darkText
                    }
                    CustomText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 56
                        text: parent.modelData
                        size: 12
                        color: Theme.secondaryText
                    }
                }
            }
        }
    }
}
