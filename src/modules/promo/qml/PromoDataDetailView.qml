import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Promo

// "/promo_discount_detail_view" {"id", "type", "title"}: one promotion as the server holds it,
// read afresh on each visit; the sections follow the route's kind.
Rectangle {
    id: page
    objectName: "promoDataDetailView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var ctl: PromoScreens.controller()
    readonly property var promo: ctl.productDiscount
    readonly property string kind: ctl.detailType
    readonly property bool showContent: !ctl.isLoadingDetail && ctl.hasProductDiscount

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    Component.onCompleted: ctl.initDetail(Navigator.currentArgument)

    // The kind's sections, by the route's kind rather than the promotion's own.
    function handlePromoFields(kind) {
        switch (kind) {
        case "special":
        case "by_amount":
            return ["terms"]
        case "by_quantity":
            return ["purchase", "terms"]
        case "by_product":
            return ["rewards", "purchase", "terms"]
        }
        return []
    }

    // A grey label above its dark value.
    component Pair: Column {
        property string label
        property string value
        width: parent ? parent.width : 200
        spacing: 2
        CustomText { width: parent.width; text: parent.label; size: Device.isPhone ? 10 : 12; color: Theme.muted }
        CustomText { width: parent.width; text: parent.value; size: Device.isPhone ? 12 : 14; color: Theme.darkText; weight: Font.DemiBold }
    }
    component GreyBox: Rectangle {
        default property alias content: inner.data
        width: parent ? parent.width : 200
        height: inner.implicitHeight + 24
        radius: 8
        color: Theme.canvas
        Column { id: inner; x: 12; y: 12; width: parent.width - 24; spacing: 10 }
    }
    component Chips: Flow {
        property var texts: []
        width: parent ? parent.width : 200
        spacing: 8
        Repeater {
            model: parent.texts
            Rectangle {
                required property string modelData
                objectName: "chip " + modelData
                width: Math.min(chipText.implicitWidth + 24, page.width - 40)
                height: chipText.implicitHeight + 12
                radius: height / 2
                color: "white"
                border.color: Theme.lightGrey
                CustomText {
                    id: chipText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, page.width - 64)
                    text: parent.modelData
                    size: Device.isPhone ? 14 : 16
                    color: Theme.darkText
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                }
            }
        }
    }

    AppBarModule {
        id: bar
        width: parent.width
        title: page.ctl.detailTitle
        onBackPressed: Navigator.close()
    }

    Column {
        objectName: "detailLoading"
        visible: !page.showContent
        anchors.centerIn: parent
        spacing: 16
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 50; height: 50; lineWidth: 4 }
        CustomText { anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("loading_promo_data"); color: Theme.secondaryText }
    }

    Flickable {
        id: scroll
        objectName: "detailContent"
        visible: page.showContent
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: scroll.width
            spacing: 8
            topPadding: 20

            // Header: the initials on the name's colour, the name below.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100; height: 100; radius: 50
                color: KitRules.avatarColor(page.promo.name || "")
                CustomText {
                    anchors.centerIn: parent
                    text: KitRules.avatarText(page.promo.name || "")
                    size: Device.isPhone ? 27 : 29
                    color: "white"
                    weight: Font.Bold
                    wrapMode: Text.NoWrap
                }
            }
            CustomText {
                objectName: "detailName"
                width: parent.width - 40
                x: 20
                textAlign: Text.AlignHCenter
                text: page.promo.name || ""
                size: Device.isPhone ? 18 : 20
                color: Theme.darkText
                weight: Font.Bold
            }

            PromoExpansionTile {
                title: Tr.t("general_information")
                GreyBox {
                    Pair { label: Tr.t("promo_code"); value: page.promo.code || "" }
                    Pair { label: Tr.t("promo_description"); value: page.promo.description || "" }
                }
            }
            PromoExpansionTile {
                title: Tr.t("outlet_location")
                Chips {
                    objectName: "outletChips"
                    texts: (page.promo.restricted_departments || []).map(o => o.name || "")
                }
            }

            // The kind's sections, in the kind's order.
            Repeater {
                model: page.showContent ? page.handlePromoFields(page.kind) : []
                Loader {
                    required property string modelData
                    width: content.width
                    sourceComponent: modelData === "rewards" ? rewards : (modelData === "purchase" ? purchase : terms)
                }
            }

            PromoExpansionTile {
                title: Tr.t("promo_time_period")
                GreyBox {
                    Row {
                        width: parent.width
                        spacing: 12
                        Column {
                            width: (parent.width - 12) / 2
                            spacing: 10
                            Pair { objectName: "dateStart"; label: Tr.t("promo_date_start"); value: page.promo.valid_date ? page.promo.valid_date.start : "" }
                            Pair { objectName: "timeStart"; label: Tr.t("promo_time_start"); value: page.promo.valid_time ? page.promo.valid_time.start : "" }
                        }
                        Column {
                            width: (parent.width - 12) / 2
                            spacing: 10
                            Pair { objectName: "dateEnd"; label: Tr.t("promo_date_end"); value: page.promo.valid_date ? page.promo.valid_date.end : "" }
                            Pair { objectName: "timeEnd"; label: Tr.t("promo_time_end"); value: page.promo.valid_time ? page.promo.valid_time.end : "" }
                        }
                    }
                }
            }
            PromoExpansionTile {
                title: Tr.t("promo_day_period")
                Chips {
                    objectName: "dayChips"
                    // Day keys with their first letter upper-cased, not translated.
                    texts: page.promo && page.showContent
                           ? page.ctl.detailValidDays().map(d => d.charAt(0).toUpperCase() + d.slice(1)) : []
                }
            }
            Item { width: 1; height: 32 }
        }
    }

    Component {
        id: terms
        PromoExpansionTile {
            objectName: "termsSection"
            title: Tr.t("promo_tnc")
            GreyBox {
                Pair { objectName: "minimumAmount"; visible: page.kind === "by_amount"; label: Tr.t("minimum_amount"); value: page.promo ? page.ctl.minimumAmountText() : "" }
                Pair { objectName: "discountValue"; visible: page.kind !== "by_product"; label: Tr.t("promo_discount"); value: page.promo ? page.ctl.discountText() : "" }
                Pair { objectName: "quotaValue"; label: Tr.t("promo_quota"); value: page.promo ? page.ctl.quotaText() : "" }
            }
        }
    }
    Component {
        id: purchase
        PromoExpansionTile {
            objectName: "purchaseSection"
            title: Tr.t("purchased_products")
            Chips { objectName: "purchaseChips"; texts: page.promo ? page.ctl.purchaseChips(page.kind) : [] }
        }
    }
    Component {
        id: rewards
        PromoExpansionTile {
            objectName: "rewardsSection"
            title: Tr.t("get_rewards")
            Chips { objectName: "rewardChips"; texts: page.promo ? page.ctl.rewardChips() : [] }
            Pair { objectName: "maxRewards"; label: Tr.t("max_rewards"); value: page.promo ? String(page.ctl.maxRewards()) : "" }
        }
    }
}
