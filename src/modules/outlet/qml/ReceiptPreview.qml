import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The mock-up of the customer receipt that follows an outlet's receipt switches: header lines by
// switch, the format's transaction rows, the sample items and totals, the footnote and social
// accounts. A view: the host binds the outlet texts, switches and format; it holds no state.
Rectangle {
    id: root
    // The side panel of tablets and desktops (footnote by its switch, social rows in both formats)
    // or the phone's sheet (footnote always, social rows only with "complete").
    property bool landscape: false
    // What a host page gives at once: an object with the keys of the properties below.
    property var state: ({})
    // "add" reads the new-outlet form's texts, anything else the edit form's.
    property string formType: state.formType || "add"
    // createTable()'s result.
    property var itemTable: state.itemTable || ({ nameWidth: 220, amountWidth: 60, rows: [] })
    // The two sets of outlet texts: {name, address, city, email}.
    property var addFields: state.addFields || ({})
    property var editFields: state.editFields || ({})
    // Shared by both forms.
    property string note: state.note || ""
    property string facebook: state.facebook || ""
    property string instagram: state.instagram || ""
    property string twitter: state.twitter || ""
    property string youtube: state.youtube || ""
    // The held phone number's full text; empty while none is held.
    property string phoneText: state.phoneText || ""
    property string companyName: state.companyName || ""
    property url logoSource: state.logoSource || ""
    property bool isSimple: !!state.isSimple
    property bool isComplete: !!state.isComplete
    // Receipt switches by key: "logo", "isCompanyName", "isOutletName", "isOutletAddress",
    // "isOutletCity", "isOutletEmail", "isOutletPhone", "isOutletFacebook", "isOutletInstagram",
    // "isOutletTwitter", "isOutletYoutube", "isOutletNote".
    property var switches: state.switches || ({})
    // Drives the receipt's scrolling (the sheet hands its own over).
    readonly property alias flickable: scroller

    readonly property var fields: formType === "add" ? addFields : editFields
    function on(key) { return !!(switches && switches[key]) }
    function orHint(value, key) { return value && value !== "" ? value : Tr.t(key) }

    color: Theme.lightGrey
    implicitWidth: 420
    implicitHeight: 800

    component Line: CustomText {
        width: parent.width
        size: 16
        color: Theme.darkText
        textAlign: Text.AlignHCenter
    }
    component Amounts: Item {
        property alias label: labelText.text
        property alias amount: amountText.text
        property real size: 16
        width: parent.width
        height: Math.max(labelText.implicitHeight, amountText.implicitHeight)
        CustomText { id: labelText; size: parent.size; color: Theme.darkText }
        CustomText { id: amountText; anchors.right: parent.right; size: parent.size; color: Theme.darkText }
    }
    component Dashes: LineDashedPainter { width: parent.width; height: 1 }
    component Social: Row {
        property string icon
        property string account
        property string fallback
        spacing: 6
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        // The network's icon.
        Image {
            objectName: parent.objectName + "Icon"
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/" + parent.icon
        }
        CustomText {
            objectName: parent.objectName + "Text"
            size: 14
            color: Theme.darkText
            text: parent.account !== "" ? parent.account : parent.fallback
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroller.width
            topPadding: 16
            bottomPadding: 16

            Rectangle {
                id: paper
                objectName: "receiptPaper"
                width: parent.width - 32
                x: 16
                height: paperColumn.implicitHeight + 40
                color: "white"

                Column {
                    id: paperColumn
                    x: 20
                    y: 20
                    width: paper.width - 40

                    // Header
                    Item {
                        objectName: "receiptLogo"
                        width: parent.width
                        visible: root.on("logo") && root.logoSource.toString() !== ""
                        height: visible ? logo.height + 12 : 0
                        Image {
                            id: logo
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: root.logoSource
                            width: root.landscape ? 180 : parent.width
                            height: Math.min(root.landscape ? 120 : 80, implicitHeight > 0 ? implicitHeight : 80)
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    Line { objectName: "receiptCompany"; visible: root.on("isCompanyName"); text: root.companyName }
                    Line {
                        objectName: "receiptOutletName"
                        visible: root.on("isOutletName")
                        text: root.orHint(root.fields.name, "input_outlet_name")
                    }
                    Line {
                        objectName: "receiptAddress"
                        visible: root.on("isOutletAddress")
                        text: root.orHint(root.fields.address, "input_outlet_address")
                    }
                    Line {
                        objectName: "receiptCity"
                        visible: root.on("isOutletCity")
                        text: root.orHint(root.fields.city, "input_city")
                    }
                    Line {
                        objectName: "receiptEmail"
                        visible: root.on("isOutletEmail")
                        text: root.orHint(root.fields.email, "input_email")
                    }
                    Line {
                        objectName: "receiptPhone"
                        visible: root.on("isOutletPhone")
                        text: root.orHint(root.phoneText, "input_phone")
                    }

                    // Transaction rows by format
                    Item { width: 1; height: 20 }
                    Row {
                        objectName: "receiptCodeRow"
                        visible: root.isComplete
                        CustomText { objectName: "receiptCodeLabel"; size: 16; color: Theme.darkText; text: "Receipt Code : " }
                        CustomText { objectName: "receiptCode"; size: 16; color: Theme.darkText; text: "50f0**" }
                    }
                    Amounts {
                        objectName: "receiptDateRow"
                        visible: root.isSimple && !root.isComplete
                        label: "06/08/2020"
                        amount: "50f0**"
                    }
                    Item {
                        objectName: "receiptEmptyRow"
                        visible: !root.isSimple && !root.isComplete
                        width: parent.width
                        height: 20
                    }
                    Row {
                        objectName: "receiptDate"
                        visible: root.isComplete
                        CustomText { size: 16; color: Theme.darkText; text: "Date : " }
                        CustomText { size: 16; color: Theme.darkText; text: "10 July 2020" }
                    }
                    Row {
                        objectName: "receiptCustomer"
                        visible: root.isComplete
                        CustomText { size: 16; color: Theme.darkText; text: "Customer : " }
                        CustomText { size: 16; color: Theme.darkText; text: Tr.t("customer_name") }
                    }
                    Item { width: 1; height: 8 }
                    Dashes { objectName: "dashesTop" }
                    Item { width: 1; height: 8 }

                    // Sample items
                    Repeater {
                        objectName: "receiptItems"
                        model: root.itemTable ? root.itemTable.rows : []
                        RowLayout {
                            width: paperColumn.width
                            spacing: 0
                            Column {
                                Layout.preferredWidth: Math.min(root.itemTable.nameWidth, paperColumn.width / 2)
                                Layout.alignment: Qt.AlignTop
                                CustomText { width: parent.width; size: 16; color: Theme.darkText; maxLines: 1; text: modelData.name }
                                CustomText { width: parent.width; size: 13; color: Theme.muted; text: modelData.modifiers }
                            }
                            CustomText {
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignTop
                                size: 16
                                color: Theme.darkText
                                textAlign: Text.AlignHCenter
                                text: modelData.quantity
                            }
                            Column {
                                Layout.preferredWidth: root.itemTable.amountWidth
                                Layout.alignment: Qt.AlignTop
                                CustomText { width: parent.width; size: 16; color: Theme.darkText; textAlign: Text.AlignRight; text: modelData.total }
                                CustomText { width: parent.width; size: 13; color: Theme.muted; textAlign: Text.AlignRight; text: modelData.modifierPrices }
                            }
                        }
                    }
                    Item { width: 1; height: 8 }
                    Dashes { objectName: "dashesItems" }
                    Item { width: 1; height: 8 }

                    // Totals
                    Amounts { label: "Subtotal"; amount: "249.000" }
                    Amounts { label: "Other Cost"; amount: "0" }
                    Amounts { label: "Service Fee"; amount: "0" }
                    Amounts { label: "Tax"; amount: "0" }
                    Amounts { label: "Discount"; amount: "0" }
                    Amounts { label: "Total"; amount: "249.000"; size: 20 }
                    Item { width: 1; height: 10 }
                    CustomText { size: 16; color: Theme.darkText; text: "Payment" }
                    Amounts { label: "Cash"; amount: "250.000"; size: 15 }
                    Amounts { label: "Change"; amount: "1.000"; size: 15 }
                    Item { width: 1; height: 8 }
                    Dashes { objectName: "dashesTotals" }
                    Item { objectName: "totalsGap"; width: 1; height: root.isComplete ? 24 : 41 }

                    // Footer
                    Line {
                        objectName: "receiptFootnote"
                        visible: !root.landscape || root.on("isOutletNote")
                        text: root.orHint(root.note, "input_notes")
                    }
                    Column {
                        objectName: "receiptSocial"
                        width: parent.width
                        spacing: 3
                        visible: root.landscape || root.isComplete
                        Social {
                            objectName: "socialFacebook"; visible: root.on("isOutletFacebook")
                            icon: "ic_facebook.png"; account: root.facebook; fallback: "Facebook account"
                        }
                        Social {
                            objectName: "socialInstagram"; visible: root.on("isOutletInstagram")
                            icon: "ic_instagram.png"; account: root.instagram; fallback: "Instagram account"
                        }
                        Social {
                            objectName: "socialTwitter"; visible: root.on("isOutletTwitter")
                            icon: "ic_twitter.png"; account: root.twitter; fallback: "Twitter account"
                        }
                        Social {
                            objectName: "socialYoutube"; visible: root.on("isOutletYoutube")
                            icon: "ic_youtube.png"; account: root.youtube; fallback: "Youtube account"
                        }
                        Item { width: 1; height: root.on("isOutletYoutube") ? 15 : 0 }
                    }
                    Item { objectName: "closingGap"; width: 1; height: root.isComplete ? 0 : 18 }
                    Line { objectName: "receiptPoweredBy"; size: 14; text: "Powered by NeltoVEMO" }
                }
            }
            // The printer the paper comes out of, as wide as the preview and scrolling with it.
            Image {
                objectName: "receiptPrinter"
                width: scroller.width
                height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
                fillMode: Image.PreserveAspectCrop
                mipmap: true
                source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/sample_printer2.png"
            }
        }
    }
}
