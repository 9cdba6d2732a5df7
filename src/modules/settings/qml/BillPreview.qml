import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Outlet

// A sample customer receipt and the choice of the outlet's receipt format, "simple" or
// "complete". The choice is the outlets controller's; the outlet's settings page stores it.
// An embedding page connects onBack; opened by its route the back controls do nothing.
Item {
    id: page
    objectName: "billPreview"
    implicitWidth: 390
    implicitHeight: 844

    signal back()

    readonly property var outlets: Controllers.get("OutletsController")
    readonly property bool isSimple: outlets ? outlets.isSimpleReceipt : false
    readonly property bool isComplete: outlets ? outlets.isCompleteReceipt : false
    readonly property string assets: "qrc:/qt/qml/NeltoPos/Ui/assets/images/"

    // The sample items, one entry per list position; notes and their prices one per line.
    readonly property var itemNames: ["Mango Yogurt", "Lychee Yogurt", "Milk Tea", "Fresh Milk"]
    readonly property var itemNotes: ["More Fruits\nLess Ice\nPudding", "More cream", "Special Cup\nLess Ice",
                                      "Extra Toy\nMore Ice\nMore Sugar"]
    readonly property var itemNotePrices: ["11.000\n0\n10.000", "10.000", "16.000\n0", "24.000\n2.000\n4.000"]
    readonly property var itemQuantities: ["3", "1", "2", "2"]
    readonly property var itemTotals: ["93.000", "22.000", "44.000", "90.000"]
    readonly property var totals: [["Subtotal", "249.000"], ["Other Cost", "0"], ["Service Fee", "0"], ["Tax", "0"],
                                   ["Total", "249.000"]]
    readonly property var socials: [["facebook", "ic_facebook.png", "Facebook account"],
                                    ["instagram", "ic_instagram.png", "Instagram account"],
                                    ["twitter", "ic_twitter.png", "Twitter account"],
                                    ["youtube", "ic_youtube.png", "Youtube account"]]

    // The item table's rows from the five sample lists.
    function createTable() {
        const rows = []
        for (let i = 0; i < itemNames.length; ++i)
            rows.push({ name: itemNames[i], notes: itemNotes[i].split("\n"), notePrices: itemNotePrices[i].split("\n"),
                        quantity: itemQuantities[i], total: itemTotals[i] })
        return rows
    }
    function _onTapSimple() { outlets.simplePrinter() }
    function _onTapComplete() { outlets.completePrinter() }

    component ReceiptText: CustomText {
        size: 14
        color: Theme.darkText
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    component Dashes: LineDashedPainter { width: parent.width; height: 2 }
    component Gap: Item { width: 1 }

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            visible: Device.isPhone
            Layout.fillWidth: true
            title: Tr.t("transaction")
            onBackPressed: page.back()
        }
        Flickable {
            id: scroller
            objectName: "billScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: Math.max(height, body.implicitHeight + 120)
            boundsBehavior: Flickable.DragOverBounds
            ScrollBar.vertical: ScrollBar {}
            // A tap in the body takes the keyboard focus away.
            MouseArea {
                width: scroller.contentWidth
                height: scroller.contentHeight
                onClicked: page.forceActiveFocus()
            }
            Column {
                id: body
                objectName: "billColumn"
                y: 16
                width: page.width / (Device.isTablet && !Device.desktopSystem ? 2.5 : 1.1)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 0

                Rectangle {
                    objectName: "receipt"
                    width: parent.width
                    height: receipt.implicitHeight + 32
                    color: "white"
                    Column {
                        id: receipt
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 4
                        CustomText {
                            width: parent.width
                            text: Tr.t("example_outlet_name")
                            size: 18
                            weight: Font.Bold
                            font.letterSpacing: 2
                            color: Theme.darkText
                            textAlign: Text.AlignHCenter
                        }
                        CustomText {
                            width: parent.width
                            text: Tr.t("example_outlet_address")
                            size: 14
                            color: Theme.darkText
                            textAlign: Text.AlignHCenter
                        }
                        Gap { height: 8 }
                        Item {
                            objectName: "headSimple"
                            visible: page.isSimple
                            width: parent.width
                            height: visible ? dateText.implicitHeight : 0
                            ReceiptText { id: dateText; text: "06/08/2020" }
                            ReceiptText { anchors.right: parent.right; text: "50f0**" }
                        }
                        ReceiptText {
                            objectName: "headComplete"
                            visible: page.isComplete
                            width: parent.width
                            text: "Receipt Code : " + "50f0**"
                        }
                        ReceiptText {
                            objectName: "dateLine"
                            visible: page.isComplete
                            width: parent.width
                            text: "Date : " + "10 July 2020"
                        }
                        ReceiptText { width: parent.width; text: Tr.t("customer_name") }
                        ReceiptText { width: parent.width; text: Tr.t("cashier") }
                        Gap { height: 4 }
                        Dashes {}
                        Gap { height: 8 }
                        // The item table: name over notes | quantity | total over note prices.
                        Repeater {
                            objectName: "itemTable"
                            model: page.createTable()
                            delegate: RowLayout {
                                id: line
                                required property var modelData
                                width: receipt.width
                                spacing: 0
                                Column {
                                    Layout.preferredWidth: Math.min(210, receipt.width * 0.5)
                                    Layout.alignment: Qt.AlignTop
                                    ReceiptText { width: parent.width; size: 16; text: line.modelData.name }
                                    Repeater {
                                        model: line.modelData.notes
                                        ReceiptText { required property string modelData; width: parent.width; color: Theme.subtle; text: modelData }
                                    }
                                }
                                ReceiptText {
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignTop
                                    size: 16
                                    textAlign: Text.AlignHCenter
                                    text: line.modelData.quantity + "x"
                                }
                                Column {
                                    Layout.preferredWidth: 80
                                    Layout.alignment: Qt.AlignTop
                                    ReceiptText { width: parent.width; size: 16; textAlign: Text.AlignRight; text: line.modelData.total }
                                    Repeater {
                                        model: line.modelData.notePrices
                                        ReceiptText {
                                            required property string modelData
                                            width: parent.width
                                            color: Theme.subtle
                                            textAlign: Text.AlignRight
                                            text: modelData
                                        }
                                    }
                                }
                            }
                        }
                        Gap { height: 4 }
                        Dashes {}
                        Gap { height: 8 }
                        Repeater {
                            model: page.totals
                            delegate: Item {
                                required property var modelData
                                width: receipt.width
                                height: caption.implicitHeight
                                ReceiptText { id: caption; text: parent.modelData[0]; weight: parent.modelData[0] === "Total" ? Font.Bold : Font.Normal }
                                ReceiptText { anchors.right: parent.right; text: parent.modelData[1]; weight: caption.weight }
                            }
                        }
                        Gap { height: 4 }
                        Dashes {}
                        Gap { objectName: "thanksGap"; height: page.isSimple ? 40 : 16 }
                        ReceiptText { width: parent.width; textAlign: Text.AlignHCenter; text: Tr.t("thank_you") + " :)" }
                        Repeater {
                            model: page.isComplete ? page.socials : []
                            delegate: Row {
                                required property var modelData
                                objectName: "social_" + modelData[0]
                                anchors.horizontalCenter: receipt.horizontalCenter
                                spacing: 6
                                Image {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    height: 16
                                    source: page.assets + parent.modelData[1]
                                }
                                ReceiptText { text: parent.modelData[2] }
                            }
                        }
                        Gap { height: 8 }
                        ReceiptText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.subtle; text: "Powered by NeltoVEMO" }
                    }
                }
                Image {
                    objectName: "samplePrinter"
                    width: parent.width
                    height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
                    fillMode: Image.PreserveAspectFit
                    mipmap: true
                    source: page.assets + "sample_printer2.png"
                }
                Gap { height: 24 }
                // The format choice: pictures 70 apart, captions 80 apart.
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 70
                    Image {
                        objectName: "pictureSimple"
                        width: 64
                        height: 64
                        source: page.assets + (page.isSimple ? "icon_simple_active.png" : "icon_simple_not.png")
                        MouseArea { objectName: "tapSimple"; anchors.fill: parent; onClicked: page._onTapSimple() }
                    }
                    Image {
                        objectName: "pictureComplete"
                        width: 64
                        height: 64
                        source: page.assets + (page.isComplete ? "icon_complete_active.png" : "icon_complete_not.png")
                        MouseArea { objectName: "tapComplete"; anchors.fill: parent; onClicked: page._onTapComplete() }
                    }
                }
                Gap { height: 8 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 80
                    CustomText {
                        objectName: "captionSimple"
                        text: "Simple"
                        size: 16
                        weight: Font.DemiBold
                        color: page.isSimple ? Theme.darkText : Theme.muted
                    }
                    CustomText {
                        objectName: "captionComplete"
                        text: "Complete"
                        size: 16
                        weight: Font.DemiBold
                        color: page.isComplete ? Theme.darkText : Theme.muted
                    }
                }
            }
        }
    }

    // Back to the settings: only an embedding page gives it something to do.
    Rectangle {
        objectName: "backToSetting"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: backRow.implicitWidth + 40
        height: 48
        radius: 24
        color: "white"
        border.color: Theme.lightGrey
        Row {
            id: backRow
            anchors.centerIn: parent
            spacing: 6
            CustomText { anchors.verticalCenter: parent.verticalCenter; text: Tr.t("back_to_setting"); size: 16; weight: Font.DemiBold; color: Theme.primary; wrapMode: Text.NoWrap }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_right"; size: 20; color: Theme.primary }
        }
        MouseArea { anchors.fill: parent; onClicked: page.back() }
    }
}
