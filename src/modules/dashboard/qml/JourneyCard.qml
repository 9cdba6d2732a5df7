import QtQuick
import NeltoPos.Ui

// The feature journey: four items that lead to the opening balance, the printer, promotions and the
// transaction settings, each marked once opened, and each a step of the tour the home screen hosts.
// Shown on phone and tablet systems once the get-started sale is done.
Item {
    id: root
    objectName: "journeyCard"
    property var controller: Controllers.get("DashboardsController")
    // Items side by side (tablet) or one under another (phone).
    property bool landscape: true

    readonly property var tour: JourneyTourHost.tour
    readonly property bool mobileSystem: Device.os === "android" || Device.os === "ios"
    readonly property bool shown: !!controller && controller.isGetStartedCompleted && mobileSystem
    readonly property bool expanded: !controller || controller.isJourneyExpanded
    readonly property bool tourWanted: shown && !controller.isJourneyTourClosed
    // The tour starts once for each card built, when its first item is laid out.
    property bool firstLaidOut: false
    property bool tourStarted: false

    readonly property var items: [
        { key: "opening_balance", order: 12, text: "input_initial_balance", icon: "wallet",
          title: "Saldo Awal",
          description: "Dengan fitur ini Anda dapat memasukkan Saldo Awal sebelum memulai transaksi." },
        { key: "printer", order: 13, text: "connect_with_printer", icon: "printer",
          title: "Pengaturan Printer",
          description: "NeltoVEMO memiliki fitur Pengaturan Printer, sehingga memungkinkan untuk terhubung dengan berbagai jenis Printer." },
        { key: "promo", order: 14, text: "add_promo", icon: "percent",
          title: "Pengaturan Promo",
          description: "Berbagai kebutuhan promosi dapat Anda buat di aplikasi NeltoVEMO" },
        { key: "transaction", order: 15, text: "transaction_setting", icon: "settings",
          title: "Pengaturan Transaksi",
          description: "Pengaturan kebutuhan transaksi (Pajak, Piutang, dsb.) untuk kustomisasi pada kebutuhan masing masing outlet." }
    ]

    function isDone(key) {
        if (!controller)
            return false
        switch (key) {
        case "opening_balance": return controller.isOpeningBalanceJourneyOpened
        case "printer": return controller.isSetPrinterJourneyOpened
        case "promo": return controller.isPromoJourneyOpened
        case "transaction": return controller.isSetTransactionJourneyOpened
        }
        return false
    }

    function openItem(key) { controller.openJourneyItem(key) }

    function closeTour() {
        controller.closeJourneyTour()
        if (tour)
            tour.end()
    }

    // Brings an item into view in the sideways row and in the screen's scroll area.
    function reveal(item) {
        if (landscape) {
            const left = item.x
            const right = item.x + item.width
            if (left < row.contentX)
                row.contentX = left
            else if (right > row.contentX + row.width)
                row.contentX = Math.min(row.contentWidth - row.width, right - row.width)
        }
        for (let p = root.parent; p; p = p.parent) {
            if (p instanceof Flickable && p.flickableDirection !== Flickable.HorizontalFlick) {
                const top = item.mapToItem(p.contentItem, 0, 0).y
                const margin = 24
                if (top - margin < p.contentY)
                    p.contentY = Math.max(0, top - margin)
                else if (top + item.height + margin > p.contentY + p.height)
                    p.contentY = Math.min(Math.max(0, p.contentHeight - p.height), top + item.height + margin - p.height)
                break
            }
        }
    }

    function stepOf(i) {
        const entry = items[i]
        const last = i === items.length - 1
        const target = repeater.itemAt(i)
        return {
            order: entry.order,
            target: target,
            title: entry.title,
            description: entry.description,
            primaryText: last ? "Tutup" : "Selanjutnya",
            secondaryText: last ? "" : "Tutup",
            onPrimary: last ? root.closeTour : () => { root.revealStep(i + 1); root.tour.next() },
            onSecondary: root.closeTour,
            onTargetTapped: () => root.openItem(entry.key)
        }
    }
    function revealStep(i) {
        const target = repeater.itemAt(i)
        if (target)
            reveal(target)
    }

    // Items are tour targets only while the tour is wanted; the tour starts a moment after.
    function syncTour() {
        if (!tour)
            return
        const ready = tourWanted && expanded && firstLaidOut && repeater.count === items.length
        if (!ready) {
            for (const entry of items)
                tour.unregister(entry.order)
            return
        }
        for (let i = 0; i < items.length; ++i)
            tour.register(stepOf(i))
        if (!tourStarted)
            tourDelay.restart()
    }
    // The home screen is the one shown, with no sheet over it.
    function homeShown() { return Navigator.currentName === "/home" && !Navigator.dialogOpen }
    function startTour() {
        // Not over another page: the home screen must be the one shown.
        if (tourStarted || !tour || !tourWanted || !homeShown())
            return
        tourStarted = true
        revealStep(0)
        tour.start()
    }

    onTourWantedChanged: syncTour()
    onTourChanged: syncTour()
    onExpandedChanged: syncTour()
    onFirstLaidOutChanged: syncTour()
    Component.onDestruction: {
        if (tour) {
            for (const entry of items)
                tour.unregister(entry.order)
        }
    }

    Timer {
        id: tourDelay
        interval: 1
        onTriggered: root.startTour()
    }
    // A page or sheet over the home screen sets the tour aside; back on the home screen it starts,
    // or shows again the step it was at.
    property int pausedOrder: 0
    Connections {
        target: Navigator
        function onChanged() {
            if (!root.tour)
                return
            if (!root.homeShown()) {
                if (root.tour.running && root.tour.currentOrder > 0) {
                    root.pausedOrder = root.tour.currentOrder
                    root.tour.end()
                }
                return
            }
            if (!root.tourStarted) {
                if (root.firstLaidOut)
                    tourDelay.restart()
            } else if (root.pausedOrder > 0) {
                const order = root.pausedOrder
                root.pausedOrder = 0
                if (root.tourWanted)
                    root.tour.resume(order)
            }
        }
    }

    visible: shown
    implicitWidth: parent ? parent.width : 360
    implicitHeight: shown ? box.height : 0

    Rectangle {
        id: box
        width: parent.width
        height: header.height + (root.expanded ? content.height + 16 : 0)
        radius: 12
        color: "white"
        border.color: Theme.lightGrey
        clip: true

        Item {
            id: header
            objectName: "journeyHeader"
            width: parent.width
            height: 56
            CustomText {
                x: 16
                width: parent.width - 16 - 48
                anchors.verticalCenter: parent.verticalCenter
                text: "Jelajahi fitur fitur NeltoVEMO"
                size: root.landscape ? 16 : 14
                weight: Font.Bold
                color: Theme.darkText
            }
            Icon {
                objectName: "journeyArrow"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_down"
                color: Theme.darkText
                // Up while expanded.
                rotation: root.expanded ? 180 : 0
            }
            MouseArea { anchors.fill: parent; onClicked: root.controller.toggleJourney() }
        }

        Flickable {
            id: row
            objectName: "journeyItems"
            visible: root.expanded
            anchors.top: header.bottom
            x: 16
            width: parent.width - 32
            height: grid.height
            contentWidth: grid.width
            contentHeight: grid.height
            flickableDirection: Flickable.HorizontalFlick
            interactive: root.landscape && contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Grid {
                id: grid
                columns: root.landscape ? root.items.length : 1
                spacing: 12
                readonly property real tileWidth: root.landscape
                    ? Math.max(200, (row.width - spacing * (root.items.length - 1)) / root.items.length)
                    : row.width

                Repeater {
                    id: repeater
                    model: root.items.length
                    onCountChanged: root.syncTour()

                    delegate: Rectangle {
                        id: tile
                        required property int index
                        readonly property var entry: root.items[index]
                        readonly property bool done: root.isDone(entry.key)
                        readonly property color tint: done ? Theme.accent : Theme.muted
                        objectName: "journeyItem_" + entry.key
                        width: grid.tileWidth
                        height: root.landscape ? 104 : 56
                        radius: 12
                        color: "white"
                        border.color: Theme.lightGrey

                        Component.onCompleted: if (index === 0) root.firstLaidOut = true

                        // Tablet: the icon above the text, the mark at the end of the text's line.
                        Item {
                            visible: root.landscape
                            anchors.fill: parent
                            anchors.margins: 16
                            Icon { id: topIcon; name: tile.entry.icon; color: tile.tint; size: 28 }
                            CustomText {
                                anchors.left: parent.left
                                anchors.right: topMark.left
                                anchors.rightMargin: 8
                                anchors.bottom: parent.bottom
                                text: Tr.t(tile.entry.text)
                                size: 14
                                weight: Font.DemiBold
                                color: tile.done ? Theme.accent : Theme.darkText
                                maxLines: 2
                                elide: Text.ElideRight
                            }
                            Icon {
                                id: topMark
                                objectName: "journeyMark"
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                size: 20
                                name: tile.done ? "check_circle" : "arrow_right"
                                color: tile.done ? Theme.success : Theme.muted
                            }
                        }
                        // Phone: one row.
                        Item {
                            visible: !root.landscape
                            anchors.fill: parent
                            anchors.leftMargin: 16
                            anchors.rightMargin: 16
                            Icon {
                                id: rowIcon
                                anchors.verticalCenter: parent.verticalCenter
                                name: tile.entry.icon
                                color: tile.tint
                                size: 22
                            }
                            CustomText {
                                anchors.left: rowIcon.right
                                anchors.leftMargin: 12
                                anchors.right: rowMark.left
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                text: Tr.t(tile.entry.text)
                                size: 14
                                weight: Font.DemiBold
                                color: tile.done ? Theme.accent : Theme.darkText
                                maxLines: 1
                                elide: Text.ElideRight
                            }
                            Icon {
                                id: rowMark
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                size: 20
                                name: tile.done ? "check_circle" : "arrow_right"
                                color: tile.done ? Theme.success : Theme.muted
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.openItem(tile.entry.key) }
                    }
                }
            }
        }
        Item { id: content; height: row.height }
    }
}
