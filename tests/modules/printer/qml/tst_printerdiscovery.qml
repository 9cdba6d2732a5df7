import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Printer
import "../../../ui/qml/finder.js" as Find

// The device search on the real controller: the scripted devices and what each system shows of
// them, choosing and clearing, connecting (done only once connected), the typed network printer
// against fake network printers, and the switches and placeholder routes.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var bluetooth: [{ name: "BT-58", address: "AA:BB:CC:00:00:01" },
                                      { name: "BT-80", address: "AA:BB:CC:00:00:02" }]
    readonly property var usb: [{ name: "TM-T82", address: "/dev/usb/lp0", vendorId: "04b8", productId: "0202" }]

    Component { id: discovery; PrinterDiscoveryView { anchors.fill: parent } }
    Component { id: wifiDiscovery; PrinterWifiDiscoveryView { anchors.fill: parent } }
    Component { id: bleDiscovery; PrinterBleDiscoveryView { anchors.fill: parent } }
    Component { id: bleClasicDiscovery; PrinterBleClasicDiscoveryView { anchors.fill: parent } }

    TestCase {
        name: "PrinterDiscovery"
        when: windowShown

        function ctl() { return PrinterScreens.controller() }

        // The search screen on a system, for a kind (the form's sheet sets the kind before it opens).
        function openSearch(os, kind) {
            Harness.reset(root.bluetooth, root.usb)
            Device.os = os
            Harness.open("/printer_discovery")
            if (kind)
                ctl().onChange("typePrinter", kind)
            return createTemporaryObject(discovery, root)
        }
        function row(page, name) { return Find.shown(page, "deviceRow " + name) }
        // The found rows as a person sees them: the column lays a new row out at the next frame,
        // and until then the row has no width, so a tap on it would land on nothing.
        function waitForRows(page, name) {
            tryVerify(() => row(page, name) !== null, 10000)
            waitForItemPolished(row(page, name).parent)
        }
        function ticked(page, name) { return Find.named(row(page, name), "deviceTick").visible }
        function typeInto(field, text) {
            mouseClick(field.field)
            for (const ch of text)
                keyClick(ch)
        }
        function cleanup() { Device.os = "linux" }

        // Each opening searches again; the rows are the devices of the kind, the address line
        // hidden on Windows and for USB on Android.
        function test_rows_data() {
            return [
                { tag: "bluetooth on linux", os: "linux", kind: "bluetooth", names: ["BT-58", "BT-80"], address: true },
                { tag: "usb on linux", os: "linux", kind: "usb", names: ["TM-T82"], address: true },
                { tag: "usb on android", os: "android", kind: "usb", names: ["TM-T82"], address: false },
                { tag: "bluetooth on android", os: "android", kind: "bluetooth", names: ["BT-58", "BT-80"], address: true },
                { tag: "usb on windows", os: "windows", kind: "usb", names: ["TM-T82"], address: false },
            ]
        }
        function test_rows(data) {
            const page = openSearch(data.os, data.kind)
            waitForRows(page, data.names[data.names.length - 1])
            for (const name of data.names)
                compare(Find.named(row(page, name), "deviceAddress").visible, data.address, name)
            compare(Harness.log().filter(l => l.startsWith("discover")).length, 2) // the sheet's and the screen's
            verify(!Find.named(page, "connectButton").enabled)
            verify(!Find.named(page, "disconnectButton").enabled)
            verify(!Find.named(page, "doneBar").visible)
        }

        // One tap ticks a device; a tap on another clears every tick; a second tap ticks it.
        function test_chooseTakesTwoTapsToSwitch() {
            const page = openSearch("linux", "bluetooth")
            waitForRows(page, "BT-80")
            mouseClick(row(page, "BT-58"))
            tryVerify(() => ticked(page, "BT-58"))
            verify(!ticked(page, "BT-80"))
            verify(Find.named(page, "connectButton").enabled)
            mouseClick(row(page, "BT-80"))
            tryVerify(() => !ticked(page, "BT-58"))
            verify(!ticked(page, "BT-80"))
            mouseClick(row(page, "BT-80"))
            tryVerify(() => ticked(page, "BT-80"))
        }

        // Two USB printers of one maker: a choice ticks every row of its vendor id, on Windows
        // only the row of its name.
        function test_usbTick_data() {
            return [
                { tag: "linux", os: "linux", ticked: ["TM-T82", "TM-T20"] },
                { tag: "windows", os: "windows", ticked: ["TM-T82"] },
            ]
        }
        function test_usbTick(data) {
            Harness.reset([], [{ name: "TM-T82", address: "/dev/usb/lp0", vendorId: "04b8", productId: "0202" },
                               { name: "TM-T20", address: "/dev/usb/lp1", vendorId: "04b8", productId: "0e15" }])
            Device.os = data.os
            Harness.open("/printer_discovery")
            ctl().onChange("typePrinter", "usb")
            const page = createTemporaryObject(discovery, root)
            waitForRows(page, "TM-T20")
            mouseClick(row(page, "TM-T82"))
            tryVerify(() => ticked(page, "TM-T82"))
            compare(["TM-T82", "TM-T20"].filter(name => ticked(page, name)), data.ticked)
        }

        // "done" and the row's test print show only once the attempt connected; a refused one
        // warns once with the device's name and leaves "connect" enabled for another try.
        function test_connect_data() {
            return [
                { tag: "bluetooth connects", kind: "bluetooth", device: "BT-58", succeeds: true },
                { tag: "bluetooth refused", kind: "bluetooth", device: "BT-58", succeeds: false },
                { tag: "usb connects", kind: "usb", device: "TM-T82", succeeds: true },
                { tag: "usb refused", kind: "usb", device: "TM-T82", succeeds: false },
            ]
        }
        function test_connect(data) {
            const page = openSearch("linux", data.kind)
            Harness.setConnectSucceeds(data.succeeds)
            waitForRows(page, data.device)
            mouseClick(row(page, data.device))
            tryVerify(() => Find.named(page, "connectButton").enabled)
            mouseClick(Find.named(page, "connectButton"))
            tryVerify(() => Harness.log().some(l => l.startsWith("connect " + data.kind)), 10000)
            wait(50)
            compare(ctl().isConnected, data.succeeds)
            compare(Find.named(page, "doneBar").visible, data.succeeds)
            compare(Find.named(row(page, data.device), "rowTestPrint").visible, data.succeeds)
            compare(Find.named(page, "disconnectButton").enabled, data.succeeds)
            compare(Find.named(page, "connectButton").enabled, !data.succeeds)
            const failed = Harness.tr("failed_to_connect_to_printer", data.device)
            compare(Harness.warnings().filter(w => w === failed).length, data.succeeds ? 0 : 1)
            if (!data.succeeds)
                return
            // The connected row's test print sends the page over that kind's link.
            mouseClick(Find.named(row(page, data.device), "rowTestPrint"))
            tryVerify(() => Harness.log().some(l => l.startsWith("send " + data.kind)), 10000)
            mouseClick(Find.named(page, "disconnectButton"))
            tryVerify(() => !Find.named(page, "doneBar").visible)
            verify(!ticked(page, data.device))
            verify(!ctl().hasSelectedPrinter)
        }

        // Typed network printers on the desktop systems only (Linux as Windows).
        function test_typedEntryShows_data() {
            return [
                { tag: "linux", os: "linux", kind: "network", shown: true },
                { tag: "windows", os: "windows", kind: "network", shown: true },
                { tag: "android", os: "android", kind: "network", shown: false },
                { tag: "ios", os: "ios", kind: "network", shown: false },
                { tag: "linux usb", os: "linux", kind: "usb", shown: false },
            ]
        }
        function test_typedEntryShows(data) {
            const page = openSearch(data.os, data.kind)
            compare(Find.named(page, "typedEntry").visible, data.shown)
        }

        // The typed address connects on 9100 whatever port is typed; a refused address warns once
        // with the typed name and shows no "done".
        function test_typedAddress_data() {
            return [
                { tag: "printer answers", mode: "accept", connected: true },
                { tag: "printer refuses", mode: "refuse", connected: false },
            ]
        }
        function test_typedAddress(data) {
            const page = openSearch("linux", "network")
            const address = Harness.startNetworkPrinter(data.mode)
            verify(address !== "", "no loopback address for the fake printer")
            const port = Find.named(page, "portField")
            compare(port.text, "9100")
            typeInto(port, "1")
            typeInto(Find.named(page, "ipField"), address)
            tryCompare(ctl().selectedPrinter, "ip", address)
            compare(ctl().selectedPrinter.port, "91001")
            mouseClick(Find.named(page, "connectButton"))
            tryVerify(() => Harness.log().some(l => l.startsWith("connect network")), 10000)
            tryVerify(() => data.connected ? ctl().isConnected : Harness.warnings().length > 0, 10000)
            compare(Harness.log().filter(l => l.startsWith("connect network")), ["connect network " + address + ":9100 timeout=5000"])
            compare(Find.named(page, "doneBar").visible, data.connected)
            const failed = Harness.tr("failed_to_connect_to_printer", address)
            compare(Harness.warnings().filter(w => w === failed).length, data.connected ? 0 : 1)
        }

        // "Print test ticket" of the typed entry sends the test page to the connected printer.
        function test_typedTestPrint() {
            const page = openSearch("linux", "network")
            const address = Harness.startNetworkPrinter("accept")
            verify(address !== "", "no loopback address for the fake printer")
            // With no address and no device there is nothing to print to.
            mouseClick(Find.named(page, "typedTestPrint"))
            wait(50)
            compare(Harness.log().filter(l => !l.startsWith("discover")), [])
            compare(Harness.warnings(), [])
            typeInto(Find.named(page, "ipField"), address)
            mouseClick(Find.named(page, "connectButton"))
            tryVerify(() => ctl().isConnected, 10000)
            mouseClick(Find.named(page, "typedTestPrint"))
            tryVerify(() => Harness.receivedTranscript().indexOf("feed 2") >= 0, 10000)
            const lines = Harness.receivedTranscript()
            verify(lines.indexOf("C- Hi, Your Printer is ready now :)") >= 0, lines.join("\n"))
            verify(lines.indexOf("cut") < 0, lines.join("\n"))
        }

        // The BLE and reconnect switches show on Android with Bluetooth only; BLE on clears the
        // choice and searches again in BLE mode.
        function test_switches_data() {
            return [
                { tag: "android bluetooth", os: "android", kind: "bluetooth", shown: true },
                { tag: "android usb", os: "android", kind: "usb", shown: false },
                { tag: "linux bluetooth", os: "linux", kind: "bluetooth", shown: false },
            ]
        }
        function test_switches(data) {
            const page = openSearch(data.os, data.kind)
            const ble = Find.shown(page, "switch bleLowEnergy")
            compare(ble !== null, data.shown)
            compare(Find.shown(page, "switch reconnect") !== null, data.shown)
            if (!data.shown)
                return
            waitForRows(page, "BT-58")
            mouseClick(row(page, "BT-58"))
            tryVerify(() => ctl().hasSelectedPrinter)
            mouseClick(Find.named(ble, "switchControl"))
            tryVerify(() => ctl().bleMode)
            verify(!ctl().hasSelectedPrinter)
            compare(Harness.log()[Harness.log().length - 1], "discover bluetooth ble")
        }

        // "done" and back both return to the form, keeping the chosen device.
        function test_doneCloses() {
            Harness.reset(root.bluetooth, root.usb)
            Harness.open("/printer")
            Navigator.go("/printer_discovery")
            const page = createTemporaryObject(discovery, root)
            waitForRows(page, "BT-58")
            mouseClick(row(page, "BT-58"))
            tryVerify(() => Find.named(page, "connectButton").enabled)
            mouseClick(Find.named(page, "connectButton"))
            tryVerify(() => Find.named(page, "doneBar").visible, 10000)
            compare(Harness.stack(), ["/printer", "/printer_discovery"])
            mouseClick(Find.named(page, "doneBar"))
            tryCompare(Navigator, "currentName", "/printer")
            verify(ctl().hasSelectedPrinter)
        }

        // The network search is never fed: the empty list with the port field for a new printer,
        // the select button (first paper size again) while a stored printer is edited.
        function test_wifiDiscovery_data() {
            return [
                { tag: "new printer", ip: "", portField: true },
                { tag: "editing", ip: "192.168.1.50", portField: false },
            ]
        }
        function test_wifiDiscovery(data) {
            Harness.reset([], [])
            // Opened over the list, so the shared controller outlives the route it closes.
            Harness.open("/printer")
            Navigator.go("/printer_wifi_discovery")
            ctl().setPrinterIP(data.ip)
            ctl().setPaperSize("80 x 10 mm")
            const page = createTemporaryObject(wifiDiscovery, root)
            verify(Find.shown(page, "addressesEmpty") !== null)
            compare(Find.shown(page, "searchPortField") !== null, data.portField)
            compare(Find.shown(page, "selectPrinterButton") !== null, !data.portField)
            if (data.portField) {
                ctl().chooseType("kitchen")
                mouseClick(Find.named(page, "appBarBack"))
                compare(ctl().choosedType, "cashier")
                tryCompare(Navigator, "currentName", "/printer")
                return
            }
            mouseClick(Find.named(page, "selectPrinterButton"))
            compare(ctl().paperSize, "50 x 100 mm")
            verify(Harness.log().every(l => !l.startsWith("discover")))
        }

        function test_placeholders_data() {
            return [
                { tag: "ble", component: bleDiscovery, route: "/printer_ble_discovery", hint: true },
                { tag: "classic", component: bleClasicDiscovery, route: "/printer_ble_clasic_discovery", hint: false },
            ]
        }
        function test_placeholders(data) {
            Harness.reset(root.bluetooth, root.usb)
            Harness.open(data.route)
            const page = createTemporaryObject(data.component, root)
            compare(Find.shown(page, "bleHint") !== null, data.hint)
            wait(50)
            compare(Harness.log(), [])
        }
    }
}
