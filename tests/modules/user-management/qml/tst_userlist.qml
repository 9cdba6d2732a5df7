import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.UserManagement
import "../../../ui/qml/finder.js" as Find

// The user list: letter bands that ignore case, the search's one request, the detail on a tap,
// and the edit and delete actions behind the right to invite users.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: listPage; UserManagementView { anchors.fill: parent } }

    TestCase {
        name: "UserList"
        when: windowShown

        function init() { Snackbar.reset() }

        function openList(rights) {
            Office.reset(rights)
            Office.open("/user_management")
            const page = createTemporaryObject(listPage, root)
            tryVerify(() => Find.named(page, "listRows").count === 3)
            return page
        }
        // The letter band above each row, "" where none is drawn.
        function bands(page) {
            const list = Find.named(page, "listRows")
            const out = []
            for (let i = 0; i < list.count; ++i) {
                const header = list.itemAtIndex(i).children[0].item
                out.push(header ? header.headerText : "")
            }
            return out
        }
        function actionOf(page, index, kind) {
            const row = Find.shown(page, "row" + index)
            mouseClick(Find.named(row, "moreButton"))
            tryCompare(row, "position", -1)
            return Find.shown(row, "swipe_" + kind)
        }

        function test_letterBandsIgnoreCase() {
            const page = openList({})
            compare(bands(page), ["A", "", "B"])
        }

        // Typing quickly sends one request, 500 ms after the last letter.
        function test_searchSendsOneRequest() {
            const page = openList({})
            Office.clearRequests()
            const search = Find.named(page, "searchField")
            search.field.forceActiveFocus()
            keyClick("b")
            keyClick("u")
            keyClick("d")
            wait(300)
            compare(Office.requests("GET", "/users").length, 0)
            tryVerify(() => Office.requests("GET", "/users").length === 1, 10000)
            wait(600)
            const asked = Office.requests("GET", "/users")
            compare(asked.length, 1)
            verify(asked[0].query.indexOf("search[name]=Bud&") >= 0, asked[0].query)
            tryCompare(Find.named(page, "listRows"), "count", 1)
        }

        function test_tapOpensDetail() {
            const page = openList({})
            mouseClick(Find.shown(page, "userRow Budi"))
            compare(Navigator.currentName, "/user_management_detail")
            compare(Navigator.currentArgument.id, "u-budi")
        }

        // Without the right, edit and delete only warn.
        function test_actionsGated_data() {
            return [{ tag: "edit", kind: "edit" }, { tag: "delete", kind: "delete" }]
        }
        function test_actionsGated(data) {
            const page = openList({ "settings.users.roles.list": true })
            mouseClick(actionOf(page, 1, data.kind))
            compare(Snackbar.bottom.text, Tr.t("dont_have_permission"))
            compare(Navigator.currentName, "/user_management")
            compare(Find.named(page, "userList").deleteDialog.opened, false)
        }

        function test_editOpensTheChangeForm() {
            const page = openList({ "settings.users.invite": true })
            mouseClick(actionOf(page, 1, "edit"))
            compare(Navigator.currentName, "/user_management_edit")
            compare(Navigator.currentArgument.id, "u-andi")
        }

        // The signed-in user is not deleted; another one is, and leaves the list.
        function test_delete_data() {
            return [{ tag: "the signed-in user", index: 0, refused: true },
                    { tag: "another user", index: 2, refused: false }]
        }
        function test_delete(data) {
            const page = openList({ "settings.users.invite": true })
            Office.clearRequests()
            mouseClick(actionOf(page, data.index, "delete"))
            const dialog = Find.named(page, "userList").deleteDialog
            tryCompare(dialog, "opened", true)
            mouseClick(Find.shown(dialog.contentItem, "alertConfirm") || Find.shown(dialog.contentItem, "alertConfirmStacked"))
            tryCompare(dialog, "visible", false)
            if (data.refused) {
                compare(Snackbar.bottom.text, Tr.t("cant_delete_user"))
                wait(100)
                compare(Office.requests("DELETE", "/users/u-me").length, 0)
            } else {
                tryCompare(Find.named(page, "listRows"), "count", 2)
                compare(Office.requests("DELETE", "/users/u-budi").length, 1)
            }
        }
    }
}
