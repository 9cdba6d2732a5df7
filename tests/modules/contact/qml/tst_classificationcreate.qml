import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Contact
import "../../../ui/qml/finder.js" as Find

// The customer-group form: the name is required but spaces pass, the group goes out active, and
// the form closes with "created" and an empty field.
Item {
    id: root
    width: 390
    height: 844

    Component { id: createPage; ContactClassificationCreateView { anchors.fill: parent } }

    TestCase {
        name: "ClassificationCreate"
        when: windowShown

        function open() {
            verify(Harness.startOffice([]))
            Harness.push("/contact_classification_create")
            return createTemporaryObject(createPage, root)
        }

        function test_nameRules_data() {
            return [
                { tag: "empty is refused", name: "", sent: false },
                { tag: "spaces pass", name: "   ", sent: true },
                { tag: "a name", name: "Member", sent: true },
            ]
        }
        function test_nameRules(data) {
            const page = open()
            const field = Find.named(page, "classificationNameField")
            field.text = data.name
            page.c.name = data.name
            compare(page.submit(), data.sent)
            if (!data.sent) {
                compare(field.errorText, "Classification name is required")
                wait(100)
                compare(Harness.bodies("POST", "/contact_classifications").length, 0)
                return
            }
            tryVerify(() => Harness.result() === "created", 10000, Harness.result())
            const sent = Harness.bodies("POST", "/contact_classifications")
            compare(sent.length, 1)
            compare(sent[0].name, data.name)
            compare(sent[0].isActive, true)
        }

        // Cancel leaves the form without a result and sends nothing; it is 116 wide, at the right.
        function test_cancelLeaves() {
            const page = open()
            const cancel = Find.named(page, "bottomCancel")
            verify(cancel.width > 100 && cancel.width < 130, "width " + cancel.width)
            const save = Find.named(page, "bottomSave")
            verify(page.width - save.mapToItem(page, save.width, 0).x <= 20, "save ends at the right")
            verify(cancel.mapToItem(page, 0, 0).x > page.width - 2 * 116 - 60, "cancel beside it")
            mouseClick(cancel)
            tryVerify(() => Harness.result() !== "pending", 10000, Harness.result())
            compare(Harness.result(), "")
            compare(Harness.bodies("POST", "/contact_classifications").length, 0)
        }
    }
}
