import QtQuick
import NeltoPos.Ui
import NeltoPos.Promo

// "/promo_discount_list_view" {"type", "title"}: the kind's promotions, with the tour step on the
// add button while the list step has not been closed.
Rectangle {
    id: page
    objectName: "promoDiscountListView"
    color: Theme.canvas
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: PromoScreens.controller()
    readonly property alias list: list
    readonly property alias tour: tour

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    PromoDiscountListViews {
        id: list
        anchors.fill: parent
        tourOverlay: tour
        // Once the add button is laid out: the list step starts a moment later.
        Component.onCompleted: if (!page.ctl.isPromoDiscountListTourClosed) tourDelay.start()
    }

    Timer {
        id: tourDelay
        interval: 1
        onTriggered: tour.start()
    }

    TourOverlay {
        id: tour
        objectName: "promoListTour"
        target: list.addButton
        title: "Membuat Data Spesial Diskon"
        description: "Mulai tour pembuatan Special Diskon pertama Anda."
        buttonText: "Buat Data Sekarang"
        secondaryText: "Tutup"
        onFinished: page.ctl.startCreateFromListTour(list.type, list.title)
        onSecondaryFinished: page.ctl.closeListTour()
        onMaskTapped: tour.close()
        // A tap on the marked button is the button's own action.
        MouseArea {
            objectName: "promoListTourTarget"
            x: tour.hole.x
            y: tour.hole.y
            width: tour.hole.width
            height: tour.hole.height
            onClicked: list.create()
        }
    }
}
