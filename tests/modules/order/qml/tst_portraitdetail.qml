import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// The scanned product's quantity dialog over a prepared product menu: the item's name ("-" without
// one), minus at 1 keeps 1, plus, typed quantities after their waits, and Continue.
Item {
    id: root
    width: 390
    height: 844

    property int continued: 0

    Component {
        id: dialog
        BottomSheetProductDetail {
            width: 390
            continueAction: function () { root.continued++ }
        }
    }

    TestCase {
        name: "PortraitDetail"
        when: windowShown

        function init() {
            Harness.reset()
            Device.setWindowSize(390, 844)
            root.continued = 0
        }
        function cleanup() {
            Harness.clearMenu()
            Harness.reset()
        }
        function open(name) {
            const entry = Harness.prepareMenu("k1", name)
            const page = createTemporaryObject(dialog, root, { product: entry })
            verify(page)
            page.open()
            tryVerify(() => page.opened)
            return page
        }
        function field(page) { return Find.named(page, "detailQuantity") }
        function type(page, text) {
            const f = field(page)
            f.forceActiveFocus()
            f.selectAll()
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_nameOrDash_data() {
            return [{ tag: "named", name: "Kopi Susu", shown: "Kopi Susu" }, { tag: "nameless", name: "", shown: "-" }]
        }
        function test_nameOrDash(data) {
            const page = open(data.name)
            compare(Find.named(page, "detailItemName").text, data.shown)
        }

        function test_minusAtOneStaysOne() {
            const page = open("Kopi")
            compare(field(page).text, "1")
            mouseClick(Find.named(page, "detailMinus"))
            compare(Harness.menuQuantity(), 1)
            compare(field(page).text, "1")
            mouseClick(Find.named(page, "detailPlus"))
            tryVerify(() => Harness.menuQuantity() === 2)
            compare(field(page).text, "2")
            keyClick(Qt.Key_Down)
            tryVerify(() => Harness.menuQuantity() === 1)
        }

        // "2." waits 3 s after the field's half second; "3" applies half a second after the last key.
        function test_typedQuantity() {
            const page = open("Kopi")
            type(page, "2.")
            Harness.advance(500)
            Harness.advance(2999)
            compare(Harness.menuQuantity(), 1)
            Harness.advance(1)
            tryVerify(() => Harness.menuQuantity() === 2)
            type(page, "3")
            Harness.advance(499)
            compare(Harness.menuQuantity(), 2)
            Harness.advance(1)
            tryVerify(() => Harness.menuQuantity() === 3)
        }

        function test_continue() {
            const page = open("Kopi")
            mouseClick(Find.named(page, "detailContinue"))
            compare(root.continued, 1)
            keyClick(Qt.Key_Return)
            compare(root.continued, 2)
        }
    }
}
