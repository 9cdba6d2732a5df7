import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.UserRole
import "../../../ui/qml/finder.js" as Find

// The role chooser: 20 roles on its first page, 10 after a search or a refresh, one request for
// a burst of typing, more at the end of the list, and the tapped role handed over.
Item {
    id: root
    width: 500
    height: 700

    Component { id: chooser; UserRoleListBuilder { anchors.fill: parent } }

    TestCase {
        name: "RoleChooser"
        when: windowShown

        function open() {
            const controller = Office.reset()
            const view = createTemporaryObject(chooser, root, { controller: controller })
            tryCompare(Find.named(view, "listRows"), "count", 20)
            return view
        }
        function perPage(query) { return query.split("&")[1] }

        function test_firstPageHoldsTwenty() {
            open()
            const asked = Office.queries()
            compare(asked.length, 1)
            compare(perPage(asked[0]), "per_page=20")
        }

        function test_searchAsksOnceForTen() {
            const view = open()
            Find.named(view, "searchField").field.forceActiveFocus()
            keyClick("r")
            keyClick("o")
            keyClick("l")
            wait(300)
            compare(Office.queries().length, 1)
            tryVerify(() => Office.queries().length === 2, 10000)
            wait(600)
            const asked = Office.queries()
            compare(asked.length, 2)
            compare(perPage(asked[1]), "per_page=10")
            verify(asked[1].indexOf("search[name]=Rol&") >= 0, asked[1])
            tryCompare(Find.named(view, "listRows"), "count", 10)
        }

        function test_refreshAsksForTen() {
            const view = open()
            Find.named(view, "roleList").refresh()
            tryCompare(Find.named(view, "listRows"), "count", 10)
            const asked = Office.queries()
            compare(asked.length, 2)
            compare(perPage(asked[1]), "per_page=10")
        }

        function test_moreAtTheEnd() {
            const view = open()
            const list = Find.named(view, "listRows")
            Find.named(view, "roleList").loadMore()
            tryCompare(list, "count", 25)
            // All 25 held: the end of the list asks for nothing more.
            Find.named(view, "roleList").loadMore()
            wait(200)
            compare(Office.queries().length, 2)
        }

        function test_tapHandsTheRoleOver() {
            const view = open()
            let chosen = null
            view.pressItem.connect((role) => chosen = role)
            mouseClick(Find.shown(view, "roleRow Role 02"))
            compare(chosen.id, "r-2")
            compare(chosen.acl, { "sales.invoices.list": true })
        }
    }
}
