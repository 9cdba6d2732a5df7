import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Payment
import "../../../ui/qml/finder.js" as Find

// Both success dialogs: what they show for change and receivable, the label print, and the
// keys of the landscape dialog on desktop systems (F8 preview, F9 print, Enter new transaction).
Item {
    id: root
    width: 1280
    height: 800

    Component { id: landscape; ModalTransactionSuccessLandscape {} }
    Component { id: portrait; ModalSuccessPortrait {} }

    TestCase {
        name: "SuccessDialogs"
        when: windowShown

        function openDialog(component, properties, desktop, w, h) {
            Device.desktopSystem = desktop
            Device.setWindowSize(w, h)
            verify(Harness.reset())
            Harness.openDialogEntry()
            const dialog = createTemporaryObject(component, root, properties)
            verify(dialog)
            dialog.open()
            tryCompare(dialog, "opened", true)
            // The key wrappers listen once they are fully shown.
            for (const name of ["previewKey", "printKey", "enterKey", "keypadEnterKey"]) {
                const keys = Find.named(dialog, name)
                if (keys)
                    tryCompare(keys, "listening", true, 10000, name)
            }
            return dialog
        }

        function test_amounts_data() {
            return [
                { tag: "change 8,000", component: landscape, receivable: false, shown: 8000,
                  label: "Change", text: "Rp 8,000" },
                { tag: "receivable in landscape", component: landscape, receivable: true, shown: 12000,
                  label: "Receivable", text: "Rp 12,000" },
                { tag: "receivable in portrait", component: portrait, receivable: true, shown: -12000,
                  label: "Receivable", text: "-Rp 12,000" },
                { tag: "exact cash: no change block", component: portrait, receivable: false, shown: 0,
                  label: "", text: "" }
            ]
        }
        function test_amounts(data) {
            const dialog = openDialog(data.component, { isReceivableSale: data.receivable, totalPaid: 42000,
                                                        shownAmount: data.shown, sale: { number: "INV-1" } },
                                      false, data.component === portrait ? 390 : 1280, data.component === portrait ? 844 : 800)
            compare(Find.shown(dialog, "totalPaidText").text, "Rp 42,000")
            const label = Find.shown(dialog, "shownAmountLabel")
            if (data.label === "") {
                verify(!label)
                return
            }
            compare(label.text, data.label)
            compare(Find.shown(dialog, "shownAmountText").text, data.text)
        }

        function test_labelPrintAndTabletPrint() {
            let dialog = openDialog(landscape, { totalPaid: 42000, hasLabelPrinter: false }, false, 1024, 768)
            verify(!Find.shown(dialog, "printLabelButton"))
            compare(Find.named(dialog, "printButton").label, "") // the icon alone off desktop
            dialog.close()
            dialog = openDialog(landscape, { totalPaid: 42000, hasLabelPrinter: true }, true, 1280, 800)
            verify(Find.shown(dialog, "printLabelButton"))
            compare(Find.named(dialog, "printButton").label, "F9 Print")
            compare(Find.named(dialog, "previewButton").label, "F8 See Detail")
        }

        function test_keys_data() {
            return [
                { tag: "F8 previews", key: Qt.Key_F8, signal: "previewPressed", args: [] },
                { tag: "F9 prints the receipt", key: Qt.Key_F9, signal: "printPressed", args: ["cashier"] },
                { tag: "Enter starts a new transaction", key: Qt.Key_Return, signal: "newTransactionPressed", args: [true] },
                { tag: "keypad Enter too", key: Qt.Key_Enter, signal: "newTransactionPressed", args: [true] }
            ]
        }
        function test_keys(data) {
            const dialog = openDialog(landscape, { totalPaid: 42000, sale: { id: "s1", number: "INV-1" } }, true, 1280, 800)
            const spy = createTemporaryObject(spyComponent, root, { target: dialog, signalName: data.signal })
            Harness.setPaying(true)
            Harness.press(data.key)
            compare(spy.count, 1)
            for (let i = 0; i < data.args.length; ++i)
                compare(spy.signalArguments[0][i], data.args[i])
            if (data.signal === "newTransactionPressed")
                verify(!Harness.paying())
            if (data.signal === "previewPressed")
                tryVerify(() => Harness.current() === "/sales_invoice_detail")
        }

        function test_keysOnlyOnDesktop() {
            const dialog = openDialog(landscape, { totalPaid: 42000 }, false, 1024, 768)
            const spy = createTemporaryObject(spyComponent, root, { target: dialog, signalName: "printPressed" })
            Harness.press(Qt.Key_F9)
            Harness.press(Qt.Key_Return)
            compare(spy.count, 0)
        }

        // A tap beside the buttons starts the new transaction alone: the pay state stays.
        function test_cardTap() {
            const dialog = openDialog(portrait, { totalPaid: 42000, shownAmount: 8000 }, false, 390, 844)
            const spy = createTemporaryObject(spyComponent, root, { target: dialog, signalName: "newTransactionPressed" })
            Harness.setPaying(true)
            const card = Find.named(dialog, "successCard")
            mouseClick(card, 10, 10)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], false)
            verify(Harness.paying())
        }
    }

    Component { id: spyComponent; SignalSpy {} }
}
