import QtQuick
import NeltoPos.Ui
import NeltoPos.Promo

// "/promo_data_form_view": the promotion form of one kind ({"type", "title"}) inside its tour.
// The kind and title are read from the route once, before the form is first built.
Rectangle {
    id: page
    objectName: "promoDataFormView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    property string kind: ""
    property string title: ""
    property bool ready: false
    // The moment the screen was opened: it bounds the start-date picker.
    readonly property date openedAt: new Date()
    readonly property var form: PromoScreens.formController()
    readonly property alias tour: tour
    readonly property Item views: content.item

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        kind = argument && argument.type ? String(argument.type) : ""
        title = argument && argument.title ? String(argument.title) : ""
        ready = true
    }

    Loader {
        id: content
        anchors.fill: parent
        active: page.ready
        sourceComponent: PromoDataFormViews {
            kind: page.kind
            title: page.title
            openedAt: page.openedAt
            tour: page.tour
        }
    }
    PromoFormTour {
        id: tour
        anchors.fill: parent
        scroller: content.item ? content.item.scroller : null
    }
}
