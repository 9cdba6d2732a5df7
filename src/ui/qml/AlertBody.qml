import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The card of the two alert dialogs: heading, message, and the buttons by device type.
Item {
    id: body
    property string title
    property string message
    property bool danger: false
    property bool dangerButtons: danger
    property string cancelText
    property string confirmText
    property bool isLoading: false
    property bool showSpinner: false
    property bool shortcuts: false
    // The dialog the card answers for: on desktop systems it then takes the keys (DialogKeys),
    // and the raw shortcuts of the tablet layout stand aside so that no answer is given twice.
    property var keyDialog: null
    readonly property bool tabletLayout: Device.deviceType === "tablet"
    readonly property color mainColor: danger ? Theme.danger : Theme.accent
    readonly property color stackColor: dangerButtons ? Theme.danger : Theme.accent
    readonly property real pad: tabletLayout ? 32 : 24

    signal cancel()
    signal confirm()

    implicitWidth: 720
    implicitHeight: column.implicitHeight + 2 * pad

    function tryConfirm() {
        if (!isLoading)
            confirm()
    }
    readonly property bool rawShortcuts: shortcuts && !dialogKeys.active

    DialogKeys {
        id: dialogKeys
        dialog: body.keyDialog
        onAccepted: body.tryConfirm()
        onRejected: body.cancel()
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "white"
    }

    ColumnLayout {
        id: column
        x: body.pad
        y: body.pad
        width: body.width - 2 * body.pad
        spacing: 0
        CustomText {
            objectName: "alertTitle"
            Layout.fillWidth: true
            text: body.title
            size: 20
            weight: Font.ExtraBold
            color: body.mainColor
            textAlign: Text.AlignHCenter
        }
        Item { Layout.preferredHeight: 20 }
        CustomText {
            objectName: "alertMessage"
            Layout.fillWidth: true
            visible: body.message !== ""
            text: body.message
            size: 16
            weight: Font.DemiBold
            color: Theme.secondaryText
            textAlign: Text.AlignHCenter
        }
        Item { Layout.preferredHeight: body.message !== "" ? 32 : 0 }

        // Tablet: one row of two equal buttons.
        RowLayout {
            visible: body.tabletLayout
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                objectName: "alertCancel"
                Layout.fillWidth: true
                Layout.maximumWidth: 322
                Layout.preferredHeight: 60
                radius: 4
                color: cancelArea.pressed ? "#F0F7FC" : "white"
                border.color: Theme.accent
                border.width: 1
                CustomText {
                    anchors.centerIn: parent
                    text: body.cancelText
                    color: Theme.accent
                    size: 20
                    weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                }
                MouseArea { id: cancelArea; anchors.fill: parent; onClicked: body.cancel() }
                KeyBoardShortcuts {
                    anchors.fill: parent
                    enabled: body.rawShortcuts
                    keySet: [Qt.Key_Escape]
                    onShortcut: if (body.rawShortcuts && body.visible) body.cancel()
                }
            }
            Rectangle {
                objectName: "alertConfirm"
                Layout.fillWidth: true
                Layout.maximumWidth: 322
                Layout.preferredHeight: 60
                radius: 4
                color: confirmArea.pressed ? Qt.darker(Theme.accent, 1.1) : Theme.accent
                CustomText {
                    anchors.centerIn: parent
                    visible: !(body.showSpinner && body.isLoading)
                    text: body.confirmText
                    color: "white"
                    size: 20
                    weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                }
                Spinner {
                    anchors.centerIn: parent
                    visible: body.showSpinner && body.isLoading
                    width: 26; height: 26
                    lineWidth: 4
                    color: Theme.accent
                    trackColor: "white"
                }
                MouseArea { id: confirmArea; anchors.fill: parent; onClicked: body.tryConfirm() }
                KeyBoardShortcuts {
                    anchors.fill: parent
                    keySet: [Qt.Key_Return]
                    onShortcut: if (body.rawShortcuts && body.visible) body.tryConfirm()
                }
                KeyBoardShortcuts {
                    anchors.fill: parent
                    keySet: [Qt.Key_Enter]
                    onShortcut: if (body.rawShortcuts && body.visible) body.tryConfirm()
                }
            }
        }

        // Phone and desktop windows: two stacked full-width buttons.
        ColumnLayout {
            visible: !body.tabletLayout
            Layout.fillWidth: true
            spacing: 12
            Rectangle {
                objectName: "alertCancelStacked"
                Layout.fillWidth: true
                Layout.preferredHeight: cancelLabel.implicitHeight + 28
                radius: 10
                color: cancelStackArea.pressed ? "#F5F7F8" : "white"
                border.color: body.stackColor
                border.width: 1
                CustomText {
                    id: cancelLabel
                    anchors.centerIn: parent
                    text: body.cancelText
                    color: body.stackColor
                    size: 16
                    weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                }
                MouseArea { id: cancelStackArea; anchors.fill: parent; onClicked: body.cancel() }
            }
            Rectangle {
                objectName: "alertConfirmStacked"
                Layout.fillWidth: true
                Layout.preferredHeight: confirmLabel.implicitHeight + 28
                radius: 10
                color: confirmStackArea.pressed ? Qt.darker(body.stackColor, 1.1) : body.stackColor
                CustomText {
                    id: confirmLabel
                    anchors.centerIn: parent
                    text: body.confirmText
                    color: "white"
                    size: 16
                    weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                }
                MouseArea { id: confirmStackArea; anchors.fill: parent; onClicked: body.tryConfirm() }
            }
        }
    }
}
