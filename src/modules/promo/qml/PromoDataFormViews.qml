import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Promo

// The promotion form: name and description, outlets, the kind's block, quota, validity dates and
// hours, weekdays, the active switch and Cancel / Save. Every value is the form controller's;
// every input goes to one of its operations. The sections mark the steps of the page's tour.
Rectangle {
    id: views
    objectName: "promoDataFormViews"
    color: "white"

    property string kind: ""
    property string title: ""
    property date openedAt: new Date()
    property var tour: null
    readonly property var form: PromoScreens.formController()
    // The stored tour flags and the name step's order, as the promotion screens' controller holds them.
    readonly property var promoData: PromoScreens.controller()
    readonly property var tourState: ({ formTourClosed: promoData.isPromoDataFormTourClosed === true,
                                        termTourClosed: promoData.isPromoTermAndCondTourClosed === true,
                                        formTourOrder: promoData.promoFormTourOrder })
    readonly property alias scroller: scroll
    readonly property alias startDatePicker: startDatePicker
    readonly property alias endDatePicker: endDatePicker
    readonly property alias startTimePicker: startTimePicker
    readonly property alias endTimePicker: endTimePicker
    readonly property string allText: Tr.t("all")

    Component.onCompleted: form.initForm()

    // --- the kind's block
    function handlePromoFields(kind) {
        switch (kind) {
        case "special": return specialBlock
        case "by_amount": return amountBlock
        case "by_quantity": return quantityBlock
        case "by_product": return productBlock
        }
        return null
    }

    // --- the tour's steps
    readonly property var formTourKeys: ["isPromoDataFormTourClosed", "isPromoDiscountListTourClosed"]
    function closeTour() {
        tour.finish()
        PromoFormScreens.storeFlags(formTourKeys)
    }
    function stepFor(order, target) {
        const next = "Selanjutnya", close = "Tutup"
        switch (order) {
        case 3:
            return { order: 3, target: target, title: "Potongan Promo",
                     description: "Pilih tipe potongan baik Persentase ataupun Nominal dan Atur berapa jumlah potongan harga pada promo",
                     primaryText: next, secondaryText: close,
                     onPrimary: () => tour.scrollThenNext(400), onSecondary: () => tour.finish() }
        case 2:
            return { order: 2, target: target, title: "Lokasi Outlet",
                     description: "Anda bisa memilih Promo ini berlaku di Outlet mana saja",
                     primaryText: next, secondaryText: close, onPrimary: () => tour.next(), onSecondary: closeTour }
        case 4:
            return { order: 4, target: target, title: Tr.t("promo_quota"),
                     description: "Atur batas penggunaan promo per hari",
                     primaryText: next, secondaryText: close, onPrimary: () => tour.scrollThenNext(150), onSecondary: closeTour }
        case 5:
            return { order: 5, target: target, title: Tr.t("promo_time_period"),
                     description: "Disini Anda bisa mengatur masa aktif promo",
                     primaryText: next, secondaryText: close,
                     onPrimary: () => { if (kind === "special") tour.next(); else tour.scrollThenNext(300) },
                     onSecondary: closeTour }
        case 6:
            return { order: 6, target: target, title: Tr.t("promo_day_period"),
                     description: "Pilih hari dimana promo akan aktif",
                     primaryText: "Tutup & Mulai buat Promo", onPrimary: closeTour }
        }
        // The name step, at the order the promotion screens give it.
        return { order: order, target: target, title: "Nama Promo", description: "Masukkan nama Promo disini",
                 primaryText: next, secondaryText: close, onPrimary: () => tour.next(), onSecondary: closeTour }
    }
    function registerStep(order, target) {
        if (tour)
            tour.register(stepFor(order, target))
    }
    function registerNameStep(target) {
        registerStep(tourState.formTourOrder, target)
        if (tour && !tourState.formTourClosed)
            tourStart.start()
    }
    Timer { id: tourStart; interval: 1; onTriggered: views.tour.start() }

    // --- the pickers
    function isoDate(d) {
        const two = n => (n < 10 ? "0" : "") + n
        return d.getFullYear() + "-" + two(d.getMonth() + 1) + "-" + two(d.getDate())
    }
    function localDate(iso) {
        const parts = String(iso).split("-").map(Number)
        return parts.length === 3 && !parts.some(isNaN) ? new Date(parts[0], parts[1] - 1, parts[2]) : null
    }
    function dayOf(d) { return new Date(d.getFullYear(), d.getMonth(), d.getDate()) }
    function openStartDate() {
        const chosen = localDate(form.startDate)
        startDatePicker.from = new Date(2001, 0, 1)
        startDatePicker.to = new Date(openedAt.getFullYear(), openedAt.getMonth(), openedAt.getDate() + 18250)
        startDatePicker.selectedDate = chosen ? chosen : dayOf(new Date())
        startDatePicker.open()
    }
    // Its bounds come from the start date: with none chosen yet there is nothing to offer.
    function openEndDate() {
        const start = localDate(form.startDate)
        if (!start)
            return
        endDatePicker.from = start
        endDatePicker.to = new Date(start.getFullYear(), start.getMonth(), start.getDate() + 365)
        endDatePicker.selectedDate = start
        endDatePicker.open()
    }
    function openTime(picker, chosen) {
        const parts = String(chosen).split(":").map(Number)
        const now = new Date()
        const known = parts.length >= 2 && String(chosen) !== "" && !parts.some(isNaN)
        picker.hour = known ? parts[0] : now.getHours()
        picker.minute = known ? parts[1] : now.getMinutes()
        picker.open()
    }
    function hhmm(h, m) { return (h < 10 ? "0" : "") + h + ":" + (m < 10 ? "0" : "") + m }

    function unfocus() { views.forceActiveFocus() }
    function handleSave() {
        if (form.isSaving)
            return
        unfocus()
        PromoFormScreens.save(kind)
    }

    DatePickerPopup {
        id: startDatePicker
        objectName: "startDatePicker"
        onPicked: (d) => views.form.onSelect("startDate", views.isoDate(d))
    }
    DatePickerPopup {
        id: endDatePicker
        objectName: "endDatePicker"
        onPicked: (d) => views.form.onSelect("endDate", views.isoDate(d))
    }
    PromoTimePicker {
        id: startTimePicker
        objectName: "startTimePicker"
        title: Tr.t("promo_time_start")
        onPicked: (h, m) => views.form.onSelect("startTime", views.hhmm(h, m))
    }
    PromoTimePicker {
        id: endTimePicker
        objectName: "endTimePicker"
        title: Tr.t("promo_time_end")
        onPicked: (h, m) => views.form.onSelect("endTime", views.hhmm(h, m))
    }

    Component { id: specialBlock; PromoDiscountFormField { formView: views } }
    Component {
        id: amountBlock
        Column {
            spacing: 24
            PromoDiscountFormField { width: parent.width; formView: views }
            DiscountByAmountField { width: parent.width }
        }
    }
    Component {
        id: quantityBlock
        Column {
            spacing: 24
            PromoDiscountFormField { width: parent.width; formView: views }
            DiscountByQtyField {
                width: parent.width
                tour: views.tour
                formTourClosed: views.tourState.formTourClosed
                termTourClosed: views.tourState.termTourClosed
            }
        }
    }
    Component {
        id: productBlock
        Column {
            spacing: 24
            DiscountByBundleField { width: parent.width }
            DiscountByProductField { width: parent.width }
        }
    }

    AppBarModule {
        id: bar
        objectName: "promoFormAppBar"
        z: 1
        width: parent.width
        title: (views.form.promoId !== "" ? "Edit" : "Tambah") + " " + views.title
        onBackPressed: Navigator.close()
    }

    Spinner {
        objectName: "promoFormLoading"
        anchors.centerIn: parent
        visible: views.form.isLoadingDetail
        width: 36; height: 36; lineWidth: 3
        color: Theme.primary
    }

    UnfocusWidget {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !views.form.isLoadingDetail
        ContainerWidgetScroll {
            id: scroll
            objectName: "promoFormScroll"
            anchors.fill: parent
            Loader {
                id: sections
                width: parent.width
                active: !views.form.isLoadingDetail
                sourceComponent: sectionsComponent
            }
        }
    }

    Component {
        id: sectionsComponent
        Column {
            id: column
            spacing: 16

            // 1. Name (tour step 0) and description.
            Column {
                id: nameBlock
                objectName: "nameSection"
                width: parent.width
                spacing: 6
                Component.onCompleted: views.registerNameStep(nameBlock)
                CustomText { text: Tr.t("promo_name"); weight: Font.Bold; size: 14; color: Theme.darkText }
                PromoInput {
                    objectName: "nameField"
                    width: parent.width
                    form: views.form
                    errorKey: "name"
                    value: views.form.nameController
                    hintText: "Cth. Promo Mahasiswa"
                    capitalizeWords: true
                    onChanged: (t) => views.form.nameController = t
                }
            }
            Column {
                width: parent.width
                spacing: 6
                CustomText { text: Tr.t("promo_description"); weight: Font.Bold; size: 14; color: Theme.darkText }
                PromoInput {
                    objectName: "descriptionField"
                    width: parent.width
                    form: views.form
                    errorKey: "description"
                    value: views.form.descriptionController
                    capitalizeWords: true
                    onChanged: (t) => views.form.descriptionController = t
                }
            }

            // 3. Outlets (tour step 2).
            CustomExpansionTile {
                id: outletSection
                objectName: "outletSection"
                width: parent.width
                title: Tr.t("outlet_location")
                initiallyExpanded: true
                tilePadding: 0
                childrenPadding: 0
                Component.onCompleted: views.registerStep(2, outletSection)
                PromoChips {
                    width: parent.width
                    chipPrefix: "outletChip"
                    errorText: views.form.outletError
                    chips: {
                        const chosen = views.form.selectedOutlets
                        const all = [{ key: "all", label: views.allText, chosen: chosen.indexOf("all") >= 0 }]
                        const results = (views.form.outlets && views.form.outlets.results) || []
                        return all.concat(results.map(o => ({ key: String(o.id), label: o.name || "", chosen: chosen.indexOf(String(o.id)) >= 0 })))
                    }
                    onTapped: (key, label) => {
                        if (key === "all")
                            views.form.onSelectAll("outlet")
                        else
                            views.form.onSelect("outlet", key)
                    }
                }
            }

            // 4. The kind's block.
            Loader {
                id: kindBlock
                objectName: "kindBlock"
                width: parent.width
                sourceComponent: views.handlePromoFields(views.kind)
                onLoaded: item.width = Qt.binding(() => kindBlock.width)
            }

            // 5. Quota (tour step 4).
            Column {
                id: quotaSection
                objectName: "quotaSection"
                width: parent.width
                spacing: 6
                Component.onCompleted: views.registerStep(4, quotaSection)
                CustomText { text: Tr.t("promo_quota"); weight: Font.Bold; size: 16; color: Theme.darkText }
                RowLayout {
                    width: parent.width
                    spacing: 8
                    PromoInput {
                        objectName: "quotaAllocationField"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        form: views.form
                        errorKey: "quotaAllocation"
                        value: views.form.quotaAllocationController
                        hintText: "0"
                        textAlign: TextInput.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        inputFormatter: (oldText, newText) => PromoFormScreens.formatAmount(oldText, newText)
                        onChanged: (t) => views.form.quotaAllocationController = t
                    }
                    CustomText { Layout.topMargin: 16; Layout.alignment: Qt.AlignTop; text: Tr.t("times") + "per "; size: 14; color: Theme.darkText; wrapMode: Text.NoWrap }
                    PromoInput {
                        objectName: "quotaDayCycleField"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        form: views.form
                        errorKey: "quotaDayCycle"
                        value: views.form.quotaDayCycleController
                        hintText: "0"
                        textAlign: TextInput.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        inputFormatter: (oldText, newText) => PromoFormScreens.formatAmount(oldText, newText)
                        onChanged: (t) => views.form.quotaDayCycleController = t
                    }
                    CustomText { Layout.topMargin: 16; Layout.alignment: Qt.AlignTop; text: Tr.t("days"); size: 14; color: Theme.darkText; wrapMode: Text.NoWrap }
                }
            }

            // 6. Validity period (tour step 5).
            Column {
                id: periodSection
                objectName: "periodSection"
                width: parent.width
                spacing: 6
                Component.onCompleted: views.registerStep(5, periodSection)
                CustomText { text: Tr.t("promo_time_period"); weight: Font.Bold; size: 16; color: Theme.darkText }
                GridLayout {
                    width: parent.width
                    columns: 2
                    columnSpacing: 12
                    rowSpacing: 6
                    CustomText { Layout.fillWidth: true; Layout.preferredWidth: 1; text: Tr.t("promo_date_start"); size: 14; color: Theme.secondaryText }
                    CustomText { Layout.fillWidth: true; Layout.preferredWidth: 1; text: Tr.t("promo_date_end"); size: 14; color: Theme.secondaryText }
                    PromoInput {
                        objectName: "startDateField"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        form: views.form
                        errorKey: "startDate"
                        value: views.form.startDateController
                        readOnly: true
                        suffixIcon: Component { Icon { name: "calendar"; color: Theme.darkText } }
                        onTapped: views.openStartDate()
                    }
                    PromoInput {
                        objectName: "endDateField"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        form: views.form
                        errorKey: "endDate"
                        value: views.form.endDateController
                        readOnly: true
                        suffixIcon: Component { Icon { name: "calendar"; color: Theme.darkText } }
                        onTapped: views.openEndDate()
                    }
                    CustomText { Layout.fillWidth: true; Layout.preferredWidth: 1; text: Tr.t("promo_time_start"); size: 14; color: Theme.secondaryText }
                    CustomText { Layout.fillWidth: true; Layout.preferredWidth: 1; text: Tr.t("promo_time_end"); size: 14; color: Theme.secondaryText }
                    PromoInput {
                        objectName: "startTimeField"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        form: views.form
                        errorKey: "startTime"
                        value: views.form.startTimeController
                        readOnly: true
                        textAlign: TextInput.AlignHCenter
                        hintText: "00 : 00"
                        onTapped: views.openTime(startTimePicker, views.form.startTime)
                    }
                    PromoInput {
                        objectName: "endTimeField"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        form: views.form
                        errorKey: "endTime"
                        value: views.form.endTimeController
                        readOnly: true
                        textAlign: TextInput.AlignHCenter
                        hintText: "00 : 00"
                        onTapped: views.openTime(endTimePicker, views.form.endTime)
                    }
                }
            }

            // 7. Weekdays (tour step 6).
            CustomExpansionTile {
                id: daySection
                objectName: "daySection"
                width: parent.width
                title: Tr.t("promo_day_period")
                initiallyExpanded: true
                tilePadding: 0
                childrenPadding: 0
                Component.onCompleted: views.registerStep(6, daySection)
                PromoChips {
                    width: parent.width
                    chipPrefix: "dayChip"
                    errorText: views.form.dayError
                    chips: views.form.dayOptions.map(label => ({ key: label, label: label,
                                                                 chosen: views.form.selectedDays.indexOf(label) >= 0 }))
                    onTapped: (key, label) => {
                        if (label === views.allText)
                            views.form.onSelectAll("day")
                        else
                            views.form.onSelect("day", label)
                    }
                }
            }

            // 8. Active switch.
            RowLayout {
                width: parent.width
                Switch {
                    objectName: "activeSwitch"
                    checked: views.form.isActive
                    onToggled: views.form.onChange("isActive", checked)
                }
                CustomText { Layout.fillWidth: true; text: Tr.t("is_active"); size: 14; color: Theme.darkText }
            }

            // 9. Cancel and Save.
            RowLayout {
                width: parent.width
                spacing: 12
                ButtonCustom {
                    objectName: "promoFormCancel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    leftPadding: 0
                    rightPadding: 0
                    outlined: true
                    textColor: Theme.primary
                    text: Tr.t("cancel")
                    onClicked: Navigator.close()
                }
                ButtonCustom {
                    objectName: "promoFormSave"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    leftPadding: 0
                    rightPadding: 0
                    text: Tr.t("save")
                    isLoading: views.form.isSaving
                    onClicked: views.handleSave()
                }
            }
        }
    }
}
