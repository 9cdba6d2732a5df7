import QtQuick
import NeltoPos.Ui

// A page as every route's page reaches its controllers and its argument.
Item {
    readonly property var probe: Controllers.get("Probe")
    readonly property string shown: probe ? probe.label + " " + Navigator.currentArgument : ""
    property bool missingIsNull: {
        try {
            return Controllers.get("NobodyRegisteredThis") === null
        } catch (e) {
            return true
        }
    }
}
