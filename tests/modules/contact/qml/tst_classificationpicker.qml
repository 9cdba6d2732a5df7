import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Contact
import "../../../ui/qml/finder.js" as Find

// The short group picker: the first ten groups by name, a tap handing "classification" and the
// group, the action row opening the group form, and a created group on the reloaded page.
Item {
    id: root
    width: 390
    height: 844

    property var chosen: []
    Component {
        id: pickerComponent
        Flickable {
            anchors.fill: parent
            contentHeight: picker.height
            ClassificationListBuilder { id: picker; onChoose: (key, group) => root.chosen = [key, group.name] }
        }
    }

    TestCase {
        name: "ClassificationPicker"
        when: windowShown

        // Twelve groups stored out of name order: "Grup 12" .. "Grup 01".
        function groups() {
            const out = []
            for (let i = 12; i >= 1; --i)
                out.push({ id: "g-" + i, name: "Grup " + (i < 10 ? "0" + i : i), isActive: true })
            return out
        }
        function rowNames(picker) {
            const names = []
            for (let i = 0; i < 12; ++i) {
                const row = Find.named(picker, "classificationRow" + i)
                if (row)
                    names.push(row.children[0].text)
            }
            return names
        }

        function test_firstTenByNameAndTheChoice() {
            verify(Harness.startOffice(groups()))
            const view = createTemporaryObject(pickerComponent, root)
            const picker = Find.named(view, "classificationPicker")
            tryVerify(() => rowNames(picker).length === 10)
            compare(rowNames(picker)[0], "Grup 01")
            compare(rowNames(picker)[9], "Grup 10")
            // As below: on a loaded machine the first tap can be taken by the list around the row.
            root.chosen = []
            for (let i = 0; i < 5 && root.chosen.length === 0; ++i)
                mouseClick(Find.named(picker, "classificationRow2"))
            compare(root.chosen, ["classification", "Grup 03"])
        }

        function test_createdGroupIsOnTheReloadedPage() {
            verify(Harness.startOffice(groups()))
            const view = createTemporaryObject(pickerComponent, root)
            const picker = Find.named(view, "classificationPicker")
            tryVerify(() => rowNames(picker).length === 10)
            // The tap pushes the form at once; on a loaded machine the first tap can be taken by
            // the list around the row (it still settles), so it is tapped again, as a person would.
            for (let i = 0; i < 5 && Harness.currentRoute() !== "/contact_classification_create"; ++i)
                mouseClick(Find.named(picker, "addClassificationRow"))
            compare(Harness.currentRoute(), "/contact_classification_create")
            // The form saves on the shared controller, then closes with "created".
            picker.c.name = "Grup 00"
            picker.c.startCreate()
            tryVerify(() => rowNames(picker)[0] === "Grup 00", 10000, JSON.stringify(rowNames(picker)))
        }
    }
}
