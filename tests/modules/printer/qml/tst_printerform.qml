import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Printer
import "../../../ui/qml/finder.js" as Find

// The printer form on the real controller: what shows with and without a device, the category
// chips and their ticks, the role sheet resetting the paper sizes, the way back, the connection
// kinds by system, the tour, and the whole road to a stored network printer on a fake printer.
Item {
    id: root
    width: 800
    height: 1000

    readonly property var categories: [{ id: "1", name: "Drinks" }, { id: "b", name: "Food" },
                                       { id: "c", name: "Snacks" }, { id: "t", name: "Toppings", addOn: true }]
    readonly property var usbDevice: ({ name_printer: "TM-T82", ip: "/dev/usb/lp0", port: "", vendor_id: "04b8",
                                        product_id: "0202", is_ble: false, state: false, type_printer: "usb" })

    Component { id: formPage; PrinterCreateView { anchors.fill: parent } }
    Component { id: discovery; PrinterDiscoveryView { anchors.fill: parent } }
    Component { id: listComponent; PrinterListBuilder { anchors.fill: parent } }
    Component { id: kindSheet; ChoosePrinterKind { width: 390 } }

    TestCase {
        name: "PrinterForm"
        when: windowShown

        function ctl() { return PrinterScreens.controller() }
        function allName() { return Harness.tr("all") + " " + Harness.tr("category") }

        // The form over the list (so the controller outlives it), opened from the add path.
        function openForm(argument, os) {
            Harness.reset([], [])
            Device.os = os || "linux"
            Harness.storeCategories(root.categories)
            Harness.storePrinters([])
            Harness.open("/printer")
            ctl().addPrinter(argument === undefined ? {} : argument)
            tryCompare(Navigator, "currentName", "/printer_create_view")
            return createTemporaryObject(formPage, root)
        }
        function chooseUsbDevice() {
            ctl().startSelectDevice(root.usbDevice)
            tryVerify(() => ctl().hasSelectedPrinter)
            ctl().nameText = "TM-T82"
        }
        // Rows shown or moved by a change are laid out before they are tapped.
        function settle(page) { waitForRendering(page) }
        function chip(page, name) { return Find.shown(page, "categoryChip " + name) }
        function tapChips(page, names) {
            for (const name of names)
                mouseClick(chip(page, name))
        }
        function nextShown(page) { return Find.shown(page, "bottomSave") !== null }
        function alertButton(dialog, which) {
            return Find.shown(dialog, "alert" + which) || Find.shown(dialog, "alert" + which + "Stacked")
        }
        function typeInto(field, text) {
            mouseClick(field.field)
            for (const ch of text)
                keyClick(ch)
        }
        function cleanup() { Device.os = "linux" }
        // The item's own Timer of that interval (the form's delays have no name to find them by).
        function timerOf(item, interval) {
            for (let i = 0; i < item.resources.length; ++i) {
                const o = item.resources[i]
                if (String(o).indexOf("QQmlTimer") === 0 && o.interval === interval)
                    return o
            }
            return null
        }

        // The route's page loads from the module's resources.
        function test_routePage() {
            const component = Qt.createComponent("qrc:/qt/qml/NeltoPos/Printer/PrinterCreateView.qml")
            compare(component.status, Component.Ready, component.errorString())
        }

        // "next" needs a device, and for a kitchen role at least one ticked category; the role row
        // and the name field come with the device.
        function test_whatShows_data() {
            return [
                { tag: "no device", device: false, role: "cashier", untickAll: false, next: false },
                { tag: "cashier device", device: true, role: "cashier", untickAll: false, next: true },
                { tag: "cashier, nothing ticked", device: true, role: "cashier", untickAll: true, next: true },
                { tag: "kitchen, all ticked", device: true, role: "kitchen", untickAll: false, next: true },
                { tag: "kitchen, nothing ticked", device: true, role: "kitchen", untickAll: true, next: false },
                { tag: "kitchen, one ticked again", device: true, role: "kitchen", untickAll: true, tickAgain: "Food", next: true },
                { tag: "both, nothing ticked", device: true, role: "cashier&kitchen", untickAll: true, next: false },
            ]
        }
        function test_whatShows(data) {
            const page = openForm()
            if (data.device)
                chooseUsbDevice()
            ctl().chooseType(data.role)
            if (data.untickAll)
                ctl().toggleCategory(ctl().productCategories[0])
            if (data.tickAgain) {
                settle(page)
                mouseClick(chip(page, data.tickAgain))
            }
            compare(nextShown(page), data.next)
            compare(Find.shown(page, "noDeviceRow") !== null, !data.device)
            compare(Find.shown(page, "roleRow") !== null, data.device)
            compare(Find.shown(page, "printerNameField") !== null, data.device)
            compare(Find.shown(page, "categorySection") !== null, data.role.indexOf("kitchen") >= 0)
            if (data.device) {
                compare(Find.named(page, "roleText").text, data.role.toUpperCase())
                compare(Find.named(page, "deviceAddress").text, "/dev/usb/lp0")
            }
        }

        // "next" with an emptied name field warns and stays; blanks are a name (the stored name
        // is the device's own).
        function test_nameNeeded_data() {
            return [
                { tag: "empty", name: "", saved: false },
                { tag: "blanks", name: "  ", saved: true },
            ]
        }
        function test_nameNeeded(data) {
            const page = openForm()
            chooseUsbDevice()
            ctl().nameText = data.name
            settle(page)
            mouseClick(Find.shown(page, "bottomSave"))
            compare(Harness.warnings(), data.saved ? [] : [Harness.tr("fill_printer_name")])
            compare(Navigator.currentName, data.saved ? "/printer" : "/printer_create_view")
            compare(Harness.storedIds().length, data.saved ? 1 : 0)
        }

        // The chips from a fresh form (everything ticked): taps in order, then what is ticked,
        // drawn light blue. A real category of id "1" is no all-categories entry.
        function test_ticks_data() {
            const every = ["ALL", "Drinks", "Food", "Snacks"]
            return [
                { tag: "fresh form", taps: [], ticked: every },
                { tag: "untick one of all", taps: ["Food"], ticked: ["Drinks", "Snacks"] },
                { tag: "untick the all entry", taps: ["ALL"], ticked: [] },
                { tag: "all entry again", taps: ["ALL", "ALL"], ticked: every },
                { tag: "all entry over some", taps: ["Food", "ALL"], ticked: every },
                { tag: "every one by hand", taps: ["ALL", "Drinks", "Food", "Snacks"], ticked: ["Drinks", "Food", "Snacks"] },
                { tag: "category of id 1", taps: ["Drinks"], ticked: ["Food", "Snacks"] },
            ]
        }
        function test_ticks(data) {
            const page = openForm()
            chooseUsbDevice()
            ctl().chooseType("kitchen")
            settle(page)
            const name = n => n === "ALL" ? allName() : n
            tapChips(page, data.taps.map(name))
            const ticked = data.ticked.map(name)
            for (const n of every())
                compare(String(chip(page, n).color) === "#ebf5fb", ticked.indexOf(n) >= 0, n)
            compare(ctl().chosenCategories.map(c => c.name).sort(), ticked.slice().sort())
        }
        function every() { return [allName(), "Drinks", "Food", "Snacks"] }

        // Every category that is not an add-on is offered, after the all-categories entry.
        function test_everyCategoryOffered() {
            Harness.reset([], [])
            const many = []
            for (let i = 12; i >= 1; --i)
                many.push({ id: "k" + i, name: "Cat " + (i < 10 ? "0" : "") + i })
            many.push({ id: "t", name: "Aaa toppings", addOn: true })
            Harness.storeCategories(many)
            Harness.open("/printer_create_view")
            const page = createTemporaryObject(formPage, root)
            ctl().chooseType("kitchen")
            verify(chip(page, allName()) !== null)
            for (let i = 1; i <= 12; ++i)
                verify(chip(page, "Cat " + (i < 10 ? "0" : "") + i) !== null, "Cat " + i)
            verify(chip(page, "Aaa toppings") === null)
        }

        // A role choice sets the role and its paper sizes with the first chosen, whatever size
        // was chosen before; the label role only while no device is chosen.
        function test_roleResetsPaper_data() {
            return [
                { tag: "kitchen", device: true, role: "kitchen", sizes: ["50 x 100 mm", "80 x 10 mm"], label: false },
                { tag: "cashier&kitchen", device: true, role: "cashier&kitchen", sizes: ["50 x 100 mm", "80 x 10 mm"], label: false },
                { tag: "label without a device", device: false, role: "label", sizes: ["20 x 30 mm"], label: true },
            ]
        }
        function test_roleResetsPaper(data) {
            const page = openForm()
            if (data.device)
                chooseUsbDevice()
            settle(page)
            mouseClick(Find.named(page, "paperSizeHeader"))
            settle(page)
            mouseClick(Find.shown(page, "paperSize 80 x 10 mm"))
            compare(ctl().paperSize, "80 x 10 mm")
            verify(Find.named(Find.shown(page, "paperSize 80 x 10 mm"), "paperSizeTick").visible)
            if (data.device)
                mouseClick(Find.shown(page, "roleRow"))
            else
                page.form.showDialogChoose()
            const sheet = page.form.roleSheet
            tryVerify(() => sheet.opened)
            settle(sheet.contentItem)
            compare(Find.shown(sheet, "role label") !== null, data.label)
            verify(Find.shown(sheet, "role cashier&kitchen") !== null)
            mouseClick(Find.shown(sheet, "role " + data.role))
            tryVerify(() => !sheet.visible)
            compare(ctl().choosedType, data.role)
            compare(ctl().paperSizes, data.sizes)
            compare(ctl().paperSize, data.sizes[0])
            compare(Find.named(page, "paperSizeValue").text, data.sizes[0])
            verify(Find.named(Find.shown(page, "paperSize " + data.sizes[0]), "paperSizeTick").visible)
        }

        // Back without a device closes at once; with one it asks first: stay keeps everything,
        // leave closes the form and resets the controller (an edit's id too).
        function test_back_data() {
            return [
                { tag: "no device, app bar", device: false, button: "appBarBack", closes: true },
                { tag: "no device, cancel", device: false, button: "bottomCancel", closes: true },
                { tag: "device, stay", device: true, button: "appBarBack", answer: "Confirm", closes: false },
                { tag: "device, leave", device: true, button: "bottomCancel", answer: "Cancel", closes: true },
                { tag: "editing, leave", device: true, editing: true, button: "appBarBack", answer: "Cancel", closes: true },
            ]
        }
        function test_back(data) {
            const page = openForm()
            if (data.device)
                chooseUsbDevice()
            if (data.editing)
                ctl().idSettingPrint = "p9"
            settle(page)
            compare(Find.named(page, "appBarTitle").text, Harness.tr(data.editing ? "edit_printer" : "add_printer"))
            mouseClick(Find.shown(page, data.button))
            const dialog = page.form.leaveDialog
            compare(dialog.opened || dialog.visible, data.device)
            if (data.device) {
                compare(Find.named(dialog, "alertTitle").text, Harness.tr("confirm_unsaved"))
                compare(Find.named(dialog, "alertMessage").text, Harness.tr("confirm_navigation"))
                compare(dialog.cancelText, Harness.tr("leave_page"))
                compare(dialog.confirmText, Harness.tr("stay_on_page"))
                mouseClick(alertButton(dialog, data.answer))
                tryVerify(() => !dialog.visible)
            }
            compare(Navigator.currentName, data.closes ? "/printer" : "/printer_create_view")
            // Only leaving a chosen device resets the form.
            compare(ctl().hasSelectedPrinter, data.device && !data.closes)
            compare(ctl().idSettingPrint, "")
        }

        // The connection kinds each system offers; a choice sets the kind, clears the device and
        // opens the device search a second later.
        function test_connectionKinds_data() {
            return [
                { tag: "linux", os: "linux", names: ["WIFI/LAN", "USB", "Bluetooth"], pick: "USB", kind: "usb" },
                { tag: "android", os: "android", names: ["WIFI/LAN", "USB", "Bluetooth"], pick: "Bluetooth", kind: "bluetooth" },
                { tag: "windows", os: "windows", names: ["WIFI/LAN", "USB"], pick: "WIFI/LAN", kind: "network" },
                { tag: "ios", os: "ios", names: ["WIFI/LAN", "Bluetooth"], pick: "Bluetooth", kind: "bluetooth" },
            ]
        }
        function test_connectionKinds(data) {
            const page = openForm({}, data.os)
            mouseClick(Find.shown(page, "noDeviceRow"))
            const sheet = page.form.connectionSheet
            tryVerify(() => sheet.opened)
            settle(sheet.contentItem)
            const list = Find.named(sheet, "chooseTypePrinterConnection")
            compare(list.count, data.names.length)
            for (const name of ["WIFI/LAN", "USB", "Bluetooth"])
                compare(Find.shown(sheet, "connectionKind " + name) !== null, data.names.indexOf(name) >= 0, name)
            mouseClick(Find.shown(sheet, "connectionKind " + data.pick))
            tryVerify(() => !sheet.visible)
            compare(ctl().connectionKind, data.kind)
            compare(Navigator.currentName, "/printer_create_view")
            tryCompare(Navigator, "currentName", "/printer_discovery", 3000)
        }

        // Left within the second, the form opens no device search over the screen below.
        function test_leftBeforeTheSearchOpens() {
            const page = openForm()
            mouseClick(Find.shown(page, "noDeviceRow"))
            const sheet = page.form.connectionSheet
            tryVerify(() => sheet.opened)
            settle(sheet.contentItem)
            mouseClick(Find.shown(sheet, "connectionKind USB"))
            tryVerify(() => !sheet.visible)
            const searchDelay = timerOf(page.form, 1000)
            verify(searchDelay)
            mouseClick(Find.shown(page, "appBarBack"))
            compare(Navigator.currentName, "/printer")
            tryVerify(() => !searchDelay.running, 10000)
            compare(Harness.stack(), ["/printer"])
        }

        // The tour runs only when the route says it comes from the checklist, on the no-device row.
        function test_tour_data() {
            return [
                { tag: "no argument", argument: {}, tour: false },
                { tag: "false", argument: { isFromGetStarted: false }, tour: false },
                { tag: "from the checklist", argument: { isFromGetStarted: true }, tour: true },
            ]
        }
        function test_tour(data) {
            const page = openForm(data.argument)
            const tour = page.tour
            // The step starts once its short delay has run, if it was started at all.
            const delay = timerOf(page, 1)
            verify(delay)
            tryVerify(() => !delay.running, 10000)
            compare(tour.visible, data.tour)
            if (!data.tour)
                return
            compare(Find.named(tour, "tourTitle").text, "Tambahkan Printer")
            compare(Find.named(tour, "tourDescription").text, "Untuk menghubungkan printer, isi form diatas")
            const hole = Find.named(tour, "tourHole")
            const rowItem = Find.named(page, "noDeviceRow")
            // The hole follows the row once both are laid out.
            const aligned = () => {
                const row = rowItem.mapToItem(null, 0, 0)
                const at = hole.mapToItem(null, 0, 0)
                return Math.abs(at.x + 6 - row.x) < 1 && Math.abs(at.y + 6 - row.y) < 1
            }
            tryVerify(aligned, 10000, JSON.stringify([hole.mapToItem(null, 0, 0), rowItem.mapToItem(null, 0, 0)]))
            mouseClick(Find.named(tour, "tourButton"))
            tryVerify(() => !tour.visible)
        }

        // The road to a network printer: the kind, the typed address (its port ignored), connect,
        // the test page at the printer, done, next, and the list shows it. A refused address
        // warns once and offers no "done".
        function test_networkPrinterWalk_data() {
            return [
                { tag: "printer answers", mode: "accept" },
                { tag: "printer refuses", mode: "refuse" },
            ]
        }
        function test_networkPrinterWalk(data) {
            const form = openForm()
            const address = Harness.startNetworkPrinter(data.mode)
            verify(address !== "", "no loopback address for the fake printer")
            mouseClick(Find.shown(form, "noDeviceRow"))
            const sheet = form.form.connectionSheet
            tryVerify(() => sheet.opened)
            settle(sheet.contentItem)
            mouseClick(Find.shown(sheet, "connectionKind WIFI/LAN"))
            tryCompare(Navigator, "currentName", "/printer_discovery", 3000)

            const search = createTemporaryObject(discovery, root)
            typeInto(Find.named(search, "portField"), "1")
            typeInto(Find.named(search, "ipField"), address)
            tryCompare(ctl().selectedPrinter, "ip", address)
            mouseClick(Find.named(search, "connectButton"))
            if (data.mode === "refuse") {
                const failed = Harness.tr("failed_to_connect_to_printer", address)
                tryVerify(() => Harness.warnings().indexOf(failed) >= 0, 10000)
                wait(50)
                compare(Harness.warnings().filter(w => w === failed).length, 1)
                verify(!ctl().isConnected)
                verify(!Find.named(search, "doneBar").visible)
                return
            }
            tryVerify(() => ctl().isConnected, 10000)
            mouseClick(Find.named(search, "typedTestPrint"))
            tryVerify(() => Harness.receivedTranscript().indexOf("C- Hi, Your Printer is ready now :)") >= 0, 10000)
            mouseClick(Find.named(search, "doneBar"))
            tryCompare(Navigator, "currentName", "/printer_create_view")
            search.destroy()
            settle(form)

            compare(Find.named(form, "printerNameField").text, address)
            verify(nextShown(form))
            mouseClick(Find.shown(form, "bottomSave"))
            tryCompare(Navigator, "currentName", "/printer")
            compare(Harness.warnings(), [])
            compare(Harness.storedIds().length, 1)
            verify(!ctl().hasSelectedPrinter)
            const list = createTemporaryObject(listComponent, root)
            tryVerify(() => Find.shown(list, "printerRow " + address) !== null)
        }

        // The sheet asking where an open order prints offers the choices it is given, in order,
        // and hands back the tapped one's role.
        function test_printerKindChoice() {
            const sheet = createTemporaryObject(kindSheet, root, {
                choices: [{ label: "Kitchen", role: "kitchen" }, { label: "Cashier", role: "cashier" },
                          { label: "Kitchen And Cashier", role: "cashier&kitchen" }] })
            const chosen = []
            sheet.choose.connect(role => chosen.push(role))
            const rows = ["kitchen", "cashier", "cashier&kitchen"].map(r => Find.named(sheet, "printerKind " + r))
            verify(rows.every(r => r !== null))
            verify(rows[0].y < rows[1].y && rows[1].y < rows[2].y)
            mouseClick(rows[2])
            mouseClick(rows[0])
            compare(chosen, ["cashier&kitchen", "kitchen"])
        }
    }
}
