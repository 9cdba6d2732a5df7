import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The variant choice over the shared variant controller and the stand-in back office: the query it
// opens with, choosing a whole type, the type form named after the product, and save's way on to
// the variations list and back with its result.
Item {
    id: root
    width: 1280
    height: 800

    readonly property var size: ({ id: "t-1", name: "Size", options: [{ id: "o-1", name: "Small" }, { id: "o-2", name: "Large" }] })
    readonly property var colour: ({ id: "t-2", name: "Colour", options: [{ id: "o-3", name: "Red" }, { id: "o-4", name: "Blue" }] })

    Component { id: choicePage; ProductsVariantsSelection { anchors.fill: parent } }
    Component { id: listPage; ProductVariationList { anchors.fill: parent } }

    TestCase {
        name: "VariantChoice"
        when: windowShown

        function openChoice(below) {
            verify(Office.reset({ product_variant_categories: [root.size, root.colour] }))
            Office.open(below || "/home")
            Office.push("/product/products_variants_selection", "Shirt")
            const page = createTemporaryObject(choicePage, root)
            tryCompare(page.ctl, "isLoading", false)
            tryCompare(page.ctl, "typeCount", 2)
            return page
        }
        function typeRow(page, name) { return Find.shown(page, "typeRow " + name) }
        function stackIs(names) { return JSON.stringify(Office.stack()) === JSON.stringify(names) }

        function test_opensWithTheTypeQuery() {
            openChoice()
            const gets = Office.requests("GET", "/product_variant_categories")
            compare(gets.length, 1)
            verify(gets[0].query.indexOf("page=1&per_page=20") >= 0, gets[0].query)
            verify(gets[0].query.endsWith("&isort[category][name]=1"), gets[0].query)
        }

        function test_boxChoosesAndUnchoosesTheWholeType() {
            const page = openChoice()
            tryVerify(() => typeRow(page, "Size") !== null)
            const row = typeRow(page, "Size")
            // One option chosen: the dot shows, the box stays empty; a tap chooses them all.
            mouseClick(Find.shown(row, "option Small"))
            tryCompare(Find.named(row, "chosenDot"), "visible", true)
            compare(Find.named(row, "chooseAllBox").checked, false)
            mouseClick(Find.named(row, "chooseAllBox"))
            tryCompare(Find.named(row, "chooseAllBox"), "checked", true)
            compare(page.ctl.chosenOptionIds, ["o-1", "o-2"])
            mouseClick(Find.named(row, "chooseAllBox"))
            tryCompare(Find.named(row, "chooseAllBox"), "checked", false)
            compare(page.ctl.chosenOptionIds, [])
            compare(Find.named(row, "chosenDot").visible, false)
        }

        function test_createTypeIsNamedAfterTheProduct() {
            const page = openChoice()
            mouseClick(Find.named(page, "createTypeButton"))
            tryCompare(Navigator, "currentName", "/variant_create")
            compare(page.ctl.typeName, "Variant Shirt")
        }

        function test_saveWithNothingChosenWarnsAndOpensTheList() {
            const page = openChoice()
            mouseClick(Find.named(Find.named(page, "variantSelectionButtons"), "bottomSave"))
            tryCompare(Snackbar.bottom, "text", "Silahkan Pilih Variant")
            tryVerify(() => stackIs(["/home", "/product/products_variants_selection", "/product/products_variations_list"]))
            compare(page.ctl.variationCount, 0)
        }

        function test_saveReturnsToTheListBelow() {
            const page = openChoice("/product/products_variations_list")
            mouseClick(Find.shown(typeRow(page, "Size"), "option Small"))
            mouseClick(Find.named(Find.named(page, "variantSelectionButtons"), "bottomSave"))
            tryVerify(() => stackIs(["/product/products_variations_list"]))
            compare(page.ctl.variationCount, 1)
        }

        function test_theListsResultComesBackUnchanged() {
            const page = openChoice()
            mouseClick(Find.named(typeRow(page, "Size"), "chooseAllBox"))
            mouseClick(Find.shown(typeRow(page, "Colour"), "option Blue"))
            mouseClick(Find.named(Find.named(page, "variantSelectionButtons"), "bottomSave"))
            tryCompare(Navigator, "currentName", "/product/products_variations_list")
            const list = createTemporaryObject(listPage, root)
            compare(list.count, 2)
            // Types sort by name: Colour before Size.
            compare(list.ctl.variationAt(0).name, "Blue, Small")
            mouseClick(Find.named(Find.named(list, "variationButtons"), "bottomSave"))
            tryCompare(Office, "results", 1)
            tryVerify(() => stackIs(["/home"]))
            const forms = Office.lastResult.variantFormData
            compare(forms.map(f => f.name), ["Blue, Small", "Blue, Large"])
            compare(Office.lastResult.categoryVariant.length, 2)
        }
    }
}
