import QtQuick
import QtQuick.Controls
import QtMultimedia
import QtQuick.Shapes
import NeltoPos.Ui

// The camera barcode scanner: the camera's picture with a scan line, shots taken one after
// another until one holds a code. It closes with the code, "-1" when cancelled, "error" when the
// camera fails. A dialog route: a popup over the whole window.
Popup {
    id: scanner
    objectName: "barcodeScanner"

    // The scan that opened it (a BarcodeScan).
    property var scan: null
    property string cancelText: Tr.t("cancel")
    property color lineColor: "#ff6666"
    property bool showFlash: true
    property bool flashOn: false
    property bool done: false

    parent: Overlay.overlay
    modal: true
    closePolicy: Popup.NoAutoClose
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    padding: 0
    background: Rectangle { color: "black" }

    function finish(answer) {
        if (done)
            return
        done = true
        shots.stop()
        if (scan)
            scan.stopCamera()
        Navigator.close(answer)
    }

    Component.onCompleted: {
        if (scan)
            scan.startCamera(viewfinder)
        shots.start()
    }
    Component.onDestruction: if (!done && scan) scan.stopCamera()

    Connections {
        target: scanner.scan
        function onShotDecoded(code) {
            if (code === "")
                shots.start()
            else
                scanner.finish(code)
        }
    }
    // The next shot once the last one held no code.
    Timer {
        id: shots
        interval: 400
        onTriggered: if (scanner.scan) scanner.scan.shoot()
    }

    VideoOutput {
        id: viewfinder
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
    Rectangle {
        objectName: "scanLine"
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: 2
        color: scanner.lineColor
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        // The flash switch: a lightning bolt, lit while on.
        Rectangle {
            objectName: "scannerFlash"
            visible: scanner.showFlash
            anchors.verticalCenter: parent.verticalCenter
            width: 48; height: 48; radius: 24
            color: scanner.flashOn ? "white" : "#66000000"
            border.width: 1
            border.color: "white"
            Shape {
                anchors.centerIn: parent
                width: 24; height: 24
                ShapePath {
                    strokeWidth: 0
                    fillColor: scanner.flashOn ? "black" : "white"
                    PathSvg { path: "M 13 2 L 5 14 L 11 14 L 10 22 L 19 9 L 13 9 Z" }
                }
            }
            MouseArea { anchors.fill: parent; onClicked: scanner.flashOn = !scanner.flashOn }
        }
        ButtonCustom {
            objectName: "scannerCancel"
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            minHeight: 48
            text: scanner.cancelText
            onClicked: scanner.finish("-1")
        }
    }
}
