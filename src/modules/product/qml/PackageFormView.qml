import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// "/package_form_view": creates a package, or edits the one the route was opened with. Two tabs
// (the package with its lines, and the code, tax and flags) and a bar with cancel and save; all
// state is the registered PackageFormController's.
Item {
    id: page
    objectName: "packageFormPage"
    focus: true
    implicitWidth: 1280
    implicitHeight: 800
    readonly property var controller: Controllers.get("PackageFormController")
    readonly property bool busy: !!controller && controller.isLoading
    readonly property bool checking: !!controller && controller.autovalidate
    property alias currentTab: tabBar.currentIndex

    function required(text) { return text.trim() === "" ? Tr.t("field_required") : "" }
    function imageSource(value) {
        if (value === "")
            return ""
        return /^[a-zA-Z][a-zA-Z0-9+.-]*:/.test(value) ? value : "file://" + value
    }
    function save() {
        page.forceActiveFocus()
        controller.startSave()
    }
    function cancel() {
        if (page.busy)
            return
        page.forceActiveFocus()
        controller.leave()
    }

    Keys.onBackPressed: (event) => { event.accepted = true; page.cancel() }
    Keys.onEscapePressed: if (Device.desktopSystem) page.cancel()

    // After a failed save the required fields show their messages and follow every change.
    onCheckingChanged: if (checking) { nameField.validate(); categoryField.validate(); priceField.validate() }

    component Label: CustomText {
        width: parent ? parent.width : 0
        color: Theme.darkText
        size: 14
        weight: Font.DemiBold
    }
    component FormField: InputFieldCustom {
        width: parent ? parent.width : 0
        leftPadding: 0
        rightPadding: 0
        maxLength: 500
    }
    component PickerField: FormField {
        readOnly: true
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
    }
    component SwitchRow: Item {
        id: switchRow
        property alias checked: toggle.checked
        property alias label: caption.text
        signal toggled(bool on)
        width: parent ? parent.width : 0
        height: 48
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Switch {
                id: toggle
                objectName: "switch"
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                onToggled: switchRow.toggled(checked)
            }
            CustomText {
                id: caption
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.darkText
                size: 16
            }
        }
    }
    component PageTab: TabButton {
        id: tab
        implicitHeight: 48
        contentItem: CustomText {
            text: tab.text
            size: 15
            weight: tab.checked ? Font.Bold : Font.Normal
            color: tab.checked ? Theme.primary : Theme.muted
            textAlign: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: "white"
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: tab.checked ? 3 : 1
                        color: tab.checked ? Theme.primary : Theme.divider }
        }
    }
    component TabPage: ContainerWidgetScroll {
        default property alias fields: column.data
        maxWidth: 768
        padding: 20
        Column { id: column; width: parent.width; spacing: 8 }
    }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                objectName: "packageFormAppBar"
                Layout.fillWidth: true
                z: 1
                title: Tr.t(page.controller && page.controller.isEdit ? "edit_package" : "create_package")
                onBackPressed: page.cancel()
            }

            TabBar {
                id: tabBar
                objectName: "packageFormTabBar"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(500, page.width)
                Layout.preferredHeight: 48
                background: Rectangle { color: "white" }
                PageTab { objectName: "tabPackageInfo"; text: Tr.t("tab_package_info") }
                PageTab { objectName: "tabProductOther"; text: Tr.t("tab_product_other") }
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: tabBar.currentIndex

                TabPage {
                    objectName: "packageInfoTab"
                    // The image box: a picked file or the stored picture, with a remove badge.
                    Item {
                        width: 92
                        height: 92
                        Rectangle {
                            id: imageBox
                            objectName: "imageBox"
                            y: 12
                            width: 80
                            height: 80
                            radius: 8
                            color: Theme.canvas
                            border.color: Theme.lightGrey
                            clip: true
                            readonly property string source: page.controller ? page.imageSource(page.controller.productImage) : ""
                            Icon {
                                visible: imageBox.source === ""
                                anchors.centerIn: parent
                                name: "image"
                                size: 40
                                color: Theme.accent
                            }
                            Image {
                                objectName: "packageImage"
                                visible: imageBox.source !== ""
                                anchors.fill: parent
                                source: imageBox.source
                                fillMode: Image.PreserveAspectCrop
                                asynchronous: true
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (imageBox.source === "") page.controller.openPickImagePanel()
                            }
                        }
                        Rectangle {
                            objectName: "removeImage"
                            visible: imageBox.source !== ""
                            x: imageBox.width - 12
                            y: 0
                            width: 24
                            height: 24
                            radius: 12
                            color: Theme.error
                            Icon { anchors.centerIn: parent; name: "minus"; color: "white"; size: 16 }
                            MouseArea { anchors.fill: parent; onClicked: page.controller.removeProductImage() }
                        }
                    }

                    Label { text: Tr.t("package_name") }
                    FormField {
                        id: nameField
                        objectName: "packageNameField"
                        hintText: Tr.t("hint_text_package_name")
                        capitalizeWords: true
                        readOnly: page.busy
                        validator: page.required
                        onChanged: (t) => { page.controller.name = t; if (page.checking) validate() }
                        onSubmitted: page.controller.openCategoryPanel()
                    }
                    Binding { target: nameField; property: "text"; value: page.controller ? page.controller.name : "" }

                    Label { text: Tr.t("product_category") }
                    PickerField {
                        id: categoryField
                        objectName: "packageCategoryField"
                        hintText: Tr.t("select") + " " + Tr.t("category")
                        validator: page.required
                        text: page.controller ? page.controller.category : ""
                        onTextChanged: if (page.checking) validate()
                        onTapped: if (!page.busy) page.controller.openCategoryPanel()
                    }

                    Label { text: Tr.t("price") }
                    Item {
                        width: parent.width
                        height: priceField.height
                        FormField {
                            id: priceField
                            objectName: "packagePriceField"
                            width: parent.width - 60
                            readonly property bool ranged: !!page.controller && page.controller.hasSellingPrices
                            hintText: KitRules.symbol + " 0"
                            textAlign: TextInput.AlignRight
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            readOnly: page.busy || ranged
                            validator: page.required
                            inputFormatter: (oldText, newText) => page.controller.editAmount(oldText, newText)
                            onChanged: (t) => { if (!ranged) page.controller.price = t; if (page.checking) validate() }
                            onTapped: Qt.callLater(() => { if (priceField.field) priceField.field.cursorPosition = priceField.text.length })
                        }
                        Binding {
                            target: priceField
                            property: "text"
                            value: !page.controller ? "" : page.controller.hasSellingPrices ? page.controller.rangePrice
                                                                                               : page.controller.price
                        }
                        Item {
                            objectName: "multiPriceButton"
                            anchors.right: parent.right
                            anchors.verticalCenter: priceField.verticalCenter
                            width: 48
                            height: 48
                            Image {
                                objectName: "multiPriceMark"
                                anchors.centerIn: parent
                                width: 24
                                height: 24
                                source: page.controller && page.controller.hasSellingPrices
                                        ? "qrc:/qt/qml/NeltoPos/Product/assets/images/multi_price.png"
                                        : "qrc:/qt/qml/NeltoPos/Product/assets/images/add_multiprice.png"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    page.controller.initialMultiPriceForm()
                                    Navigator.goDialog(Qt.resolvedUrl("PackageMultiPriceSheet.qml"), {})
                                }
                            }
                        }
                    }

                    Label { text: Tr.t("product_contents_in_the_package") }
                    Column {
                        objectName: "packageLinesHead"
                        visible: Device.isTablet
                        width: parent.width
                        Rectangle { width: parent.width; height: 1; color: Theme.divider }
                        // Over the lines' three fields (3 : 2 : 1), left of their close marks.
                        Row {
                            id: head
                            readonly property real share: (parent.width - 24 - 12 - 40 - 24) / 6
                            x: 12
                            width: parent.width - 24 - 52
                            height: 36
                            spacing: 12
                            CustomText { width: head.share * 3; anchors.verticalCenter: parent.verticalCenter; text: Tr.t("product").toUpperCase(); size: 13; color: Theme.muted }
                            CustomText { width: head.share * 2; anchors.verticalCenter: parent.verticalCenter; text: Tr.t("base_unit").toUpperCase(); size: 13; color: Theme.muted }
                            CustomText { width: head.share; anchors.verticalCenter: parent.verticalCenter; text: "QTY"; size: 13; color: Theme.muted; textAlign: Text.AlignRight }
                        }
                        Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    }
                    Column {
                        objectName: "packageLines"
                        width: parent.width
                        spacing: 8
                        Repeater {
                            id: lines
                            objectName: "packageLineRepeater"
                            // Built again only when a line comes or goes, so a typed quantity keeps its focus.
                            model: page.controller ? page.controller.listPackages.length : 0
                            delegate: PackageLine { controller: page.controller }
                        }
                    }
                    Rectangle {
                        objectName: "addProductButton"
                        width: parent.width
                        height: 44
                        radius: 6
                        color: Theme.pillBlue
                        CustomText {
                            anchors.centerIn: parent
                            text: Tr.t("add_product")
                            color: Theme.accent
                            size: 15
                            weight: Font.DemiBold
                        }
                        MouseArea { anchors.fill: parent; onClicked: page.controller.addProductInPackage() }
                    }
                }

                TabPage {
                    objectName: "productOtherTab"
                    Label { text: Tr.t("product_code") }
                    Item {
                        width: parent.width
                        height: codeField.height
                        FormField {
                            id: codeField
                            objectName: "packageCodeField"
                            width: parent.width - 60
                            capitalizeWords: true
                            readOnly: page.busy
                            onChanged: (t) => page.controller.code = t
                        }
                        Binding { target: codeField; property: "text"; value: page.controller ? page.controller.code : "" }
                        Item {
                            objectName: "scanButton"
                            anchors.right: parent.right
                            anchors.verticalCenter: codeField.verticalCenter
                            width: 48
                            height: 48
                            Image {
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                source: "qrc:/qt/qml/NeltoPos/Product/assets/images/ic_barcode.png"
                            }
                            MouseArea { anchors.fill: parent; onClicked: page.controller.scanBarcode() }
                        }
                    }
                    PickerField {
                        objectName: "packageTaxField"
                        hintText: Tr.t("select") + " " + Tr.t("tax")
                        text: page.controller ? page.controller.tax : ""
                        onTapped: page.controller.openProductTaxPanel()
                    }
                    SwitchRow {
                        objectName: "salableSwitch"
                        label: Tr.t("is_sell_product")
                        checked: !!page.controller && page.controller.isSalable
                        onToggled: (on) => page.controller.setIsSalable(on)
                    }
                    SwitchRow {
                        objectName: "activeSwitch"
                        label: Tr.t("is_active")
                        checked: !!page.controller && page.controller.isActive
                        onToggled: (on) => page.controller.setIsActive(on)
                    }
                }
            }

            BottomButton {
                objectName: "packageFormBottomBar"
                Layout.fillWidth: true
                hasCancelAction: true
                isLoading: page.busy
                onCancel: page.cancel()
                onSave: page.save()
            }
        }
    }
}
