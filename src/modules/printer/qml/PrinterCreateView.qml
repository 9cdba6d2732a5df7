import QtQuick
import NeltoPos.Ui
import NeltoPos.Printer

// "/printer_create_view": the printer form, with its one-step tour when opened from the getting
// started checklist (argument {"isFromGetStarted": true}).
Rectangle {
    id: page
    objectName: "printerCreateView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    // Read as the page is built: a route pushed over it later has arguments of its own.
    property bool fromGetStarted: false
    readonly property alias form: form
    readonly property alias tour: tour

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        fromGetStarted = !!argument && argument.isFromGetStarted === true
        if (fromGetStarted && form.tourTarget.visible)
            tourDelay.start()
    }
    Keys.onBackPressed: (event) => { event.accepted = true; form._handleBack() }

    PrinterCreateViews {
        id: form
        anchors.fill: parent
    }

    // Once the step's row has been laid out.
    Timer {
        id: tourDelay
        interval: 1
        onTriggered: tour.start()
    }

    TourOverlay {
        id: tour
        objectName: "printerTour"
        target: form.tourTarget
        title: "Tambahkan Printer"
        description: "Untuk menghubungkan printer, isi form diatas"
        buttonText: "Mengerti"
    }
}
