import QtQuick
import NeltoPos.Ui
import NeltoPos.Promo

// "/promo_data": the promotion kinds, with the tour step on the "special" row while the kinds
// step has not been closed.
Rectangle {
    id: page
    objectName: "promoDataView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: PromoScreens.controller()
    readonly property alias kinds: kinds
    readonly property alias tour: tour

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    // The step starts as soon as the row is laid out.
    Component.onCompleted: if (!ctl.isPromoDataListTourClosed) tourDelay.start()

    AppBarModule {
        id: bar
        width: parent.width
        title: "Data Promo"
        onBackPressed: Navigator.close()
    }
    PromoDataListBuilder {
        id: kinds
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Timer {
        id: tourDelay
        interval: 0
        onTriggered: tour.start()
    }

    TourOverlay {
        id: tour
        objectName: "promoKindsTour"
        target: kinds.specialRow
        title: "Data Spesial Diskon"
        description: "Pada menu ini Anda dapat membuat promo spesial untuk produk produk tertentu"
        buttonText: "Buka Menu"
        secondaryText: "Tutup"
        onFinished: page.ctl.leaveKindsTour(true)
        onSecondaryFinished: page.ctl.closeKindsTour()
        // The mask ends the only step of this screen and stores nothing.
        onMaskTapped: tour.close()
        // A tap on the marked row leads on, but the step is offered again on a later visit.
        MouseArea {
            objectName: "promoKindsTourTarget"
            x: tour.hole.x
            y: tour.hole.y
            width: tour.hole.width
            height: tour.hole.height
            onClicked: { tour.close(); page.ctl.leaveKindsTour(false) }
        }
    }
}
