import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The promotion strip above the product grid on tablets and phones: a rotating banner of the
// active promotions, the way to all of them, and its step of the order screen's guided tour.
Item {
    id: strip
    objectName: "panelPromo"
    readonly property var engine: PromoPanels.engine()
    readonly property var promoData: PromoPanels.promoData()
    readonly property var promos: engine.matchedRows
    readonly property bool phone: Device.isPhone
    // The tour step, for the order screen's tour.
    readonly property alias tour: tour
    property bool tourChecked: false

    function seeAllPromo() {
        engine.seeAllPromoDetached()
    }
    // Once laid out: the step starts when nothing loads, it was never closed and promotions exist.
    function checkTour() {
        if (tourChecked)
            return
        tourChecked = true
        if (engine.isLoading || promoData.isPanelPromoTourClosed || promos.count === 0)
            return
        tour.start()
    }

    visible: promos.count > 0
    implicitHeight: visible ? (engine.isLoading ? 33 : (phone ? 44 : 56)) : 0
    implicitWidth: 360

    Component.onCompleted: {
        // A new order: the engine and the cart's used promotions start afresh.
        engine.clear()
        engine.getActiveDiscountsDetached()
        tourDelay.start()
    }
    Component.onDestruction: engine.disposeAnimation()

    Timer {
        id: tourDelay
        interval: 1
        onTriggered: strip.checkTour()
    }

    Spinner {
        objectName: "panelPromoLoading"
        visible: strip.engine.isLoading
        anchors.centerIn: parent
        width: 25
        height: 25
    }

    Rectangle {
        id: bar
        objectName: "panelPromoBar"
        visible: !strip.engine.isLoading
        anchors.fill: parent
        radius: 8
        color: "#FFF4E8"
        border.color: "#FFD9B0"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 10

            PromoBadge { Layout.alignment: Qt.AlignVCenter }

            Item {
                id: banner
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                // Milliseconds into the banner's current run (every run starts at 0); before the
                // first run the name stands still.
                property real runMs: 1500
                NumberAnimation {
                    id: run
                    target: banner
                    property: "runMs"
                    from: 0
                    to: 3000
                    duration: 3000
                }
                Connections {
                    target: strip.engine
                    function onPromoWidgetChanged() {
                        if (banner.shownRun !== strip.engine.bannerRun) {
                            banner.shownRun = strip.engine.bannerRun
                            run.restart()
                        }
                    }
                }
                property int shownRun: -1
                CustomText {
                    objectName: "panelPromoBanner"
                    width: parent.width
                    height: parent.height
                    y: strip.engine.bannerSlideAt(banner.runMs) * parent.height
                    opacity: strip.engine.bannerFadeAt(banner.runMs)
                    verticalAlignment: Text.AlignVCenter
                    text: strip.engine.bannerName
                    weight: Font.DemiBold
                    color: Theme.darkText
                    maxLines: 1
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }

            // Phones: a text link with an arrow; tablets: a button.
            Row {
                objectName: "panelPromoLink"
                visible: strip.phone
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                CustomText {
                    text: Tr.t("see_promo")
                    color: Theme.accent
                    weight: Font.Bold
                    size: 13
                    wrapMode: Text.NoWrap
                    anchors.verticalCenter: parent.verticalCenter
                }
                Icon { name: "arrow_right"; size: 16; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                TapHandler { onTapped: strip.seeAllPromo() }
            }
            ButtonCustom {
                objectName: "panelPromoButton"
                visible: !strip.phone
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: implicitWidth
                minWidth: 120
                minHeight: 36
                text: Tr.t("see_promo")
                onClicked: strip.seeAllPromo()
            }
        }
    }

    TourOverlay {
        id: tour
        objectName: "panelPromoTour"
        target: bar
        title: "Informasi promo aktif"
        description: "Anda bisa melihat promo yang sedang aktif pada section ini."
        buttonText: "Lanjut Buat Transaksi"
        secondaryText: "Tutup"
    }
}
