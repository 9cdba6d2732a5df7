import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Outlet
import "../../../ui/qml/finder.js" as Find

// The new-outlet form: what each layout requires, the closed part that still takes part in
// saving, the phone "-" and the landscape form's checking on every edit after a failed save.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: form; OutletCreateForm { anchors.fill: parent } }

    TestCase {
        name: "OutletCreate"
        when: windowShown

        function make(props) {
            const f = createTemporaryObject(form, root, props)
            saves.target = f
            saves.clear()
            return f
        }
        function type(f, name, text) {
            const field = Find.named(f, name)
            field.forceActiveFocus()
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            return field
        }
        SignalSpy { id: saves; signalName: "save" }

        function test_portraitClosedPartHoldsTheSave() {
            const f = make({ landscape: false, isPhone: false })
            type(f, "nameField", "Toko")
            type(f, "addressField", "Jl")
            f.submit()
            compare(saves.count, 0)
            compare(Find.named(f, "morePart").height, 0)
            compare(Find.named(f, "cityField").errorText, Tr.t("field_required"))
            f.seeMore = true
            tryVerify(() => Find.named(f, "morePart").height > 0)
            compare(Find.named(f, "cityField").errorText, Tr.t("field_required"))
        }

        function test_portraitFields_data() {
            return [
                { tag: "no address", fill: { nameField: "Toko", cityField: "Bdg", emailField: "a@b.co" },
                  field: "addressField", error: "field_required" },
                { tag: "bad e-mail", fill: { nameField: "Toko", addressField: "Jl", cityField: "Bdg", emailField: "ab" },
                  field: "emailField", error: "invalid_type_email" }
            ]
        }
        function test_portraitFields(data) {
            const f = make({ landscape: false, isPhone: false, seeMore: true })
            for (const name in data.fill)
                type(f, name, data.fill[name])
            f.submit()
            compare(saves.count, 0)
            compare(Find.named(f, data.field).errorText, Tr.t(data.error))
        }

        function test_landscapeNameOnly() {
            const f = make({ landscape: true })
            type(f, "nameField", "Toko")
            f.submit()
            compare(saves.count, 1)
            const v = saves.signalArguments[0][0]
            compare([v.name, v.address, v.city, v.email, v.phone], ["Toko", "", "", "", "-"])
        }

        function test_phoneHeld() {
            const f = make({ landscape: true, phone: { countryISOCode: "ID", dialCode: "62", number: "812345678",
                                                     international: "+62812345678" } })
            type(f, "nameField", "Toko")
            f.submit()
            compare(saves.signalArguments[0][0].phone, "+62812345678")
        }

        function test_landscapeRecheckAfterFailure() {
            const f = make({ landscape: true })
            f.submit()
            compare(Find.named(f, "nameField").errorText, Tr.t("field_required"))
            type(f, "nameField", "T")
            compare(Find.named(f, "nameField").errorText, "")
        }

        function test_layoutParts_data() {
            return [
                { tag: "landscape", landscape: true, phone: false, panel: true, link: false, bar: false },
                { tag: "tablet portrait", landscape: false, phone: false, panel: false, link: true, bar: false },
                { tag: "phone", landscape: false, phone: true, panel: false, link: true, bar: true }
            ]
        }
        function test_layoutParts(data) {
            const f = make({ landscape: data.landscape, isPhone: data.phone })
            compare(Find.named(f, "landscapePreview").visible, data.panel)
            compare(Find.named(f, "previewLink").visible, data.link)
            compare(Find.named(f, "phoneBar").visible, data.bar)
            compare(Find.named(f, "saveButton").visible, !data.bar)
        }

        function test_landscapeLoading() {
            const f = make({ landscape: true, loading: true })
            compare(Find.named(f, "createLoading").visible, true)
            compare(Find.named(f, "nameField").visible, false)
        }
    }
}
