import QtQuick
import NeltoPos.Ui

// The access-right gate: builds `builder` with one truth value, `granted`, whether the stored
// role grants `aclKey` (false until its entry is read, false for a key the role lacks). The
// builder decides what a refusal looks like; it is rebuilt only through that value.
Item {
    id: root
    property string aclKey: ""
    property Component builder: null
    readonly property bool granted: gate.granted
    readonly property alias item: built.item

    implicitWidth: built.item ? built.item.implicitWidth : 0
    implicitHeight: built.item ? built.item.implicitHeight : 0

    AccessGate { id: gate; aclKey: root.aclKey }

    Loader {
        id: built
        anchors.fill: parent
        sourceComponent: root.builder
        // The built element reads it by name.
        property bool granted: gate.granted
    }
}
