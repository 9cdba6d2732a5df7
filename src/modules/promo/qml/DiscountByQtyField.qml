import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Promo

// The products a "by_quantity" promotion needs, each with its minimum quantity, and the terms
// step of the form's tour (order -1, so it comes first whenever it is registered).
Column {
    id: root
    objectName: "discountByQtyField"
    property var form: PromoScreens.formController()
    // The page's tour and the stored tour flags as the promotion screens' controller holds them.
    property var tour: null
    property bool formTourClosed: false
    property bool termTourClosed: false
    readonly property int rowCount: form.requiredNameControllers.length
    readonly property string termsTitle: "Ketentuan Promo"
    readonly property string termsText: "Anda dapat memasukkan produk tertentu yang memiliki promo dengan jumlah minimum tertentu di dalam kolom ini."

    spacing: 8

    // The product sheet open for a row, if any.
    property var openPicker: null
    function handleOpenProductSheet(row) {
        const sheet = productSheet.createObject(root)
        sheet.picked.connect((item) => root.form.onSelect("product", item, row))
        openPicker = sheet
        sheet.closed.connect(() => { if (openPicker === sheet) openPicker = null; sheet.destroy() })
        sheet.open()
    }
    function changeQty(row, text) {
        form.setRowText("requiredQty", row, text)
        // An emptied field counts as 0; the required check flags it on save and before an add.
        if (PromoFormScreens.isWholeNumber(text) || text === "")
            form.onChangeQtyRestrictedProducts(row, PromoFormScreens.wholeNumber(text), "by_quantity")
    }

    Component.onCompleted: {
        if (!tour)
            return
        tour.register({
            order: -1, target: root, title: termsTitle, description: termsText, primaryText: "Tutup",
            onPrimary: () => { root.tour.finish(); PromoFormScreens.storeFlags(["isPromoTermAndCondTourClosed"]) }
        })
        if (!termTourClosed && formTourClosed)
            termsStart.start()
    }
    Timer {
        id: termsStart
        interval: 1
        onTriggered: root.tour.scrollThenStart(400)
    }
    Component { id: productSheet; ProductSheet {} }

    CustomText { text: Tr.t("promo_tnc"); weight: Font.Bold; size: 16; color: Theme.darkText }
    Repeater {
        model: root.rowCount
        RowLayout {
            id: line
            required property int index
            objectName: "requiredRow " + index
            width: root.width
            spacing: 12
            Column {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.alignment: Qt.AlignTop
                spacing: 4
                CustomText { text: Tr.t("buy_product"); size: 14; color: Theme.secondaryText }
                PromoInput {
                    objectName: "requiredName " + line.index
                    width: parent.width
                    form: root.form
                    errorKey: "requiredName." + line.index
                    value: root.form.requiredNameControllers[line.index] || ""
                    readOnly: true
                    suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                    onTapped: root.handleOpenProductSheet(line.index)
                }
            }
            Column {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                CustomText { text: Tr.t("quantity"); size: 14; color: Theme.secondaryText }
                PromoInput {
                    objectName: "requiredQty " + line.index
                    width: parent.width
                    form: root.form
                    errorKey: "requiredQty." + line.index
                    value: root.form.requiredQtyControllers[line.index] || ""
                    hintText: "0"
                    textAlign: TextInput.AlignRight
                    inputMethodHints: Qt.ImhDigitsOnly
                    inputFormatter: (oldText, newText) => PromoFormScreens.formatWhole(oldText, newText)
                    onChanged: (t) => root.changeQty(line.index, t)
                }
            }
            // The delete mark only while there are two rows or more; its place stays otherwise.
            Item {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.topMargin: 30
                Layout.alignment: Qt.AlignTop
                Icon {
                    objectName: "requiredDelete " + line.index
                    anchors.centerIn: parent
                    visible: root.rowCount >= 2
                    name: "close"
                    color: Theme.error
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        enabled: parent.visible
                        onClicked: root.form.onDeleteRestrictedProduct(line.index, "by_quantity")
                    }
                }
            }
        }
    }
    ButtonCustom {
        objectName: "requiredAdd"
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        outlined: true
        textColor: Theme.primary
        text: Tr.t("add") + " " + Tr.t("product")
        onClicked: root.form.onAddingQtyProduct()
    }
}
