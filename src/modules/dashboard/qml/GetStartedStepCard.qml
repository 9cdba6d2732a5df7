import QtQuick
import NeltoPos.Ui

// One step of the get-started checklist: its mark, title, hint, picture and button.
Rectangle {
    id: root
    property string mark: "1"
    property bool done: false       // a green check mark in place of the number
    property bool active: true      // blue texts and mark; grey while the step cannot be done yet
    property bool framed: true      // blue frame, else grey
    property bool greyBackground: false
    property string title: ""
    property string hint: ""
    property url picture
    property string buttonText: ""  // none when empty
    property bool buttonEnabled: true
    property bool compact: false
    signal pressed()

    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: root.greyBackground ? "#F5F7F8" : "white"
    border.width: 1.5
    border.color: root.framed ? Theme.accent : Theme.lightGrey

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 10
        Row {
            width: parent.width
            spacing: 12
            Rectangle {
                objectName: "stepMark"
                width: 32
                height: 32
                radius: 16
                color: root.done ? Theme.success : (root.active ? "#DDEFFA" : Theme.lightGrey)
                CustomText {
                    visible: !root.done
                    anchors.centerIn: parent
                    text: root.mark
                    color: root.active ? Theme.accent : Theme.muted
                    size: 15
                    weight: Font.Bold
                }
                Icon { visible: root.done; anchors.centerIn: parent; name: "check"; size: 18; color: "white" }
            }
            CustomText {
                objectName: "stepTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 44
                text: root.title
                color: root.active ? Theme.accent : Theme.muted
                size: root.compact ? 15 : 18
                weight: root.active ? Font.Bold : Font.Normal
            }
        }
        CustomText {
            visible: root.hint !== ""
            width: parent.width
            text: root.hint
            color: Theme.secondaryText
            size: root.compact ? 13 : 15
        }
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            height: root.compact ? 100 : 130
            width: parent.width
            fillMode: Image.PreserveAspectFit
            source: root.picture
        }
        ButtonCustom {
            objectName: "stepButton"
            visible: root.buttonText !== ""
            width: parent.width
            text: root.buttonText
            // The greyed button has no action at all.
            enabled: root.buttonEnabled
            backgroundColor: root.buttonEnabled ? Theme.accent : Theme.lightGrey
            textColor: root.buttonEnabled ? "white" : Theme.muted
            onClicked: root.pressed()
        }
    }
}
