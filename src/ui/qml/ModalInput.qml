import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The dialog that asks for one value. onSubmit validates (validate()), acts and closes it.
Popup {
    id: popup
    property string title
    property string hintText
    property string labelInput: ""
    property string subtitle: ""
    property bool isLoading: false
    property string titleButton: ""
    property color loadingColor: Theme.primary
    property int formTextAlign: TextInput.AlignLeft
    property int inputMethodHints: Qt.ImhNone
    property var inputFormatter: null
    property Component child: null
    property alias text: input.text
    readonly property alias input: input

    signal submit()
    signal changed(string text)

    // The form's validation: the field is required.
    function validate() { return input.validate() }

    modal: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: Math.min(720, (parent ? parent.width : 720) - 40)
    background: Rectangle { radius: 20; color: "white" }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    onOpened: input.forceActiveFocus()

    contentItem: Item {
        implicitHeight: column.implicitHeight
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            CustomText {
                Layout.fillWidth: true
                Layout.margins: 32
                text: popup.title
                size: 20
                color: Theme.accent
                weight: Font.ExtraBold
            }
            CustomText {
                visible: popup.labelInput !== ""
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                text: popup.labelInput
                color: Theme.secondaryText
                size: 12
                weight: Font.DemiBold
            }
            Item { Layout.preferredHeight: 8 }
            InputFieldCustom {
                id: input
                objectName: "modalInputField"
                Layout.fillWidth: true
                leftPadding: 32
                rightPadding: 32
                maxHeight: 1000
                hintText: popup.hintText
                textAlign: popup.formTextAlign
                inputMethodHints: popup.inputMethodHints
                inputFormatter: popup.inputFormatter
                capitalizeWords: true
                validator: function (t) { return t === "" ? Tr.t("field_required") : "" }
                onChanged: (t) => popup.changed(t)
                onSubmitted: popup.submit()
            }
            Item { Layout.preferredHeight: 8 }
            CustomText {
                visible: popup.subtitle !== ""
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                text: popup.subtitle
                color: Theme.subtle
                size: 14
                weight: Font.DemiBold
            }
            Loader {
                Layout.fillWidth: true
                sourceComponent: popup.child
                active: popup.child !== null
            }
            Rectangle {
                objectName: "modalInputSubmit"
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                Layout.topMargin: 32
                Layout.bottomMargin: 20
                radius: 4
                color: submitArea.pressed ? Qt.darker(Theme.accent, 1.1) : Theme.accent
                border.color: Theme.lightGrey
                border.width: 1
                CustomText {
                    anchors.centerIn: parent
                    visible: !popup.isLoading
                    text: popup.titleButton !== "" ? popup.titleButton : Tr.t("save")
                    size: 17
                    color: "white"
                    weight: Font.DemiBold
                }
                Spinner {
                    anchors.centerIn: parent
                    visible: popup.isLoading
                    color: popup.loadingColor
                }
                // A busy dialog still submits: the caller decides.
                MouseArea { id: submitArea; anchors.fill: parent; onClicked: popup.submit() }
            }
        }
        Icon {
            objectName: "modalInputClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 10
            name: "close"
            color: Theme.pressBase
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: popup.close() }
        }
    }
}
