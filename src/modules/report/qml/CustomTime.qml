import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The custom range page of the dashboard, the sales report and the shift history: two days, from
// and to. It closes with {"fromDate", "toDate"}: the saved range, or the range it was opened with
// (two empty texts after Reset or when opened empty).
Item {
    id: page
    objectName: "customTime"
    readonly property var argument: Navigator.currentArgument
    readonly property date created: new Date()
    property date fromDay: new Date(NaN)
    property date toDay: new Date(NaN)
    property string fromText: ""
    property string toText: ""
    property string returnFrom: ""
    property string returnTo: ""
    property bool openedWithRange: false
    property bool validating: false
    property string pickingField: ""

    readonly property bool hasFrom: !isNaN(fromDay.getTime())
    readonly property bool hasTo: !isNaN(toDay.getTime())

    function dash(d) { return Qt.formatDate(d, "yyyy-MM-dd") }
    function parsed(text) {
        const parts = String(text).split("-")
        return parts.length === 3 ? new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2])) : new Date(NaN)
    }
    function addDays(d, n) { return new Date(d.getFullYear(), d.getMonth(), d.getDate() + n) }

    function closePage() {
        validating = false
        Navigator.close({ "fromDate": returnFrom, "toDate": returnTo })
    }
    function pickFrom() {
        picker.from = new Date(2001, 0, 1)
        picker.to = addDays(created, 18250)
        picker.selectedDate = hasFrom ? fromDay : new Date()
        pickingField = "from"
        picker.open()
    }
    function pickTo() {
        if (!hasFrom) {
            Snackbar.info(Tr.t("pick_from_date_first"), 4000)
            return
        }
        picker.from = fromDay
        picker.to = addDays(fromDay, 365)
        picker.selectedDate = hasTo ? toDay : new Date()
        pickingField = "to"
        picker.open()
    }
    function save() {
        if (fromText !== "" && toText !== "") {
            returnFrom = fromText
            returnTo = toText
            closePage()
        } else {
            validating = true
        }
    }
    function reset() {
        fromText = ""; toText = ""; returnFrom = ""; returnTo = ""
        fromDay = new Date(NaN); toDay = new Date(NaN)
        openedWithRange = false
    }

    Component.onCompleted: {
        const a = page.argument
        if (a && typeof a === "object" && (a.fromDate || a.toDate)) {
            fromText = a.fromDate || ""; toText = a.toDate || ""
            returnFrom = fromText; returnTo = toText
            fromDay = parsed(fromText); toDay = parsed(toText)
            openedWithRange = true
        }
        forceActiveFocus()
    }
    focus: true
    Keys.onBackPressed: (event) => { event.accepted = true; page.closePage() }
    Keys.onEscapePressed: page.closePage()

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            title: Tr.t("custom_filter")
            canGoBack: true
            onBackPressed: page.closePage()
        }
        CustomRangeForm {
            Layout.fillWidth: true
            Layout.fillHeight: true
            fromText: page.fromText
            toText: page.toText
            validating: page.validating
            onFromTapped: page.pickFrom()
            onToTapped: page.pickTo()
        }
        BottomButton {
            objectName: "customTimeButtons"
            Layout.fillWidth: true
            cancelText: page.openedWithRange ? "Reset" : Tr.t("cancel")
            saveText: Tr.t("save")
            hasCancelAction: true
            onCancel: page.openedWithRange ? page.reset() : page.closePage()
            onSave: page.save()
        }
    }

    DatePickerPopup {
        id: picker
        objectName: "customTimePicker"
        onPicked: (d) => {
            if (page.pickingField === "from") {
                page.fromDay = d
                page.fromText = page.dash(d)
            } else {
                page.toDay = d
                page.toText = page.dash(d)
            }
        }
    }
}
