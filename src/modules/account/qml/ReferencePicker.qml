import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// A list picker of the sign-up step: the given items, searched on the shown text, with the chosen
// one marked. Reports the whole item.
Item {
    id: root
    // The entries: objects with at least the key named by textRole.
    property var items: []
    property string textRole: "name"
    property string searchText: ""
    // The shown text of the chosen entry, marked with a check.
    property string selectedText: ""

    signal searchEdited(string text)
    signal chosen(var item)

    function shownText(item) { return String(item[textRole] === undefined ? "" : item[textRole]) }
    readonly property var shown: (items || []).filter(i => shownText(i).toLowerCase().indexOf(searchText.toLowerCase()) >= 0)

    Column {
        anchors.fill: parent
        InputFieldCustom {
            id: search
            objectName: "pickerSearch"
            width: parent.width
            leftPadding: 20
            rightPadding: 20
            isDense: true
            contentPadding: 12
            hintText: Tr.t("search")
            prefixIcon: Component { Icon { name: "search"; color: Theme.hint; size: 22 } }
            onChanged: (t) => root.searchEdited(t)
        }
        ListView {
            id: list
            objectName: "pickerRows"
            width: parent.width
            height: parent.height - search.height
            topMargin: 8
            clip: true
            model: root.shown
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "pickerRow " + root.shownText(modelData)
                width: list.width
                height: 52
                color: tap.pressed ? Theme.lightGrey : "transparent"
                CustomText {
                    x: 20
                    width: parent.width - 70
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.shownText(modelData)
                    color: Theme.darkText
                    size: 16
                    maxLines: 1
                    elide: Text.ElideRight
                }
                Icon {
                    visible: root.shownText(modelData) === root.selectedText
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check"
                    color: Theme.primary
                }
                Rectangle { anchors.bottom: parent.bottom; x: 20; width: parent.width - 40; height: 1; color: Theme.divider }
                MouseArea { id: tap; anchors.fill: parent; onClicked: root.chosen(modelData) }
            }
        }
    }

    Binding { target: search; property: "text"; value: root.searchText }
}
