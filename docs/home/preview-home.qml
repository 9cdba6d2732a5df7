import QtQuick
import NeltoPos.Ui
import "../../src/modules/home/qml"

// Sample data for pictures of the home frame, its drawer during a download and the progress dialog.
Item {
    id: page
    property string show: "frame" // "drawer", "dialog"
    Home {
        anchors.fill: parent
        showBell: !Device.desktopSystem
        showStartSelling: !Device.desktopSystem
        drawerShown: page.show === "drawer"
        dashboard: Component {
            Item {
                Grid {
                    anchors.fill: parent
                    anchors.margins: 16
                    columns: page.width > page.height ? 3 : 1
                    spacing: 12
                    Repeater {
                        model: ["Total sales", "Transactions", "Best selling"]
                        Rectangle {
                            width: (page.width - 32 - 24) / (page.width > page.height ? 3 : 1)
                            height: 96
                            radius: 8
                            color: "white"
                            CustomText { x: 16; y: 16; text: modelData; color: Theme.secondaryText }
                            CustomText { x: 16; y: 48; text: "Rp 0"; weight: Font.Bold; size: 20 }
                        }
                    }
                }
            }
        }
        drawer.companyName: "Toko Maju Jaya"
        drawer.downloading: true
        drawer.syncLabel: "Contacts"
        drawer.syncLine: "Synchronizing 42%"
        drawer.syncShare: 0.42
        drawer.versionLine: "Version: 3.2.1(321)(1.0.0)"
        drawer.entries: [
            {title: "Dashboard", icon: "grid", current: true},
            {title: Tr.t("start_selling"), icon: "box", current: false},
            {title: Tr.t("transaction"), icon: "list", current: false},
            {title: "Master Data", icon: "edit", current: false},
            {title: Tr.t("report"), icon: "calendar", current: false},
            {title: Tr.t("close_cashier"), icon: "check_circle", current: false},
            {title: Tr.t("manual_sync"), icon: "sync", current: false},
            {title: Tr.t("setting"), icon: "settings", current: false},
            {title: Tr.t("logout"), icon: "logout", current: false}
        ]
    }
    SyncProgressDialog {
        anchors.fill: parent
        visible: page.show === "dialog"
        progressLine: "Syncing Contacts... 2/5"
    }
}
