import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// One card of the dialog of active promotions, drawn as a ticket.
Item {
    id: card
    required property var modelData
    required property int index
    property var engine
    property bool expanded: false
    readonly property var promo: modelData
    readonly property bool phone: Device.isPhone
    readonly property string endText: PromoPanels.validUntil(promo.valid_date ? promo.valid_date.end : "")
    objectName: "promoCard" + index
    implicitHeight: layout.implicitHeight + 24

    TicketClipper { anchors.fill: parent }
    // A double tap anywhere on the card opens the promotion's detail.
    TapHandler {
        onDoubleTapped: card.engine.selectPromo(card.promo.id, card.promo.type)
    }

    ColumnLayout {
        id: layout
        x: 16
        y: 12
        width: card.width - 32
        spacing: 8

        Item {
            id: upper
            objectName: "promoCardUpper"
            Layout.fillWidth: true
            implicitHeight: card.phone ? phoneUpper.implicitHeight : wideUpper.implicitHeight
            TapHandler { onTapped: card.engine.onExpansionChanged(card.index) }

            // Phones: name row, description, then the validity beside the chevron.
            ColumnLayout {
                id: phoneUpper
                visible: card.phone
                width: parent.width
                spacing: 4
                PromoCardName { Layout.fillWidth: true; name: card.promo.name }
                PromoCardDescription { Layout.fillWidth: true; text: PromoPanels.description(card.promo) }
                RowLayout {
                    Layout.fillWidth: true
                    PromoCardValidity { Layout.fillWidth: true; endText: card.endText; alignEnd: false }
                    PromoCardChevron { expanded: card.expanded }
                }
            }
            // Tablets and desktop systems: name and description left, validity and chevron right.
            RowLayout {
                id: wideUpper
                visible: !card.phone
                width: parent.width
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    PromoCardName { Layout.fillWidth: true; name: card.promo.name }
                    PromoCardDescription { Layout.fillWidth: true; text: PromoPanels.description(card.promo) }
                }
                PromoCardValidity { endText: card.endText; alignEnd: true }
                PromoCardChevron { expanded: card.expanded }
            }
        }

        Rectangle { visible: card.expanded; Layout.fillWidth: true; height: 1; color: Theme.divider }

        ExpandedSection {
            objectName: "promoCardTerms"
            Layout.fillWidth: true
            expand: card.expanded
            Column {
                width: layout.width
                spacing: 4
                CustomText { text: "Syarat dan ketentuan"; weight: Font.Bold; color: Theme.darkText; size: 14 }
                Repeater {
                    model: card.expanded ? PromoPanels.terms(card.promo) : []
                    CustomText {
                        required property var modelData
                        objectName: "promoCardTerm"
                        width: parent.width
                        text: modelData
                        color: Theme.secondaryText
                        size: 13
                    }
                }
            }
        }
    }
}
