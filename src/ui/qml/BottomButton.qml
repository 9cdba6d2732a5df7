import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The bar at the bottom of a form: cancel and save. Cancel goes back unless onCancel is connected
// (set hasCancelAction); while busy, save spins and both ignore taps.
Rectangle {
    id: bar
    property bool isLoading: false
    property string saveText: ""
    property string cancelText: ""
    property bool showSave: true
    property bool showCancel: true
    // false: save shows without an action (the form is not ready to be saved).
    property bool saveEnabled: true
    property real elevation: 3
    // true when the caller handles cancel itself; otherwise cancel asks to go back one route.
    property bool hasCancelAction: false
    // A fixed width for both buttons, set at the bar's right end; 0: each takes half the row.
    property real buttonWidth: 0

    signal save()
    signal cancel()
    signal back()

    implicitHeight: 75 + 16
    implicitWidth: 500
    color: Theme.card

    function pressCancel() {
        if (isLoading)
            return
        if (hasCancelAction)
            cancel()
        else
            back()
    }

    Rectangle {
        visible: bar.elevation > 0
        anchors.bottom: parent.top
        width: parent.width
        height: bar.elevation * 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#14000000" }
        }
    }

    ContainerWidget {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 20
        height: 75
        RowLayout {
            anchors.fill: parent
            spacing: Device.landscape ? 0 : 12
            Item { visible: bar.buttonWidth > 0; Layout.fillWidth: true }
            // Portrait keeps a hidden button's half; landscape lets the other fill the row.
            Item {
                Layout.fillWidth: bar.buttonWidth <= 0
                Layout.fillHeight: true
                Layout.preferredWidth: bar.buttonWidth > 0 ? bar.buttonWidth : 1
                visible: bar.showCancel || !Device.landscape
                ButtonCustom {
                    objectName: "bottomCancel"
                    visible: bar.showCancel
                    anchors.fill: parent
                    text: bar.cancelText !== "" ? bar.cancelText : Tr.t("cancel")
                    outlined: true
                    textColor: Theme.primary
                    leftPadding: 20; rightPadding: 0; topPadding: 10; bottomPadding: 10
                    minHeight: 1
                    onClicked: bar.pressCancel()
                }
            }
            Item {
                Layout.fillWidth: bar.buttonWidth <= 0
                Layout.fillHeight: true
                Layout.preferredWidth: bar.buttonWidth > 0 ? bar.buttonWidth : 1
                visible: bar.showSave || !Device.landscape
                ButtonCustom {
                    objectName: "bottomSave"
                    visible: bar.showSave
                    anchors.fill: parent
                    text: bar.saveText !== "" ? bar.saveText : Tr.t("save")
                    isLoading: bar.isLoading
                    enabled: bar.saveEnabled
                    leftPadding: 10; rightPadding: 0; topPadding: 10; bottomPadding: 10
                    minHeight: 1
                    onClicked: bar.save()
                }
            }
        }
    }
}
