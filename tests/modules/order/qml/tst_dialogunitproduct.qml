import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Order
import "../../../ui/qml/finder.js" as Find

// The desktop grid's unit chooser: its rows from the item's units, the choice handed to the
// opener without closing, its title from the menu's chosen variant, and its ways out.
Item {
    id: root
    width: 1920
    height: 1080

    Component {
        id: chooser
        ModalUnitProduct {}
    }
    SignalSpy { id: chosenSpy; signalName: "chosen" }

    // Tea in pcs, sold by the box of 12 and packed by 6 (a conversion out of pcs).
    readonly property var tea: ({
        id: "i-tea", name: "Tea", unit: { id: "u-pcs", name: "pcs" },
        unit_conversions: [
            { id: "c-box", unit: { id: "u-box", name: "box" }, target: { id: "u-pcs", name: "pcs" }, conversion: 12, conversion_value: 12 },
            { id: "c-pack", unit: { id: "u-pcs", name: "pcs" }, target: { id: "u-pack", name: "pack" }, conversion: 6, conversion_value: 6 }]
    })
    readonly property var entry: ({ id: "e-tea", name: "Teh Manis Dingin", add_ons: [] })

    TestCase {
        name: "DialogUnitProduct"
        when: windowShown

        property var dialog: null
        property var taps: []

        function init() {
            Harness.reset()
            taps = []
        }
        function cleanup() {
            dialog = null
        }
        function show(list) {
            dialog = createTemporaryObject(chooser, root, { product: root.entry, list: list,
                                                            chooseAction: (c) => { taps = taps.concat([c]) } })
            chosenSpy.clear()
            chosenSpy.target = dialog
            dialog.open()
            tryVerify(() => dialog.opened)
            return dialog
        }
        function rowNames(d) {
            const names = []
            for (let i = 0; ; ++i) {
                const row = Find.named(d.contentItem, "unitRow_" + i)
                if (!row)
                    return names
                names.push(Find.named(row, "unitRowName").text)
            }
        }

        function test_rows() {
            const d = show(UnitChoices.of(root.tea))
            compare(Find.named(d.contentItem, "unitProductLabel").text, Tr.t("select") + " " + Tr.t("unit"))
            tryVerify(() => rowNames(d).length === 2)
            compare(rowNames(d), ["pcs", "box"])
            compare(Find.named(d.contentItem, "unitProductPanel").width, 720)
        }
        function test_emptyList() {
            const d = show([])
            compare(Find.named(d.contentItem, "unitProductRows").count, 0)
            compare(rowNames(d), [])
        }

        // The opener decides: the dialog stays open after the tap.
        function test_choiceGoesToTheOpener() {
            const d = show(UnitChoices.of(root.tea))
            tryVerify(() => Find.named(d.contentItem, "unitRow_1") !== null)
            mouseClick(Find.named(d.contentItem, "unitRow_1"))
            compare(taps.length, 1)
            compare(taps[0].unit.name, "box")
            compare(taps[0].target.id, "u-pcs")
            compare(chosenSpy.count, 1)
            compare(chosenSpy.signalArguments[0][0].unit.id, "u-box")
            verify(d.opened)
        }

        function test_title_data() {
            return [{ tag: "no variant chosen", variant: "", title: "Teh Manis Dingin" },
                    { tag: "a blank variant name", variant: "  ", title: "Teh Manis Dingin" },
                    { tag: "the chosen variant", variant: "Large", title: "Large" }]
        }
        function test_title(data) {
            Harness.choose(data.variant)
            const d = show(UnitChoices.of(root.tea))
            compare(Find.named(d.contentItem, "unitProductTitle").text, data.title)
        }
        function test_titleFollowsTheVariant() {
            const d = show(UnitChoices.of(root.tea))
            const title = Find.named(d.contentItem, "unitProductTitle")
            compare(title.text, "Teh Manis Dingin")
            Harness.choose("Large")
            compare(title.text, "Large")
            Harness.choose("")
            compare(title.text, "Teh Manis Dingin")
        }

        function test_waysOut_data() {
            return [{ tag: "close icon", back: false }, { tag: "back", back: true }]
        }
        function test_waysOut(data) {
            Harness.watchMenu()
            Harness.choose("Large")
            const d = show(UnitChoices.of(root.tea))
            mouseClick(root, 5, 5)
            verify(d.opened)
            if (data.back)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(Find.shown(d.contentItem, "unitProductClose"))
            tryVerify(() => !d.visible)
            compare(taps.length, 0)
            // Back goes through the product menu's guard, which lets the menu go with its item.
            compare(Harness.menuCloses(), data.back ? 1 : 0)
            compare(Harness.chosen(), data.back ? "" : "i-Large")
        }

        // Pictures for the docs when POS_SHOT_DIR names a folder: desktop, tablet and phone sizes.
        function test_zpictures() {
            const folder = Harness.env("POS_SHOT_DIR")
            if (folder === "")
                skip("POS_SHOT_DIR not set")
            const product = { id: "e-kopi", name: "Kopi Susu Gula Aren", add_ons: [] }
            for (const size of [[1920, 1080], [1280, 800], [390, 844]]) {
                root.width = size[0]
                root.height = size[1]
                Device.setWindowSize(size[0], size[1])
                Harness.choose(size[0] === 1920 ? "Large" : "")
                const d = createTemporaryObject(chooser, root, { product: product, list: UnitChoices.of(root.tea) })
                d.open()
                tryVerify(() => d.opened && Find.named(d.contentItem, "unitRow_1") !== null)
                waitForRendering(root)
                const image = grabImage(root.Window.window.contentItem)
                image.save(folder + "/order-unit-chooser-" + size[0] + "x" + size[1] + ".png")
                d.close()
            }
            root.width = 1920
            root.height = 1080
            Device.setWindowSize(1920, 1080)
        }
    }
}
