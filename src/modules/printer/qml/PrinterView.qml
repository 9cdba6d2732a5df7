import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// "/printer": the stored printers on a page of their own, with an add button that opens the form
// from a reset state (passing on "isFromGetStarted", so the form's tour runs from the checklist).
Rectangle {
    id: page
    objectName: "printerView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var c: PrinterScreens.controller()
    readonly property var argument: Navigator.currentArgument
    readonly property bool fromGetStarted: !!(argument && argument.isFromGetStarted)
    readonly property alias list: list

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        id: bar
        z: 1
        width: parent.width
        title: Tr.t("printer")
        onBackPressed: Navigator.close()
    }

    ContainerWidget {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: "white"
        PrinterListBuilder {
            id: list
            anchors.fill: parent
        }
    }

    Rectangle {
        objectName: "addPrinterButton"
        width: 56
        height: 56
        radius: 28
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        color: Theme.accent
        Icon { anchors.centerIn: parent; name: "add"; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: page.c.addPrinter({ "isFromGetStarted": page.fromGetStarted }) }
    }
}
