import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Product
import "../../../ui/qml/finder.js" as Find
import "fixtures.js" as F

// The actions on an entry: the stock status of the swipe pane behind the edit right, the phone's
// three dots, the pop-up menu's rights, the edit and its reload, the delete confirmation and the
// options sheet.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; ListHost { anchors.fill: parent } }
    Component { id: sheetComponent; ProductOptionsSheet {} }

    TestCase {
        name: "ProductActions"
        when: windowShown

        function open(entries, device) {
            const d = device || "desktop"
            Harness.reset(d, d === "phone" ? 390 : 1280, d === "phone" ? 844 : 800)
            Snackbar.reset()
            Rights.set({})
            const host = createTemporaryObject(hostComponent, root, { entries: entries })
            waitForRendering(host)
            return host
        }
        function row(host, name) { return Find.named(host, "productRow " + name) }

        // The toggle compares exactly: only "sold_out" becomes "available".
        function test_stockStatusFromThePane_data() {
            return [
                { tag: "without the edit right", granted: false, status: "available", sent: [] },
                { tag: "no status", granted: true, status: undefined, sent: ["status:sold_out"] },
                { tag: "sold out", granted: true, status: "sold_out", sent: ["status:available"] },
                { tag: "sold out in another case", granted: true, status: "Sold_Out", sent: ["status:sold_out"] },
            ]
        }
        function test_stockStatusFromThePane(data) {
            const host = open([F.entry("e-1", "Tea", { status: data.status })])
            if (data.granted)
                Rights.set({ "data_stores.products.catalogs.edit": true })
            host.list.containerList.serveTapped(0)
            compare(host.ctl.calls.filter(c => c.startsWith("status:")), data.sent)
            compare(Snackbar.bottom.text, data.granted ? undefined : Tr.t("dont_have_permission"))
        }

        // A recorded open pane: the next three dots only clear the record.
        function test_threeDotsOnPhones() {
            const host = open([F.entry("e-1", "Tea"), F.entry("e-2", "Toast")], "phone")
            const dots = (name) => Find.named(row(host, name), "threeDots")
            verify(dots("Tea").visible)
            mouseClick(dots("Tea"))
            compare(host.ctl.openSlideId, "e-1")
            mouseClick(dots("Toast"))
            compare(host.ctl.openSlideId, "")
            mouseClick(dots("Toast"))
            compare(host.ctl.openSlideId, "e-2")
        }

        function test_menuNeedsItsRight_data() {
            return [
                { tag: "edit refused", item: "edit", rights: {}, warned: true },
                { tag: "delete refused", item: "delete", rights: { "data_stores.products.catalogs.edit": true }, warned: true },
                { tag: "delete granted", item: "delete", rights: { "data_stores.products.catalogs.delete": true }, warned: false },
            ]
        }
        function test_menuNeedsItsRight(data) {
            const host = open([F.entry("e-1", "Tea")])
            Rights.set(data.rights)
            const entry = host.entries[0]
            if (data.item === "edit")
                host.list.menuEdit(entry)
            else
                host.list.menuDelete(entry)
            compare(Snackbar.bottom.text, data.warned ? Tr.t("dont_have_permission") : undefined)
            compare(host.list.confirmDialog.opened, data.item === "delete" && !data.warned)
            compare(Navigator.currentName, "")
        }

        // The form opens with the entry; once it closes page 1 is read again and the catalogue downloaded.
        function test_editFromTheMenuReloadsAfterTheForm() {
            const host = open([F.entry("e-1", "Tea", { package: true })])
            Rights.set({ "data_stores.products.catalogs.edit": true })
            host.list.menuEdit(host.entries[0])
            tryCompare(Navigator, "currentName", "/package_form_view")
            compare(Navigator.currentArgument.id, "e-1")
            const loads = host.ctl.count("load")
            Navigator.close()
            tryCompare(host.ctl, "calls", host.ctl.calls.concat(["load"]))
            compare(host.ctl.count("load"), loads + 1)
            compare(Harness.downloads(), ["product_catalogs", "product_catalogs"])
        }

        function test_deleteConfirmation() {
            const host = open([F.entry("e-1", "Tea")])
            host.list.handleDelete(host.entries[0], false)
            const dialog = host.list.confirmDialog
            tryCompare(dialog, "opened", true)
            compare(dialog.title, Tr.t("delete") + " Tea")
            compare(dialog.message, Tr.t("delete_confirmation"))
            dialog.cancel()
            tryCompare(dialog, "opened", false)
            compare(host.ctl.calls.filter(c => c.startsWith("delete:")), [])
            host.list.handleDelete(host.entries[0], false)
            tryCompare(dialog, "opened", true)
            dialog.confirm()
            tryCompare(dialog, "opened", false)
            compare(host.ctl.calls.filter(c => c.startsWith("delete:")), ["delete:Tea"])
        }

        function test_optionsSheet_data() {
            return [
                { tag: "available", status: "available", favorite: false, label: "Sold Out", color: "#cf3474",
                  favoriteLabel: "set_as_favorite", sent: "status:sold_out", favoriteSent: "favorite:true" },
                { tag: "sold out in another case", status: "SOLD_OUT", favorite: true, label: "Available", color: "#394d6f",
                  favoriteLabel: "remove_from_favorite", sent: "status:sold_out", favoriteSent: "favorite:false" },
                { tag: "sold out", status: "sold_out", favorite: false, label: "Available", color: "#394d6f",
                  favoriteLabel: "set_as_favorite", sent: "status:available", favoriteSent: "favorite:true" },
            ]
        }
        function test_optionsSheet(data) {
            const host = open([F.entry("e-1", "Tea", { status: data.status, favorite: data.favorite })], "phone")
            const sheet = createTemporaryObject(sheetComponent, root, { entry: host.entries[0], list: host.list })
            sheet.open()
            tryCompare(sheet, "opened", true)
            const status = Find.named(sheet, "optionStatus")
            compare(status.label, Tr.t("set_as") + " " + data.label)
            compare(String(status.textColor), data.color)
            compare(Find.named(sheet, "optionFavorite").label, Tr.t(data.favoriteLabel))
            status.tapped()
            Find.named(sheet, "optionFavorite").tapped()
            compare(host.ctl.calls.filter(c => c.startsWith("status:") || c.startsWith("favorite:")), [data.sent, data.favoriteSent])
            // The entry held is not changed by the toggles (the controller saves a copy).
            compare(host.entries[0].status, data.status)
            // The detail opens over the sheet.
            Find.named(sheet, "optionDetail").tapped()
            compare(Navigator.currentName, "/product/product_detail_view")
            verify(sheet.opened)
        }

        function test_optionsSheetDeleteNeedsItsRight() {
            const host = open([F.entry("e-1", "Tea")], "phone")
            const sheet = createTemporaryObject(sheetComponent, root, { entry: host.entries[0], list: host.list })
            sheet.open()
            tryCompare(sheet, "opened", true)
            Find.named(sheet, "optionDelete").tapped()
            compare(Snackbar.bottom.text, Tr.t("dont_have_permission"))
            verify(!host.list.confirmDialog.opened)
            Rights.set({ "data_stores.products.catalogs.delete": true })
            Find.named(sheet, "optionDelete").tapped()
            tryCompare(host.list.confirmDialog, "opened", true)
            verify(host.list.pendingFromSheet)
        }
    }
}
