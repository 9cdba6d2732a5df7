import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The bar of the order screen. Desktop systems: title with clock and version, settings, sync
// button and the download status pill; phones and tablets: connection pill, sync, settings.
Rectangle {
    id: bar
    property string title
    property var hideBackNav: undefined
    // Version and build numbers read from the package information, and the fixed build label.
    property string appVersion: ""
    property string buildNumber: ""
    property string buildLabel: ""
    // The download state of the sync engine: the done flag and the finished fraction ("0.42").
    property bool downloadDone: Connectivity.isSyncDone
    property string syncFraction: Connectivity.syncFraction
    property bool online: Connectivity.isConnected
    property bool downloadRunning: Connectivity.isSync
    // Starts the master-data download: function(done), done() called when it ends either way.
    property var onlineFirst: null
    property bool isSyncing: false

    signal syncDone()
    // The bar asks the screen to open a route with arguments.
    signal navigate(string route, var args)

    property bool desktop: Device.desktopSystem
    readonly property int percent: KitRules.syncPercent(syncFraction)
    // The logo takes what the title and the right block leave, up to its 131; below half of
    // that it would be unreadable, so it gives way.
    readonly property real logoGap: width > 600 ? 32 : 8
    readonly property real logoRoom: width - 32 - (desktop ? longTitle.implicitWidth : Math.min(shortTitle.implicitWidth, width / 3))
                                     - rightBlock.implicitWidth - logoGap - 8
    readonly property real logoWidth: logoRoom >= 131 / 2 ? Math.min(131, logoRoom) : 0

    implicitHeight: 56
    implicitWidth: 800
    color: "white"

    // A download started anywhere shows here (desktop systems).
    onDownloadRunningChanged: if (desktop) isSyncing = downloadRunning

    function manualSync() {
        if (isSyncing)
            return
        isSyncing = true
        const finish = function () { bar.isSyncing = false; bar.syncDone() }
        if (typeof onlineFirst === "function")
            onlineFirst(finish)
        else
            finish()
    }

    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 6
        gradient: Gradient {
            GradientStop { position: 0; color: "#F5F5F5" }
            GradientStop { position: 1; color: "#00F5F5F5" }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 0

        // Phones and tablets: the title alone.
        CustomText {
            id: shortTitle
            visible: !bar.desktop
            Layout.maximumWidth: bar.width / 3
            elide: Text.ElideRight
            text: bar.title
            color: Theme.darkText
            weight: Font.DemiBold
            size: Device.isTablet ? 20 : 16
            maxLines: 1
            wrapMode: Text.NoWrap
        }
        // Desktop systems: title, and under it the clock and the version.
        ColumnLayout {
            id: longTitle
            visible: bar.desktop
            spacing: 4
            CustomText {
                text: bar.title
                color: Theme.darkText
                weight: Font.DemiBold
                size: 20
                wrapMode: Text.NoWrap
            }
            Row {
                Layout.alignment: Qt.AlignRight
                spacing: 8
                CustomText {
                    id: clock
                    objectName: "appBarClock"
                    // Digits differ in width: the clock is sized as if every digit were the widest,
                    // so the ticking seconds do not move the logo.
                    width: Math.ceil(clockMetrics.advanceWidth(text.replace(/[0-9]/g, clockMetrics.widestDigit)))
                    textAlign: Text.AlignRight
                    text: KitRules.clockText()
                    color: Theme.darkText
                    size: 12
                    weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    Timer {
                        interval: 1000; repeat: true; running: bar.desktop && bar.visible
                        onTriggered: clock.text = KitRules.clockText()
                    }
                    FontMetrics {
                        id: clockMetrics
                        font: clock.font
                        readonly property string widestDigit: {
                            let best = "0"
                            for (const d of "0123456789")
                                if (advanceWidth(d) > advanceWidth(best))
                                    best = d
                            return best
                        }
                    }
                }
                CustomText {
                    text: "Version: " + bar.appVersion + "(" + bar.buildNumber + ")(" + bar.buildLabel + ")"
                    color: Theme.muted
                    size: 12
                    weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                }
            }
        }
        Item { Layout.fillWidth: true }
        Logo {
            objectName: "appBarLogo"
            visible: bar.logoWidth > 0
            Layout.rightMargin: bar.logoGap
            Layout.preferredWidth: bar.logoWidth
            Layout.preferredHeight: 32
        }
        Item { Layout.fillWidth: true }

        // The right block keeps one width in every sync and connection state, so the logo stays put.
        RowLayout {
            id: rightBlock
            spacing: 0

            // Phones and tablets: connection pill first.
            Rectangle {
                objectName: "connectionPill"
                visible: !bar.desktop
                radius: height / 2
                color: Theme.pillBlue
                Layout.preferredHeight: onlineText.implicitHeight + 16
                Layout.preferredWidth: 6 + 8 + Math.max(onlineWidth.implicitWidth, offlineWidth.implicitWidth) + 24
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6; height: 6; radius: 3
                        color: bar.online ? Theme.success : Theme.danger
                    }
                    CustomText {
                        id: onlineText
                        objectName: "connectionText"
                        text: bar.online ? "Online" : "Offline"
                        color: bar.online ? Theme.success : Theme.danger
                        size: 17
                        weight: Font.Medium
                        wrapMode: Text.NoWrap
                    }
                }
                CustomText { id: onlineWidth; visible: false; text: "Online"; size: 17; weight: Font.Medium; wrapMode: Text.NoWrap }
                CustomText { id: offlineWidth; visible: false; text: "Offline"; size: 17; weight: Font.Medium; wrapMode: Text.NoWrap }
            }
            Item { visible: !bar.desktop; Layout.preferredWidth: 12 }

            // Desktop systems: settings first.
            SettingsButton { visible: bar.desktop; onClicked: bar.navigate("/setting", { "isFromAppBar": true }) }
            Item { visible: bar.desktop; Layout.preferredWidth: 12 }

            AnimatedLoadingSync {
                objectName: "syncButton"
                isSyncing: bar.isSyncing
                MouseArea { anchors.fill: parent; onClicked: bar.manualSync() }
            }

            Item { visible: !bar.desktop; Layout.preferredWidth: 12 }
            SettingsButton { visible: !bar.desktop; onClicked: bar.navigate("/setting", { "isFromAppBar": true }) }

            // Desktop systems: the download status pill.
            Rectangle {
                objectName: "statusPill"
                visible: bar.desktop
                Layout.leftMargin: 12
                Layout.preferredHeight: pillRow.implicitHeight + 20
                Layout.preferredWidth: pillRow.implicitWidth + 20
                radius: height / 2
                color: "#EBF5FB"
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 10
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 24
                        name: bar.isSyncing ? "cloud_sync" : (bar.downloadDone ? "cloud_done" : "cloud_off")
                        color: bar.isSyncing ? Theme.accent : (bar.downloadDone ? Theme.success : Theme.danger)
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        // As wide as the widest of its states.
                        width: Math.max(111, progressWidth.implicitWidth, completedWidth.implicitWidth, failedWidth.implicitWidth)
                        spacing: 8
                        CustomText {
                            objectName: "statusText"
                            text: bar.isSyncing ? "Sync Progress " + bar.percent + "%"
                                                : (bar.downloadDone ? "Sync Completed" : "Sync Failed")
                            color: !bar.isSyncing && !bar.downloadDone ? Theme.danger : Theme.darkText
                            size: 12
                            weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                        }
                        Rectangle {
                            visible: bar.isSyncing
                            width: 111; height: 6; radius: 3
                            color: "#F5F7F8"
                            Rectangle {
                                width: parent.width * Math.max(0, Math.min(1, Number(bar.syncFraction)))
                                height: parent.height
                                radius: 3
                                color: Theme.accent
                            }
                        }
                        CustomText { id: progressWidth; visible: false; text: "Sync Progress 100%"; size: 12; weight: Font.DemiBold; wrapMode: Text.NoWrap }
                        CustomText { id: completedWidth; visible: false; text: "Sync Completed"; size: 12; weight: Font.DemiBold; wrapMode: Text.NoWrap }
                        CustomText { id: failedWidth; visible: false; text: "Sync Failed"; size: 12; weight: Font.DemiBold; wrapMode: Text.NoWrap }
                    }
                    CustomText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("Open")
                        color: Theme.accent
                        size: 10
                        weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                        MouseArea {
                            anchors.fill: parent
                            anchors.margins: -6
                            onClicked: bar.navigate("/manual_sync_view", { "disableFancyDrawer": true })
                        }
                    }
                }
            }
        }
    }
}
