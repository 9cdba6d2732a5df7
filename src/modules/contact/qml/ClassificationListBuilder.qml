import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The short customer-group picker of the multiple-price rows: an action row that opens the group
// form, then the first ten groups by name. A tap hands "classification" and the group to onChoose.
Column {
    id: picker
    objectName: "classificationPicker"
    width: parent ? parent.width : 390

    // onChoose(key, group)
    property var onChoose: null
    readonly property var c: ContactScreens.classifications()
    readonly property var rows: c ? c.contactClassifications.slice(0, 10) : []

    Component.onCompleted: if (c) c.startGet("")

    // Opens the form even when it is already open below; a created group reloads the first page.
    function openCreate() {
        ContactScreens.createClassification(function (result) {
            if (result === "created" && picker.c)
                picker.c.startGet("")
        })
    }

    Rectangle {
        objectName: "addClassificationRow"
        width: parent.width
        height: 52
        color: "white"
        CustomText {
            anchors.verticalCenter: parent.verticalCenter
            x: 20
            text: Tr.t("add") + " " + Tr.t("classification")
            color: "#2D98DA"
            weight: Font.DemiBold
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        MouseArea { anchors.fill: parent; onClicked: picker.openCreate() }
    }

    Repeater {
        model: picker.rows
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "classificationRow" + index
            width: picker.width
            height: 52
            color: "white"
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                x: 20
                width: parent.width - 40
                text: modelData.name || "-"
                color: Theme.darkText
                weight: Font.Bold
                maxLines: 1
                elide: Text.ElideRight
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
            MouseArea {
                anchors.fill: parent
                onClicked: if (typeof picker.onChoose === "function") picker.onChoose("classification", modelData)
            }
        }
    }
}
