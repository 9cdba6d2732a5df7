import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Payment
import "../../promo/qml" as Shared
import "../../../ui/qml/finder.js" as Find

// Not a test: draws checkout's side panels (card-terminal lines, a shortfall and the receivable
// row) and the administrator dialog into the folder given as CHECKOUT_PICTURES
// (tools/qmlshot/checkout-panels-pictures.sh runs it at each size).
Item {
    id: root
    width: Number(Harness.env("CHECKOUT_PICTURE_WIDTH") || 390)
    height: Number(Harness.env("CHECKOUT_PICTURE_HEIGHT") || 844)
    readonly property string folder: Harness.env("CHECKOUT_PICTURES")
    readonly property string size: root.width + "x" + root.height
    readonly property bool desktop: root.width >= 1920

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    Component {
        id: desktopPanels
        Row {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 24
            Column {
                width: (parent.width - 24) * 0.45
                spacing: 16
                Rectangle {
                    width: parent.width
                    height: summary.implicitHeight + 32
                    radius: 8
                    color: "white"
                    Column {
                        id: summary
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 8
                        CustomText { text: "Total"; color: Theme.secondaryText }
                        CustomText {
                            text: KitRules.money(Harness.controller().total, KitRules.currencySymbol(), 0)
                            color: Theme.darkText; weight: Font.Bold; size: 26
                        }
                        SummaryBreakdown { width: parent.width }
                    }
                }
                OtherInformationPanel { width: parent.width }
            }
            Rectangle {
                width: (parent.width - 24) * 0.55
                height: Math.min(parent.height, payment.implicitHeight + 8)
                radius: 8
                color: "white"
                FrameDouble {
                    anchors.fill: parent
                    openPanelType: "edc"
                    PaymentPanel { id: payment }
                }
            }
        }
    }
    Component {
        id: phonePanels
        FrameDouble {
            anchors.fill: parent
            openPanelType: "edc"
            contentY: 0
            Rectangle {
                width: parent.width
                height: phoneSummary.implicitHeight + 24
                color: "white"
                Column {
                    id: phoneSummary
                    x: 16; y: 12
                    width: parent.width - 32
                    spacing: 6
                    CustomText {
                        text: KitRules.money(Harness.controller().total, KitRules.currencySymbol(), 0)
                        color: Theme.darkText; weight: Font.Bold; size: 22
                    }
                    SummaryBreakdown { width: parent.width }
                }
            }
            OtherInformationPanel { expanded: false }
            PaymentPanel { }
        }
    }
    Shared.DialogHost { id: host }

    TestCase {
        name: "CheckoutPanelPictures"
        when: windowShown

        function shot(name) {
            wait(400)
            const image = grabImage(root.Window.window.contentItem)
            image.save(root.folder + "/" + name + "-" + root.size + ".png")
        }
        function edcLine(id, bank, amount, reference) {
            return { is_cash: true, exchange_rate: 1, amount_origin: amount, description: reference,
                     payment_method: { id: id, name: "EDC " + bank, type: "edc",
                                       bank_account: { bank: { code: bank, name: bank } } } }
        }
        function test_pictures() {
            verify(Harness.reset())
            Harness.setDesktop(root.desktop)
            Device.setWindowSize(root.width, root.height)
            Harness.setFigures({
                methods: [{ id: "m-cash", type: "cash", name: "Tunai" }, { id: "m-bca", type: "edc", name: "EDC BCA" },
                          { id: "m-qr", type: "other", name: "QR Statis" }],
                total: 250000, totalTax: 22727, discount: "10", discountSymbol: "%", finalDiscountAmount: 25000,
                serviceRateText: "5", serviceCharge: 11364, isAllowReceivable: true, isReceivable: true,
                isUseServiceCharge: true, isDiscountLocked: true, authenticatedDiscount: true,
                edc: [edcLine("m-bca", "BCA", 120000, "REF-2231"), edcLine("m-bni", "BNI", 80000, "REF-7710")]
            })
            if (!root.desktop) {
                // Phones also list the promotions claimable at payment (the tour step seen before).
                Harness.setFlag("isPanelPromoTourClosed", true)
                Harness.setPromos([{ id: "p1", name: "Diskon Akhir Pekan 10%" }, { id: "p2", name: "Member 5%" },
                                   { id: "p3", name: "Promo Gajian", remaining: -1 }])
            }
            const panels = (root.desktop ? desktopPanels : phonePanels).createObject(root)
            verify(panels)
            shot("checkout-panels")
            // The administrator's dialog over its alert.
            Harness.controller().handleUpdateForbidden()
            tryVerify(() => host.topDialog !== null)
            Harness.controller().temporaryLogin()
            tryVerify(() => host.dialogs.length === 2)
            Find.named(host.topDialog.contentItem, "adminEmailField").text = "owner@toko.test"
            Find.named(host.topDialog.contentItem, "adminPasswordField").text = "rahasia"
            shot("checkout-admin-dialog")
            host.clear()
            panels.destroy()
        }
    }
}
