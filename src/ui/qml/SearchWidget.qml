import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// An app-bar title row that turns into a search field in place (the layers slide in 200 ms).
Item {
    id: root
    property Component title: null
    property Component backButton: null
    property Component actions: null
    property alias text: field.text
    property bool searching: false
    readonly property alias field: field
    signal changed(string text)
    signal cancel()
    signal scan()

    implicitHeight: 50
    implicitWidth: 400
    clip: true

    Timer { id: later; interval: 100; property var fn: null; onTriggered: if (fn) fn() }
    function after100(fn) { later.fn = fn; later.restart() }

    function startSearch() {
        after100(function () { field.forceActiveFocus(); root.searching = true })
    }
    // Empty field: leave search mode; otherwise clear it and stay. Then report and end editing.
    function cancelOrDelete() {
        if (field.text === "")
            searching = false
        else
            field.clearSilently()
        after100(function () {
            root.cancel()
            const w = root.Window.window
            if (w) w.contentItem.forceActiveFocus()
        })
    }

    Item {
        id: titleLayer
        width: root.width
        height: root.height
        x: root.searching ? -root.width : 0
        Behavior on x { NumberAnimation { duration: 200 } }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Loader { visible: !root.searching; sourceComponent: root.backButton; anchors.verticalCenter: parent.verticalCenter }
            Loader { sourceComponent: root.title; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            SearchIcon { objectName: "searchOpen"; onTapped: root.startSearch() }
            Loader { visible: !root.searching; sourceComponent: root.actions; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Item {
        id: searchLayer
        width: root.width
        height: root.height
        x: root.searching ? -3 : root.width
        Behavior on x { NumberAnimation { duration: 200 } }
        Rectangle {
            x: 15
            width: parent.width - 25
            height: 50
            radius: 8
            color: Qt.rgba(0, 0, 0, 0.08)
            Icon { id: lead; x: 10; anchors.verticalCenter: parent.verticalCenter; name: "search"; color: "black"; size: 20 }
            TextField {
                id: field
                objectName: "searchWidgetField"
                property bool silent: false
                function clearSilently() { silent = true; text = ""; silent = false }
                anchors.left: lead.right
                anchors.right: tools.left
                anchors.verticalCenter: parent.verticalCenter
                background: null
                color: "black"
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Light
                placeholderText: Tr.t("search")
                placeholderTextColor: "black"
                onTextChanged: if (!silent) root.changed(text)
            }
            Row {
                id: tools
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "barcode"; color: "black"
                    MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.scan() }
                }
                Rectangle {
                    objectName: "searchCancel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: cancelText.implicitWidth + 16
                    height: 28
                    radius: 6
                    color: Qt.rgba(0, 0, 0, 0.54)
                    CustomText {
                        id: cancelText
                        objectName: "searchCancelText"
                        anchors.centerIn: parent
                        text: field.text === "" ? Tr.t("cancel") : Tr.t("delete")
                        color: "white"; size: 13; wrapMode: Text.NoWrap
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.cancelOrDelete() }
                }
            }
        }
    }
}
