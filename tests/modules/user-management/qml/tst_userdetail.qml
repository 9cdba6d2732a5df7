import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.UserManagement
import "../../../ui/qml/finder.js" as Find

// The user detail: status, e-mail, role and each outlet with its code; a spinner until the user
// has an id.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: detailPage; UserManagementDetailView { anchors.fill: parent } }

    TestCase {
        name: "UserDetail"
        when: windowShown

        function test_shown_data() {
            return [
                { tag: "active", active: true, status: "active" },
                { tag: "not active", active: false, status: "not_active" }
            ]
        }
        function test_shown(data) {
            const user = { id: "u-andi", name: "Andi", email: "b@toko.test", is_active: data.active,
                           role: { name: "Cashier" },
                           restricted_departments: [{ id: "o-a", name: "A", code: "PA" }, { id: "o-c", name: "C", code: "PC" }] }
            const page = createTemporaryObject(detailPage, root, { user: user })
            compare(Find.named(page, "detailLoading").visible, false)
            compare(Find.named(page, "detailName").text, "Andi")
            compare(Find.named(page, "detailStatus").text, Tr.t(data.status))
            compare(Find.named(page, "detailEmail").text, "b@toko.test")
            compare(Find.named(page, "detailRole").text, "Cashier")
            verify(Find.named(page, "detailOutlet A") !== null)
            verify(Find.named(page, "detailOutlet C") !== null)
        }

        function test_waitsForTheUser() {
            const page = createTemporaryObject(detailPage, root, { user: { name: "Andi" } })
            compare(Find.named(page, "detailLoading").visible, true)
        }
    }
}
