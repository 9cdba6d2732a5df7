import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The custom range page of the best-selling and best-products reports: the picked days go straight
// into the report's period; Save chooses the range and closes the page.
Item {
    id: page
    property var period: null
    readonly property date created: new Date()
    property string pickingField: ""

    function addDays(d, n) { return new Date(d.getFullYear(), d.getMonth(), d.getDate() + n) }
    function hasDay(d) { return d !== undefined && d !== null && !isNaN(d.getTime()) }
    function pickFrom() {
        picker.from = new Date(2001, 0, 1)
        picker.to = addDays(created, 18250)
        picker.selectedDate = hasDay(period.customFromDay) ? period.customFromDay : new Date()
        pickingField = "from"
        picker.open()
    }
    function pickTo() {
        if (!hasDay(period.customFromDay)) {
            Snackbar.warning(Tr.t("pick_from_date_first"))
            return
        }
        picker.from = period.customFromDay
        picker.to = addDays(period.customFromDay, 365)
        picker.selectedDate = period.customFromDay
        pickingField = "to"
        picker.open()
    }
    function save() {
        if (period.customFromDate !== "" && period.customToDate !== "")
            period.saveCustomRange()
        else
            period.customFormAutovalidate = true
    }
    function cancel() {
        if (period.isLoading)
            return
        period.customFormAutovalidate = false
        Navigator.close()
    }

    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    Keys.onEscapePressed: Navigator.close()

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            title: Tr.t("custom_filter")
            canGoBack: true
            onBackPressed: Navigator.close()
        }
        CustomRangeForm {
            Layout.fillWidth: true
            Layout.fillHeight: true
            fromText: page.period ? page.period.customFromDate : ""
            toText: page.period ? page.period.customToDate : ""
            validating: page.period ? page.period.customFormAutovalidate : false
            onFromTapped: page.pickFrom()
            onToTapped: page.pickTo()
        }
        BottomButton {
            objectName: "customRangeButtons"
            Layout.fillWidth: true
            cancelText: Tr.t("cancel")
            saveText: Tr.t("save")
            hasCancelAction: true
            isLoading: page.period ? page.period.isCustomLoading : false
            onCancel: page.cancel()
            onSave: page.save()
        }
    }

    DatePickerPopup {
        id: picker
        objectName: "customRangePicker"
        onPicked: (d) => {
            if (page.pickingField === "from") {
                page.period.customFromDay = d
                page.period.setFromDate()
            } else {
                page.period.customToDay = d
                page.period.setToDate()
            }
        }
    }
}
