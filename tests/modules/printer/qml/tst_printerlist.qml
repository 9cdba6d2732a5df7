import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Printer
import "../../../ui/qml/finder.js" as Find

// The printer list and "/printer" over the local table: the empty state, the role avatars, the
// subtitles, the row taps, delete (the built-in printer refused) and edit, and the add button
// that opens the form from a reset state.
Item {
    id: root
    width: 800
    height: 600

    Component { id: listComponent; PrinterListBuilder { anchors.fill: parent } }
    Component { id: screenComponent; PrinterView { anchors.fill: parent } }

    function printer(id, name, type, kind, ip, vendor) {
        return { id: id, type: type, paper_size: "50 x 100 mm", all_receipt: true, order_ticket: true,
                 delivery_address: false, product_category: [],
                 selected_printer: { name_printer: name, ip: ip, port: kind === "network" ? "9100" : "",
                                     vendor_id: vendor || "", product_id: "", is_ble: false, state: false,
                                     type_printer: kind } }
    }
    readonly property var everyRole: [
        printer("p1", "Kitchen BT", "kitchen", "bluetooth", "AA:BB:CC:00:00:01"),
        printer("p2", "Label USB", "label", "usb", "/dev/usb/lp0", "04b8"),
        printer("p3", "Both LAN", "cashier&kitchen", "network", "192.168.1.50"),
        printer("p4", "Counter", "cashier", "bluetooth", "AA:BB:CC:00:00:02"),
        printer("p5", "Odd", "bar", "network", "192.168.1.51"),
    ]

    TestCase {
        name: "PrinterList"
        when: windowShown

        function ctl() { return PrinterScreens.controller() }
        function openList(stored, component) {
            Harness.reset([], [])
            Harness.storePrinters(stored)
            Harness.open("/printer")
            Snackbar.reset()
            return createTemporaryObject(component || listComponent, root)
        }
        function row(list, name) { return Find.shown(list, "printerRow " + name) }
        function slider(item) {
            let s = item
            while (s && s.swipe === undefined)
                s = s.parent
            return s
        }

        // Each route's page loads from the module's resources.
        function test_routePages_data() {
            return ["PrinterView", "PrinterDiscoveryView", "PrinterWifiDiscoveryView", "PrinterBleDiscoveryView",
                    "PrinterBleClasicDiscoveryView"].map(name => ({ tag: name, url: "qrc:/qt/qml/NeltoPos/Printer/" + name + ".qml" }))
        }
        function test_routePages(data) {
            const component = Qt.createComponent(data.url)
            compare(component.status, Component.Ready, component.errorString())
        }

        // No stored printer: the empty state; "try again" reads the table again.
        function test_emptyThenTryAgain() {
            const list = openList([])
            const empty = Find.shown(list, "printerEmptyState")
            verify(empty !== null)
            Harness.storePrinters([root.everyRole[3]])
            mouseClick(Find.named(empty, "printerTryAgain"))
            tryVerify(() => row(list, "Counter") !== null)
            verify(Find.shown(list, "printerEmptyState") === null)
        }

        // Offline the list still shows its rows, never the no-connection state.
        function test_neverOffline() {
            const list = openList([root.everyRole[3]])
            list.containerList.online = false
            verify(row(list, "Counter") !== null)
            compare(list.containerList.area, "list")
        }

        // The avatar's colour and picture by role (any other role: blue with the label picture),
        // and the subtitle: the vendor id for USB, the address otherwise.
        function test_rows_data() {
            return [
                { tag: "kitchen", name: "Kitchen BT", color: "#f7b731", picture: "kitchen_print", icon: "bluetooth", sub: "AA:BB:CC:00:00:01" },
                { tag: "label", name: "Label USB", color: "#20bf6b", picture: "label_print", icon: "usb", sub: "04b8" },
                { tag: "cashier&kitchen", name: "Both LAN", color: "#a46e3d", picture: "kitchen_cashier", icon: "wifi", sub: "192.168.1.50" },
                { tag: "cashier", name: "Counter", color: "#2d98da", picture: "cashier_print", icon: "bluetooth", sub: "AA:BB:CC:00:00:02" },
                { tag: "other role", name: "Odd", color: "#2d98da", picture: "label_print", icon: "wifi", sub: "192.168.1.51" },
            ]
        }
        function test_rows(data) {
            const list = openList(root.everyRole)
            const r = row(list, data.name)
            verify(r !== null)
            compare(String(Find.named(r, "printerAvatar").color), data.color)
            verify(String(r.picture).endsWith("/assets/images/" + data.picture + ".png"), r.picture)
            verify(Find.named(r, "connectionIcon " + data.icon) !== null)
            compare(Find.named(r, "printerSubtitle").text, data.sub)
        }

        // The stored order, unsorted.
        function test_storedOrder() {
            const list = openList(root.everyRole)
            compare(ctl().printerSettings.map(p => p.id), ["p1", "p2", "p3", "p4", "p5"])
            verify(row(list, "Odd") !== null)
        }

        // A tap opens the row's actions; while some are open a tap on another row closes (its
        // own, closed already) and turns the flag off; the next tap opens it.
        function test_rowTaps() {
            const list = openList(root.everyRole)
            const first = row(list, "Kitchen BT")
            const second = row(list, "Label USB")
            mouseClick(first)
            tryVerify(() => slider(first).isOpen)
            verify(ctl().slidablePrinterList)
            mouseClick(second)
            verify(!ctl().slidablePrinterList)
            verify(!slider(second).isOpen)
            mouseClick(second)
            tryVerify(() => slider(second).isOpen)
            verify(ctl().slidablePrinterList)
        }

        // One tap on delete removes the printer and closes its kind's connection; the device's
        // own built-in printer is refused with a warning.
        function test_delete_data() {
            return [
                { tag: "usb printer", stored: printer("u1", "Label USB", "label", "usb", "/dev/usb/lp0", "04b8"),
                  deleted: true, closes: "disconnect usb" },
                { tag: "built-in", stored: printer("s1", "Inner", "cashier", "bluetooth", "", "sunmi_printer_android"),
                  deleted: false },
            ]
        }
        function test_delete(data) {
            const list = openList([data.stored, root.everyRole[3]])
            const name = data.stored.selected_printer.name_printer
            const r = row(list, name)
            mouseClick(r)
            tryVerify(() => slider(r).position === -1) // slid fully in
            mouseClick(Find.named(slider(r), "swipe_delete"))
            tryVerify(() => (row(list, name) === null) === data.deleted)
            compare(Harness.storedIds(), data.deleted ? ["p4"] : [data.stored.id, "p4"])
            compare(Harness.warnings(), data.deleted ? [] : [Harness.tr("print_cant_deleted")])
            if (data.deleted)
                tryVerify(() => Harness.log().indexOf(data.closes) >= 0)
        }

        // Edit loads the stored printer into the form and opens it, not reset.
        function test_edit() {
            const list = openList(root.everyRole)
            const r = row(list, "Label USB")
            mouseClick(r)
            tryVerify(() => slider(r).position === -1) // slid fully in
            mouseClick(Find.named(slider(r), "swipe_edit"))
            tryCompare(Navigator, "currentName", "/printer_create_view")
            compare(ctl().idSettingPrint, "p2")
            compare(ctl().selectedPrinter.vendor_id, "04b8")
            compare(ctl().nameText, "Label USB")
            compare(ctl().choosedType, "label")
            compare(ctl().choosedIp, "/dev/usb/lp0")
        }

        // The add button opens the form reset (an edit left unsaved does not carry over), passing
        // on the route's own "isFromGetStarted" or false.
        function test_add_data() {
            return [
                { tag: "plain", argument: null, passed: false },
                { tag: "from the checklist", argument: { isFromGetStarted: true }, passed: true },
            ]
        }
        function test_add(data) {
            Harness.reset([], [])
            Harness.storePrinters(root.everyRole)
            Navigator.goClear("/printer", data.argument)
            const page = createTemporaryObject(screenComponent, root)
            tryVerify(() => row(page, "Counter") !== null)
            ctl().idSettingPrint = "p4"
            mouseClick(Find.named(page, "addPrinterButton"))
            tryCompare(Navigator, "currentName", "/printer_create_view")
            compare(ctl().idSettingPrint, "")
            compare(!!(Navigator.currentArgument && Navigator.currentArgument.isFromGetStarted), data.passed)
        }
    }
}
