import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find

// The add-on choice over the shared add-on controller and the stand-in back office: the first page
// it asks, the option labels, "next"'s result per group, further pages at the end of the list, and
// the product's options of groups no loaded page holds.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: choicePage; ProductsAddonSelection { anchors.fill: parent } }

    function group(id, name, options) {
        return { id: id, code: id.toUpperCase(), name: name, is_add_on: true, is_active: true,
                 products: options.map((o, i) => ({ id: id + "-o" + i, code: id + "C" + i, name: o,
                                                    unit_price: 1000, is_add_on: true })) }
    }
    function numbered(n) {
        const out = []
        for (let i = 1; i <= n; ++i) {
            const two = (i < 10 ? "0" : "") + i
            out.push(group("g" + two, "Group " + two, ["Group " + two + " - A", "Group " + two + " - B"]))
        }
        return out
    }

    TestCase {
        name: "AddonChoice"
        when: windowShown

        function openChoice(groups) {
            verify(Office.reset({ "vemo/product_catalogs": groups }))
            Office.open("/home")
            Office.push("/product/products_addons_selection", "Latte")
            const page = createTemporaryObject(choicePage, root)
            tryCompare(page.ctl, "isLoading", false)
            return page
        }
        function groupRow(page, name) { return Find.shown(page, "groupRow " + name) }
        function next(page) { mouseClick(Find.named(page, "addonNextButton")) }

        function test_firstPageOfTen() {
            const page = openChoice(numbered(3))
            const gets = Office.requests("GET", "/vemo/product_catalogs")
            compare(gets.length, 1)
            verify(gets[0].target.indexOf("page=1&per_page=10") > 0, gets[0].target)
            compare(page.ctl.groupCount, 3)
            compare(page.ctl.productNameText, "Latte")
        }

        function test_optionLabels_data() {
            return [{ tag: "two parts", name: "Topping - Cheese", label: "Cheese" },
                    { tag: "three parts", name: "Ice - Cream - Vanilla", label: "Vanilla" },
                    { tag: "no dash", name: "Sugar", label: "Sugar" }]
        }
        function test_optionLabels(data) {
            const page = openChoice([group("g1", "Topping", [data.name])])
            tryVerify(() => groupRow(page, "Topping") !== null)
            verify(Find.shown(groupRow(page, "Topping"), "option " + data.label) !== null)
        }

        function test_nextWithNothingChosenGivesEveryGroupEmpty() {
            const page = openChoice([group("g1", "Topping", ["Topping - Cheese"]), group("g2", "Ice", ["Ice - Less"])])
            next(page)
            tryCompare(Office, "results", 1)
            const result = Office.lastResult
            compare(result.length, 2)
            compare(result.map(c => c.catalog.id), ["g1", "g2"])
            compare(result[0].options.length, 0)
            compare(result[1].options.length, 0)
        }

        function test_choicesComeBackUnderTheirGroupsInTapOrder() {
            const page = openChoice([group("g1", "Topping", ["Topping - Cheese", "Topping - Egg"]),
                                     group("g2", "Ice", ["Ice - Less", "Ice - More"])])
            tryVerify(() => groupRow(page, "Ice") !== null)
            mouseClick(Find.shown(groupRow(page, "Topping"), "option Egg"))
            mouseClick(Find.shown(groupRow(page, "Ice"), "option More"))
            mouseClick(Find.shown(groupRow(page, "Topping"), "option Cheese"))
            compare(page.ctl.chosenIds, ["g1-o1", "g2-o1", "g1-o0"])
            next(page)
            tryCompare(Office, "results", 1)
            const result = Office.lastResult
            compare(result[0].options.map(o => o.id), ["g1-o1", "g1-o0"])
            compare(result[1].options.map(o => o.id), ["g2-o1"])
        }

        function test_boxChoosesTheWholeGroup() {
            const page = openChoice([group("g1", "Topping", ["Topping - Cheese", "Topping - Egg"])])
            tryVerify(() => groupRow(page, "Topping") !== null)
            const row = groupRow(page, "Topping")
            mouseClick(Find.named(row, "chooseAllBox"))
            tryCompare(Find.named(row, "chooseAllBox"), "checked", true)
            compare(page.ctl.chosenIds, ["g1-o0", "g1-o1"])
            mouseClick(Find.named(row, "chooseAllBox"))
            tryCompare(page.ctl, "chosenIds", [])
        }

        function test_createGroupIsNamedAfterTheProduct() {
            const page = openChoice([])
            mouseClick(Find.named(page, "createGroupButton"))
            tryCompare(Navigator, "currentName", "/addon_create")
            compare(page.ctl.groupName, "Add-On Latte")
        }

        function test_theEndOfTheListLoadsTheNextPage() {
            const page = openChoice(numbered(12))
            compare(page.ctl.groupCount, 10)
            const view = Find.named(page.containerList, "listRows")
            tryVerify(() => { view.positionViewAtEnd(); return page.ctl.groupCount === 12 })
            compare(Office.requests("GET", "/vemo/product_catalogs").length, 2)
        }

        function test_optionsOfGroupsNotLoadedStay() {
            verify(Office.reset({ "vemo/product_catalogs": numbered(12) }))
            // The product has options of group 3 (on the first page) and of group 12 (not loaded).
            Office.presetAddons([{ catalog: { id: "g03", code: "G03", name: "Group 03" },
                                   options: [{ id: "g03-o0", name: "Group 03 - A" }] },
                                 { catalog: { id: "g12", code: "G12", name: "Group 12" },
                                   options: [{ id: "g12-o1", name: "Group 12 - B" }] }])
            Office.open("/home")
            Office.push("/product/products_addons_selection", "Latte")
            const page = createTemporaryObject(choicePage, root)
            tryCompare(page.ctl, "groupCount", 10)
            tryCompare(page.ctl, "isLoading", false)
            next(page)
            tryCompare(Office, "results", 1)
            const result = Office.lastResult
            compare(result.length, 11)
            compare(result[2].options.map(o => o.id), ["g03-o0"])
            compare(result[10].catalog.id, "g12")
            compare(result[10].options.map(o => o.id), ["g12-o1"])
        }
    }
}
