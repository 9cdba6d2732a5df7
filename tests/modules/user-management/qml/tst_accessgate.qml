import QtQuick
import QtTest
import NeltoPos.Ui

// The access gate: the builder gets whether the stored role grants the key; a key the role lacks
// is refused, an administrator's too; rights granted later reach a screen through a new gate.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: gateComponent
        UserManagementAuthorization {
            width: 100
            height: 20
            builder: Component { Rectangle { objectName: "built"; property bool value: granted; color: value ? "green" : "red" } }
        }
    }

    TestCase {
        name: "AccessGate"
        when: windowShown

        function init() { Office.reset({}) }
        function gate(key) { return createTemporaryObject(gateComponent, root, { aclKey: key }) }
        function shows(g) { return g.item.value }

        function test_storedRight_data() {
            return [
                { tag: "granted", acl: { "k": true }, expected: true },
                { tag: "refused", acl: { "k": false }, expected: false },
                { tag: "absent, for an administrator too", acl: { "other": true }, expected: false }
            ]
        }
        function test_storedRight(data) {
            Office.storeRole(data.acl)
            const g = gate("k")
            compare(g.granted, data.expected)
            compare(shows(g), data.expected)
        }

        function test_twoKeysEachTheirOwn() {
            Office.storeRole({ "a": true, "b": false })
            const a = gate("a")
            const b = gate("b")
            compare([shows(a), shows(b)], [true, false])
        }

        // Gates on screen keep their value until a gate of their key is placed again.
        function test_grantedLater() {
            Office.storeRole({ "k": false })
            const first = gate("k")
            compare(shows(first), false)
            Office.storeRole({ "k": true })
            compare(shows(first), false)
            const second = gate("k")
            compare(shows(second), true)
            compare(shows(first), true)
        }

        // An unreadable role is refused without a crash and leaves the cache as it was.
        function test_unreadableRole_data() {
            return [
                { tag: "no stored role", text: "" },
                { tag: "not an object", text: "[1, 2]" },
                { tag: "no acl", text: "{\"role\": {\"is_admin\": true}}" }
            ]
        }
        function test_unreadableRole(data) {
            Office.storeRole({ "cached": true })
            compare(shows(gate("cached")), true)
            Office.storeRoleText(data.text)
            compare(shows(gate("fresh")), false)
            compare(shows(gate("cached")), true)
        }
    }
}
