import QtQuick
import QtQuick.Controls
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// A swipe action guarded by a right the role lacks warns and does not call back.
Item {
    id: root
    width: 800
    height: 600

    SnackbarHost { anchors.fill: parent }

    ContainerList {
        id: list
        anchors.fill: parent
        itemCount: 2
        hasDelete: true
        hasEdit: true
        aclDelete: "data_stores.contacts.delete"
        aclEdit: "data_stores.contacts.edit"
        property var deleted: []
        property var edited: []
        onDeleteTapped: (i) => deleted.push(i)
        onEditTapped: (i) => edited.push(i)
        rowDelegate: Component { Item { implicitHeight: 56; Text { text: "Row " + index } } }
    }

    TestCase {
        name: "SwipeGate"
        when: windowShown

        function init() { Snackbar.reset() }

        function openRow(index) {
            const row = Find.shown(list, "row" + index)
            verify(row !== null)
            row.swipe.open(SwipeDelegate.Right)
            tryVerify(() => row.swipe.position === -1)
            return row
        }

        function test_missingRightWarns() {
            // The stored role grants edit but has no delete key at all.
            AccessTestRole.grant({ "data_stores.contacts.edit": true })
            const row = openRow(0)
            const del = Find.shown(row, "swipe_delete")
            verify(del !== null)
            compare(del.color, Qt.color("#EB3B5A")) // a gated action looks the same either way
            mouseClick(del)
            compare(list.deleted.length, 0)
            compare(Snackbar.bottom.text, Tr.t("dont_have_permission"))
        }

        function test_grantedRightCallsBack() {
            AccessTestRole.grant({ "data_stores.contacts.edit": true })
            const row = openRow(1)
            mouseClick(Find.shown(row, "swipe_edit"))
            compare(list.edited, [1])
            verify(Snackbar.bottom.text === undefined)
        }

        function test_falseRightIsRefused() {
            AccessTestRole.grant({ "data_stores.contacts.edit": false, "data_stores.contacts.delete": "true" })
            let row = openRow(0)
            mouseClick(Find.shown(row, "swipe_edit"))
            row = openRow(0)
            mouseClick(Find.shown(row, "swipe_delete"))
            compare(list.edited.length, 0)
            compare(list.deleted.length, 0)
        }
    }
}
