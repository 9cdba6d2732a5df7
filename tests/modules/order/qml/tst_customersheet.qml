import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// The summary's customer sheet: the local customers under its title with the create button for
// every role and form; a choice goes to the summary's actions and closes the sheet; a waiting save
// or payment survives closing the sheet and the customer form, and the next choice carries it on.
Item {
    id: root
    width: 1280
    height: 800

    SummaryActions { id: summaryActions }
    Component { id: sheetComponent; CustomerSheet { actions: summaryActions } }

    function customer(id, name) {
        return { id: id, name: name, code: id.toUpperCase(), is_customer: true, is_active: true }
    }

    TestCase {
        name: "CustomerSheet"
        when: windowShown

        function init() {
            Device.os = "linux"
            Device.desktopSystem = true
            Device.setWindowSize(1280, 800)
            Snackbar.reset()
            verify(Harness.start([customer("l1", "Ani"), customer("l2", "Budi")]))
        }
        function cleanup() {
            Device.os = "linux"
            Device.desktopSystem = true
            Device.setWindowSize(1280, 800)
        }

        function rowNamed(item, name) { return Find.shown(item, "contactRow " + name) }
        function openSheet() {
            const sheet = createTemporaryObject(sheetComponent, root)
            sheet.open()
            tryVerify(() => sheet.opened && rowNamed(sheet.contentItem, "Budi") !== null, 10000)
            return sheet
        }

        function test_theSheetOffersTheLocalCustomersAndTheCreateButton_data() {
            return [
                { tag: "desktop, a cashier's role", os: "linux", desktop: true, width: 1280, height: 800 },
                { tag: "tablet", os: "android", desktop: false, width: 1280, height: 800 },
                { tag: "phone", os: "android", desktop: false, width: 390, height: 844 },
            ]
        }
        function test_theSheetOffersTheLocalCustomersAndTheCreateButton(data) {
            Device.os = data.os
            Device.desktopSystem = data.desktop
            Device.setWindowSize(data.width, data.height)
            const sheet = openSheet()
            compare(Find.named(sheet.contentItem, "sheetTitle").text, "Select Customer")
            verify(rowNamed(sheet.contentItem, "Ani"))
            verify(Find.shown(sheet.contentItem, "createButton"))
        }

        // Nothing waits: the choice only makes the customer the sale's.
        function test_aChoiceGoesToTheActionsAndCloses() {
            Harness.tapProduct()
            const sheet = openSheet()
            mouseClick(rowNamed(sheet.contentItem, "Budi"))
            tryVerify(() => !sheet.visible)
            tryVerify(() => Harness.chosenId() === "l2")
            compare(Harness.stack(), ["/home", "/order"])
            compare(Harness.storedOrders(), 0)
            compare(Harness.cartLines(), 1)
        }

        function test_aWaitingActionSurvivesTheSheetAndTheForm_data() {
            return [
                { tag: "pay", action: "pay", stack: ["/home", "/order", "/payment"], stored: 0 },
                { tag: "save", action: "save", stack: ["/home", "/order"], stored: 1 },
            ]
        }
        function test_aWaitingActionSurvivesTheSheetAndTheForm(data) {
            Harness.tapProduct()
            Harness.waitForCustomer(data.action)
            let sheet = openSheet()
            sheet.close()
            tryVerify(() => !sheet.visible)
            verify(Harness.finish())

            sheet = openSheet()
            mouseClick(Find.shown(sheet.contentItem, "createButton"))
            tryVerify(() => !sheet.visible)
            compare(Harness.stack(), ["/home", "/order", "/add_contact"])
            Harness.savedInForm(customer("n1", "Citra"))
            compare(Harness.chosenId(), "n1")
            compare(Harness.stack(), ["/home", "/order", "/add_contact"])
            compare(Harness.storedOrders(), 0)
            verify(Harness.finish())
            compare(Harness.pending(), data.action)
            Harness.closeTop()

            sheet = openSheet()
            mouseClick(rowNamed(sheet.contentItem, "Ani"))
            tryVerify(() => !sheet.visible)
            tryVerify(() => JSON.stringify(Harness.stack()) === JSON.stringify(data.stack), 10000)
            tryVerify(() => Harness.storedOrders() === data.stored, 10000)
            // A saved order takes the customer with it; a payment keeps it for the sale.
            compare(data.stored ? Harness.storedCustomerId() : Harness.chosenId(), "l1")
        }
    }
}
