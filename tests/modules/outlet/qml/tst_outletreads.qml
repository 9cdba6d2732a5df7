import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Outlet
import "../../../ui/qml/finder.js" as Find

// The outlet pages' read of their outlet: any failure ends the loading and is told once (the HTTP
// layer's own warning where it gives one); leaving the setting page forgets the receipt format;
// the new-outlet form's texts survive its cancel and not its back action.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: detailPage; OutletDetailView { anchors.fill: parent } }
    Component { id: settingPage; OutletSettingView { anchors.fill: parent } }
    Component { id: createPage; OutletsCreateView { anchors.fill: parent } }

    readonly property var stored: ({
        id: "o-01", name: "Toko A", code: "TA",
        addresses: [{ complete_address: "Jl. Mawar 1", city: "Bandung", is_primary: true }],
        phones: [{ value: "081234567890", is_primary: true }],
        emails: [{ value: "a@toko.test", is_primary: true }],
        other_fields: [{ key: "note", value: "Thanks" }, { key: "receipt", value: "complete" }]
    })

    TestCase {
        name: "OutletReads"
        when: windowShown

        function init() { Snackbar.reset() }
        function cleanup() {
            Office.restoreApp()
            Snackbar.reset()
        }

        function open(route, component, online) {
            Office.reset([root.stored])
            Office.showHttpWarnings(online === undefined ? true : online)
            Office.open(route, { id: "o-01", name: "Toko A", code: "TA" })
            return createTemporaryObject(component, root)
        }
        function shownTexts() {
            return [Snackbar.bottom.text, Snackbar.top.text].filter(t => !!t)
        }

        function test_failedRead_data() {
            const faults = [
                { tag: "server error", fault: { status: 500, body: '{"error":{"code":500,"message":"Down"}}' },
                  text: "Down" },
                { tag: "dropped connection", fault: { drop: true } },
                { tag: "cut-off body", fault: { malformed: true } },
                { tag: "list body", fault: { status: 200, body: "[1,2]" } },
                { tag: "another outlet", fault: { status: 200, body: '{"id":"o-99","name":"Lain"}' } },
                { tag: "unreadable switch", fault: { status: 200,
                  body: '{"id":"o-01","name":"Toko A","other_fields":[{"key":"isOutletCity","value":"maybe"}]}' } },
                // The HTTP layer warns itself: the page adds nothing.
                { tag: "refusal", fault: { status: 400, body: '{"error":{"code":400,"message":"Outlet gone"}}' },
                  text: "Outlet gone" },
                { tag: "offline", fault: { drop: true }, offline: true, text: Tr.t("no_connection") }
            ]
            const rows = []
            for (const page of ["detail", "setting"]) {
                for (const f of faults)
                    rows.push(Object.assign({}, f, { tag: page + ", " + f.tag, page: page }))
            }
            return rows
        }
        function test_failedRead(data) {
            Office.reset([root.stored])
            Office.addFault("GET", "/departments/o-01", data.fault)
            Office.showHttpWarnings(!data.offline)
            Office.open(data.page === "detail" ? "/outlets_details" : "/setting_outlets",
                        { id: "o-01", name: "Toko A", code: "TA" })
            const page = createTemporaryObject(data.page === "detail" ? detailPage : settingPage, root)
            tryCompare(page, "loading", false)
            // Past the HTTP layer's delay before a refusal warning, within every bar's time on screen.
            Office.passTime(2500)
            const texts = shownTexts()
            compare(Snackbar.pendingCount, 1, JSON.stringify(texts))
            if (data.text !== undefined)
                compare(texts, [data.text])
            else
                verify(texts.length === 1 && texts[0] !== "", JSON.stringify(texts))
            if (data.page === "detail")
                compare(page.name, "Toko A")
        }

        // The setting page after a failed read saves nothing over the outlet it could not read.
        function test_noSaveAfterAFailedRead() {
            Office.reset([root.stored])
            Office.addFault("GET", "/departments/o-01", { status: 500, body: '{"error":{"code":500,"message":"Down"}}' })
            Office.showHttpWarnings(true)
            Office.open("/setting_outlets", { id: "o-01", name: "Toko A", code: "TA" })
            const page = createTemporaryObject(settingPage, root)
            tryCompare(page, "loading", false)
            verify(!page.submit())
            verify(!page.submitSwitch())
            compare(Office.requests("PUT", "/departments/o-01").length, 0)
        }

        function test_goBackForgetsTheReceiptFormat() {
            const page = open("/setting_outlets", settingPage)
            tryCompare(page, "loading", false)
            compare(page.c.outletReceipt, "complete")
            page.goBack()
            compare(page.c.outletReceipt, "")
        }

        function test_createTextsOverCancelAndBack() {
            let page = open("/outlets_create", createPage)
            page.landscape = true
            const field = Find.named(page, "nameField")
            const input = Find.named(field, "inputField")
            input.forceActiveFocus()
            tryVerify(() => input.activeFocus)
            for (const key of "Kios")
                keyClick(key)
            compare(page.name, "Kios")

            page.cancel()
            page.destroy()
            Office.open("/outlets_create")
            page = createTemporaryObject(createPage, root)
            compare(Find.named(page, "nameField").text, "Kios")

            page.back()
            page.destroy()
            Office.open("/outlets_create")
            page = createTemporaryObject(createPage, root)
            compare(Find.named(page, "nameField").text, "")
        }
    }
}
