import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The product picker of a package line: the local catalogue by name, ten a page, searched by name
// or code after a 500 ms pause. A product with variants lists its items under it, and only those
// can be chosen. The choice {"product", "variant"} answers the sheet's route; the opener puts it
// into its line.
DraggableSheet {
    id: sheet
    objectName: "productListBuilder"
    // The id of the line's current choice: the item's, or the entry's for a product without variants.
    property string selectedId: ""
    property int line: -1
    readonly property var products: Controllers.get("ProductsController")
    readonly property var form: Controllers.get("PackageFormController")
    readonly property var model: products ? products.packagePickerProducts : null
    readonly property bool loading: !!products && products.isLoading
    readonly property bool loadingMore: !!products && products.isLoadingMore
    readonly property string searchText: form ? form.searchText : search.text

    initialSize: 0.9
    maxSize: 0.9
    hideTitle: true
    closeOnTap: false
    flickable: list

    Component.onCompleted: Qt.callLater(() => sheet.products.loadLocalPkg(sheet.searchText))
    Component.onDestruction: debounce.cancel()

    // The choice for an entry's item (the first item for a product without variants).
    function choiceOf(entry, item, withVariant) {
        const catalog = item.catalog || {}
        const product = {
            id: catalog.id || entry.id || "",
            name: catalog.name || entry.name || "",
            code: catalog.code || entry.code || "",
            unit: item.unit || {}
        }
        return { product: product, variant: withVariant ? item : "" }
    }
    function choose(choice) {
        Navigator.close(choice)
    }
    function edited(text) {
        if (sheet.form)
            sheet.form.searchText = text
        debounce.run(text)
    }
    function askMore() {
        if (!sheet.products || sheet.loadingMore || sheet.loading)
            return
        if (sheet.products.totalCount > sheet.model.count)
            sheet.products.startLoadMoreLocalPkg(sheet.searchText)
    }

    Debounce {
        id: debounce
        objectName: "productSearch"
        interval: 500
        onTriggered: (text) => sheet.products.loadLocalPkg(text)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomText {
            objectName: "pickerTitle"
            Layout.fillWidth: true
            leftPadding: 20
            topPadding: 4
            bottomPadding: 8
            text: "Select Product"
            color: Theme.primary
            size: 16.8
            weight: Font.Bold
        }
        InputFieldCustom {
            id: search
            objectName: "productSearchField"
            Layout.fillWidth: true
            leftPadding: 20
            rightPadding: 20
            isDense: true
            hintText: "Search"
            onChanged: (t) => sheet.edited(t)
            suffixIcon: Component {
                Item {
                    width: 28
                    height: 28
                    Icon {
                        objectName: search.text !== "" ? "clearSearch" : "searchMark"
                        anchors.centerIn: parent
                        name: search.text !== "" ? "close" : "search"
                        size: 20
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (search.text !== "") { search.text = ""; sheet.edited("") }
                    }
                }
            }
        }
        Binding { target: search; property: "text"; value: sheet.searchText }

        Column {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            Item {
                objectName: "addNewProduct"
                width: parent.width
                height: 44
                CustomText {
                    anchors.centerIn: parent
                    text: "+ Tambah Produk Baru"
                    color: Theme.accent
                    size: 15
                    weight: Font.DemiBold
                }
                MouseArea { anchors.fill: parent; onClicked: Navigator.go("/product/products_form_view") }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "pickerLoading"
                visible: sheet.loading
                anchors.centerIn: parent
            }

            Column {
                objectName: "pickerEmpty"
                visible: !sheet.loading && !!sheet.model && sheet.model.count === 0
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 8
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
                    width: 160
                    height: 160
                    fillMode: Image.PreserveAspectFit
                }
                CustomText {
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: Tr.t("empty_data")
                    color: Theme.darkText
                    size: 16
                    weight: Font.DemiBold
                }
                CustomText {
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: Tr.t("please_click_add_product")
                    color: Theme.muted
                    size: 14
                }
                CustomText {
                    objectName: "pickerTryAgain"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.t("try_again")
                    color: Theme.accent
                    size: 15
                    weight: Font.DemiBold
                    MouseArea {
                        anchors.fill: parent
                        onClicked: sheet.form.downloadThenList(sheet.searchText)
                    }
                }
            }

            ListView {
                id: list
                objectName: "pickerList"
                visible: !sheet.loading && !!sheet.model && sheet.model.count > 0
                anchors.fill: parent
                clip: true
                model: sheet.model
                onContentYChanged: {
                    const extent = contentHeight - height
                    if (extent > 0 && contentY - originY > 0.9 * extent)
                        sheet.askMore()
                }
                footer: Item {
                    width: list.width
                    height: sheet.loadingMore ? 48 : 0
                    Spinner { visible: sheet.loadingMore; anchors.centerIn: parent; width: 24; height: 24 }
                }
                delegate: Column {
                    id: entryRow
                    required property var product
                    readonly property var items: product.products || []
                    readonly property bool hasVariants: (product.variants || []).length > 0
                    readonly property var first: items.length > 0 ? items[0] : ({})
                    objectName: "pickerEntry " + (product.name || "")
                    width: list.width

                    Rectangle {
                        objectName: "productRow"
                        width: parent.width
                        height: 52
                        color: entryTap.pressed && !entryRow.hasVariants ? Theme.canvas : "white"
                        readonly property bool chosen: sheet.selectedId !== ""
                            && sheet.selectedId === ((entryRow.first.catalog || {}).id || entryRow.product.id)
                        CustomText {
                            x: 20
                            width: parent.width - 80
                            anchors.verticalCenter: parent.verticalCenter
                            text: entryRow.product.name || ""
                            color: Theme.darkText
                            size: 16
                            weight: Font.DemiBold
                            maxLines: 1
                            elide: Text.ElideRight
                        }
                        Icon {
                            objectName: "productChosen"
                            visible: parent.chosen
                            anchors.right: parent.right
                            anchors.rightMargin: 20
                            anchors.verticalCenter: parent.verticalCenter
                            name: "check"
                            color: Theme.success
                        }
                        MouseArea {
                            id: entryTap
                            anchors.fill: parent
                            onClicked: if (!entryRow.hasVariants) sheet.choose(sheet.choiceOf(entryRow.product, entryRow.first, false))
                        }
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                    }
                    Repeater {
                        model: entryRow.hasVariants ? entryRow.items : []
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "itemRow " + (modelData.name || "")
                            readonly property bool chosen: sheet.selectedId !== "" && sheet.selectedId === modelData.id
                            width: entryRow.width
                            height: 46
                            color: itemTap.pressed ? Theme.canvas : "white"
                            CustomText {
                                x: 44
                                width: parent.width - 100
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.name || ""
                                color: Theme.secondaryText
                                size: 15
                                maxLines: 1
                                elide: Text.ElideRight
                            }
                            Icon {
                                objectName: "itemChosen"
                                visible: parent.chosen
                                anchors.right: parent.right
                                anchors.rightMargin: 20
                                anchors.verticalCenter: parent.verticalCenter
                                name: "check"
                                color: Theme.success
                            }
                            MouseArea {
                                id: itemTap
                                anchors.fill: parent
                                onClicked: sheet.choose(sheet.choiceOf(entryRow.product, modelData, true))
                            }
                        }
                    }
                }
            }
        }
    }
}
