import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Settings

// The settings screen: the menu alone in portrait (a tap opens the entry's page); in landscape the
// menu beside the selected entry's page. From the order screen's app bar it has a back arrow and
// no drawer.
Item {
    id: page
    objectName: "settingView"
    implicitWidth: 1280
    implicitHeight: 800

    readonly property var ctl: Controllers.get("SettingController")
    readonly property bool landscape: Device.landscape
    readonly property var items: ctl ? ctl.items : []
    readonly property var selected: ctl && ctl.selectedIndex >= 0 && ctl.selectedIndex < items.length
                                    ? items[ctl.selectedIndex] : null
    // The pages this build has for the right pane, by entry; the others show their caption.
    readonly property var panes: ({
        "user_information": "qrc:/qt/qml/NeltoPos/Settings/UserInformation.qml",
        "company_profile": "qrc:/qt/qml/NeltoPos/Settings/CompanyProfileView.qml",
        "printer": "qrc:/qt/qml/NeltoPos/Printer/PrinterListBuilder.qml",
        "transaction": "qrc:/qt/qml/NeltoPos/Settings/TransactionPageView.qml",
        "outlet": "qrc:/qt/qml/NeltoPos/Outlet/SettingOutletsView.qml",
        "cash_management": "qrc:/qt/qml/NeltoPos/Settings/SettingCashierView.qml",
        "user_management": "qrc:/qt/qml/NeltoPos/Settings/ManagementUserView.qml",
        "language": "qrc:/qt/qml/NeltoPos/Settings/SettingLanguageView.qml"
    })

    Component.onCompleted: ctl.initState(Navigator.currentArgument, !landscape)
    Keys.onBackPressed: (event) => { event.accepted = true; ctl.onBack() }

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    AppBarModule {
        id: appBar
        objectName: "appBar"
        z: 1
        width: parent.width
        title: Tr.t("setting")
        onBackPressed: page.ctl.onBack()
        leading: page.ctl.isFromAppBar ? null : drawerButton
        Component { id: drawerButton; DrawerButton { onClicked: drawer.open() } }
    }

    Row {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        SettingDrawerWidget {
            id: menu
            objectName: "settingMenu"
            width: page.landscape ? 320 : parent.width
            height: parent.height
            besidePage: page.landscape
            items: page.items
            positions: {
                if (!page.ctl)
                    return []
                page.ctl.isFromAppBar // the shown rows follow it
                return page.ctl.shownPositions(Device.desktopSystem)
            }
            selectedIndex: page.ctl ? page.ctl.selectedIndex : -1
            email: page.ctl ? page.ctl.email : ""
            companyName: page.ctl ? page.ctl.companyName : ""
            // Portrait: the entry's own page; landscape: the right pane only.
            onItemSelected: (position) => page.ctl.selectedItems(position, !page.landscape)
        }

        Rectangle {
            objectName: "settingPane"
            visible: page.landscape
            width: page.landscape ? parent.width - menu.width : 0
            height: parent.height
            color: "white"
            // Every entry's page is built with the screen and kept, so a tap only shows it.
            Repeater {
                model: page.landscape ? page.items : []
                delegate: Loader {
                    required property var modelData
                    required property int index
                    readonly property bool current: page.ctl.selectedIndex === index
                    objectName: "pane_" + modelData.key
                    anchors.fill: parent
                    visible: current
                    source: page.panes[modelData.key] || ""
                    // Inside the menu the pages go without their own app bar.
                    onLoaded: if (item.hasOwnProperty("showAppbar")) item.showAppbar = false
                }
            }
            Column {
                visible: page.selected !== null && !page.panes[page.selected.key]
                anchors.centerIn: parent
                spacing: 12
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: page.selected ? page.selected.icon : ""
                    size: 48
                    color: Theme.muted
                }
                CustomText {
                    objectName: "paneTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.selected ? Tr.t(page.selected.title) : ""
                    color: Theme.secondaryText
                    weight: Font.DemiBold
                }
            }
        }
    }

    // The printer entry's add button, in the two panes only.
    Rectangle {
        objectName: "printerAddButton"
        visible: page.landscape && page.selected !== null && page.selected.key === "printer"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        width: 56
        height: 56
        radius: 28
        color: Theme.primary
        Icon { anchors.centerIn: parent; name: "add"; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: Navigator.go("/printer_create_view") }
    }

    DrawerFrame {
        id: drawer
        anchors.fill: parent
        enabled: !page.ctl.isFromAppBar
    }
}
