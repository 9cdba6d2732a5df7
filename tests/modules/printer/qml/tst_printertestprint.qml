import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Printer
import "../../../ui/qml/finder.js" as Find

// A test print of a typed network printer tells its outcome once: reached, the green "connected"
// only (also when the printer ends the link after the job, as many do); refused, one warning. A
// link made by "connect" that the printer ends before any job is still a lost link.
Item {
    id: root
    width: 800
    height: 1000

    Component { id: discovery; PrinterDiscoveryView { anchors.fill: parent } }

    TestCase {
        name: "PrinterTestPrint"
        when: windowShown

        function ctl() { return PrinterScreens.controller() }
        function typeInto(field, text) {
            mouseClick(field.field)
            for (const ch of text)
                keyClick(ch)
        }

        function test_oneMessagePerOutcome_data() {
            return [
                { tag: "printer keeps the link", mode: "accept", hangUp: false, printed: true },
                { tag: "printer ends the link after the job", mode: "accept", hangUp: true, printed: true },
                { tag: "printer refuses", mode: "refuse", hangUp: false, printed: false },
                { tag: "connected, link ended before any job", mode: "accept", connectOnly: true },
            ]
        }
        function test_oneMessagePerOutcome(data) {
            Harness.reset([], [])
            Device.os = "linux"
            Harness.storePrinters([])
            Harness.open("/printer")
            ctl().addPrinter({})
            tryCompare(Navigator, "currentName", "/printer_create_view")
            ctl().onChange("typePrinter", "network")
            const address = Harness.startNetworkPrinter(data.mode)
            verify(address !== "", "no loopback address for the fake printer")
            const search = createTemporaryObject(discovery, root)
            typeInto(Find.named(search, "ipField"), address)
            tryCompare(ctl().selectedPrinter, "ip", address)
            const failed = Harness.tr("failed_to_connect_to_printer", address)
            if (data.connectOnly) {
                mouseClick(Find.named(search, "connectButton"))
                tryVerify(() => ctl().isConnected, 10000)
                Harness.hangUpNetworkPrinters()
                tryVerify(() => !ctl().isConnected, 10000, "the app sees the printer end the link")
                compare(Harness.successes(), [Harness.tr("success_connect_printer")])
                compare(Harness.warnings(), [failed])
                return
            }
            mouseClick(Find.named(search, "typedTestPrint"))

            if (!data.printed) {
                tryVerify(() => Harness.warnings().length > 0, 10000)
                compare(Harness.warnings(), [failed])
                compare(Harness.successes(), [])
                return
            }
            tryVerify(() => Harness.receivedTranscript().indexOf("C- Hi, Your Printer is ready now :)") >= 0, 10000)
            // The app's job has ended (every byte acknowledged) before the printer ends the link.
            tryVerify(() => Harness.networkSendsEnded() === 1, 10000)
            if (data.hangUp) {
                Harness.hangUpNetworkPrinters()
                tryVerify(() => !ctl().isConnected, 10000, "the app sees the printer end the link")
            }
            compare(Harness.successes(), [Harness.tr("success_connect_printer")])
            compare(Harness.warnings(), [])
        }

        // A link the printer ended while idle is opened again by the next job: the test print
        // reaches the printer at once, and "done" is back with the new link.
        function test_endedLinkOpensAgainForTheNextJob() {
            Harness.reset([], [])
            Device.os = "linux"
            Harness.storePrinters([])
            Harness.open("/printer")
            ctl().addPrinter({})
            tryCompare(Navigator, "currentName", "/printer_create_view")
            ctl().onChange("typePrinter", "network")
            const address = Harness.startNetworkPrinter("accept")
            verify(address !== "", "no loopback address for the fake printer")
            const search = createTemporaryObject(discovery, root)
            typeInto(Find.named(search, "ipField"), address)
            tryCompare(ctl().selectedPrinter, "ip", address)
            mouseClick(Find.named(search, "connectButton"))
            tryVerify(() => ctl().isConnected, 10000)
            Harness.hangUpNetworkPrinters()
            tryVerify(() => !ctl().isConnected, 10000)
            mouseClick(Find.named(search, "typedTestPrint"))
            tryVerify(() => Harness.receivedTranscript().indexOf("C- Hi, Your Printer is ready now :)") >= 0, 10000)
            tryVerify(() => Find.named(search, "doneBar").visible, 10000)
        }

        function cleanup() { Device.os = "linux" }
    }
}
