import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Outlet
import "../../../ui/qml/finder.js" as Find

// The outlet pages as their routes open them, bound to the registered outlet controller: the
// detail shows the outlet read afresh, the setting page fills its fields from it and saves edits
// only, the new-outlet page creates what was typed.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: detailPage; OutletDetailView { anchors.fill: parent } }
    Component { id: settingPage; OutletSettingView { anchors.fill: parent } }
    Component { id: createPage; OutletsCreateView { anchors.fill: parent } }

    readonly property var stored: ({
        id: "o-01", name: "Toko A", code: "TA",
        addresses: [{ complete_address: "Jl. Mawar 1", city: "Bandung", is_primary: true, latitude: 2, longitude: 3 }],
        phones: [{ value: "081234567890", is_primary: true }, { value: "0227654321", is_primary: false }],
        emails: [{ value: "a@toko.test", is_primary: true }],
        other_fields: [{ key: "note", value: "Thanks" }, { key: "instagram", value: "@tokoa" },
                       { key: "receipt", value: "complete" },
                       { key: "isOutletCity", value: "true" }, { key: "new_row", value: "4" }]
    })

    TestCase {
        name: "OutletPages"
        when: windowShown

        function init() { Snackbar.reset() }

        function open(route, component) {
            Office.reset([root.stored])
            Office.storeOutlet({ id: "o-01", name: "Toko A", code: "TA" })
            Office.open(route, { id: "o-01", name: "Toko A", code: "TA" })
            return createTemporaryObject(component, root)
        }
        function type(page, name, text) {
            const field = Find.named(page, name)
            // The keys go to the field's own input, at the end of what it holds.
            const line = Find.named(field, "inputField")
            const input = line.visible ? line : Find.named(field, "inputArea")
            input.forceActiveFocus()
            tryVerify(() => input.activeFocus, 10000, name + " takes the focus")
            input.cursorPosition = input.text.length
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            return field
        }

        function test_detailShowsTheOutletReadAfresh() {
            const page = open("/outlets_details", detailPage)
            tryCompare(page, "loading", false)
            compare([page.name, page.code, page.address, page.phone, page.email, page.note, page.instagram, page.facebook],
                    ["Toko A", "TA", "Jl. Mawar 1", "+6281234567890", "a@toko.test", "Thanks", "@tokoa", ""])
            compare(Office.requests("GET", "/departments/o-01").length, 1)
        }

        function test_settingFillsTheFields() {
            const page = open("/setting_outlets", settingPage)
            tryCompare(page, "loading", false)
            const shown = ["nameField", "addressField", "cityField", "emailField", "noteField"].map(
                              n => Find.named(page, n).text)
            compare(shown, ["Toko A", "Jl. Mawar 1", "Bandung", "a@toko.test", "Thanks"])
            compare(Find.named(page, "instagramField") ? Find.named(page, "instagramField").text : page.instagram, "@tokoa")
            compare(page.receipt.editFields.city, "Bandung")
            verify(page.switches.isOutletCity)
        }

        function test_settingUnchangedSaveSendsNothing() {
            const page = open("/setting_outlets", settingPage)
            tryCompare(page, "loading", false)
            verify(page.submit())
            tryVerify(() => Snackbar.bottom.text === Tr.t("no_data_change"), 10000, JSON.stringify(Snackbar.bottom) + JSON.stringify(Snackbar.top))
            compare(Office.requests("PUT", "/departments/o-01").length, 0)
        }

        // The edit goes out with the loaded entries kept and the transaction keys after the receipt ones.
        function test_settingSavesTheEdit() {
            const page = open("/setting_outlets", settingPage)
            tryCompare(page, "loading", false)
            tryCompare(Find.named(page, "nameField"), "text", "Toko A") // filled before typing, or the fill wins
            type(page, "nameField", " Baru")
            compare(Find.named(page, "nameField").text, "Toko A Baru")
            verify(page.submit())
            tryVerify(() => Office.requests("PUT", "/departments/o-01").length === 1)
            const body = Office.requests("PUT", "/departments/o-01")[0].body
            compare(body.name, "Toko A Baru")
            compare(body.code, "TA")
            compare(body.phones.length, 2)
            compare(body.addresses[0].latitude, 2)
            const keys = body.other_fields.map(f => f.key)
            compare(keys.length, 19)
            compare(keys[18], "new_row")
            // Stored once the answer is in, which comes after the request is logged.
            tryVerify(() => JSON.parse(Office.storedOutlet()).name === "Toko A Baru")
        }

        function test_createSendsWhatWasTyped() {
            const page = open("/outlets_create", createPage)
            page.landscape = true
            type(page, "nameField", "Kios")
            type(page, "noteField", "Salam")
            compare(page.receipt.addFields.name, "Kios")
            compare(page.receipt.note, "Salam")
            verify(page.submit())
            tryVerify(() => Office.requests("POST", "/departments").length === 1)
            const body = Office.requests("POST", "/departments")[0].body
            compare(body.name, "Kios")
            compare(body.other_fields.find(f => f.key === "note").value, "Salam")
            compare(body.other_fields.find(f => f.key === "receipt").value, "simple")
        }
    }
}
