import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Outlet
import "../../../ui/qml/finder.js" as Find

// The outlet edit page: both tabs' Save hand over the same values and both check the name, a
// failed check flips the extra-details section, switches report their operation, and the phone
// layout has no preview panel.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: form
        OutletSettingForm {
            anchors.fill: parent
            isPhone: false
            name: "Toko A"
            address: "Jl. Mawar 1"
            city: "Bandung"
            email: "a@toko.test"
            note: "Thanks"
            youtube: "tokoa"
        }
    }
    SignalSpy { id: saves; signalName: "save" }
    SignalSpy { id: flips; signalName: "seeMoreToggled" }
    SignalSpy { id: toggles; signalName: "switchToggled" }

    TestCase {
        name: "OutletSetting"
        when: windowShown

        function make(props) {
            const f = createTemporaryObject(form, root, props || {})
            for (const spy of [saves, flips, toggles]) {
                spy.target = f
                spy.clear()
            }
            return f
        }
        function clearName(f) {
            const field = Find.named(f, "nameField")
            field.forceActiveFocus()
            for (let i = 0; i < 6; ++i)
                keyClick(Qt.Key_Backspace)
        }

        function test_bothTabsSaveTheSame_data() {
            return [{ tag: "general", tab: 0 }, { tag: "receipt", tab: 1 }]
        }
        function test_bothTabsSaveTheSame(data) {
            const f = make({ currentTab: data.tab })
            verify(data.tab === 0 ? f.submit() : f.submitSwitch())
            compare(saves.count, 1)
            const v = saves.signalArguments[0][0]
            compare([v.name, v.address, v.city, v.email, v.note, v.youtube, v.facebook, v.phone],
                     ["Toko A", "Jl. Mawar 1", "Bandung", "a@toko.test", "Thanks", "tokoa", "", "-"])
        }

        // The general tab flips the extra details; the receipt tab shows the general tab.
        function test_emptyName_data() {
            return [{ tag: "general", tab: 0, flips: 1 }, { tag: "receipt", tab: 1, flips: 0 }]
        }
        function test_emptyName(data) {
            const f = make({ name: "", currentTab: data.tab })
            verify(!(data.tab === 0 ? f.submit() : f.submitSwitch()))
            compare(saves.count, 0)
            compare(flips.count, data.flips)
            compare(f.currentTab, 0)
            compare(Find.named(f, "nameField").errorText, Tr.t("field_required"))
        }

        function test_nameCheckedOnEveryEditAfterAFailure() {
            const f = make()
            clearName(f)
            compare(Find.named(f, "nameField").errorText, "")
            f.submit()
            compare(Find.named(f, "nameField").errorText, Tr.t("field_required"))
            keyClick("T")
            compare(Find.named(f, "nameField").errorText, "")
        }

        function test_loadedPhoneShownAndSent() {
            const f = make({ seeMore: true })
            f.phone = { countryISOCode: "ID", dialCode: "62", number: "812345678", international: "+62812345678" }
            compare(Find.named(f, "phoneField").text, "812345678")
            f.submit()
            compare(saves.signalArguments[0][0].phone, "+62812345678")
        }

        function test_switchReportsItsOperation() {
            const f = make({ currentTab: 1, switches: { isOutletNote: false, logo: true } })
            compare(Find.named(f, "switch_logo").checked, true)
            const sw = Find.named(f, "switch_isOutletNote")
            mouseClick(sw)
            compare(toggles.count, 1)
            compare(Array.from(toggles.signalArguments[0]), ["switchFootnote", true])
        }

        function test_savingDisablesSave() {
            const f = make({ saving: true })
            verify(!f.submit())
            verify(!f.submitSwitch())
            compare(saves.count, 0)
            compare(Find.named(f, "saveButton").enabled, false)
        }

        function test_layout_data() {
            return [
                { tag: "tablet", phone: false, panel: true, link: false, bar: false },
                { tag: "phone", phone: true, panel: false, link: true, bar: true }
            ]
        }
        function test_layout(data) {
            const f = make({ isPhone: data.phone })
            compare(Find.named(f, "landscapePreview").visible, data.panel)
            compare(Find.named(f, "previewLink").visible, data.link)
            compare(Find.named(f, "phoneBar").visible, data.bar)
        }

        // The phone's sheet reads the edit form's texts.
        function test_sheetReadsTheEditForm() {
            const f = make({ isPhone: true, receipt: { switches: { isOutletName: true },
                                                       addFields: { name: "New" }, editFields: { name: "Edited" } } })
            const sheet = f.openPreviewReceiptSheet()
            tryVerify(() => sheet.opened)
            compare(Find.named(sheet.contentItem, "receiptOutletName").text, "Edited")
            sheet.close()
        }
    }
}
