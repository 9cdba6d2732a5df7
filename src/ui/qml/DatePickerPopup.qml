import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// A month calendar to pick one day between `from` and `to`.
Popup {
    id: picker
    property date selectedDate: new Date()
    property date from: KitRules.firstPickableDate()
    property date to: KitRules.lastPickableDate()
    property int month: selectedDate.getMonth()
    property int year: selectedDate.getFullYear()
    signal picked(date date)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 16
    width: 340
    background: Rectangle { radius: 8; color: "white" }
    onAboutToShow: { month = selectedDate.getMonth(); year = selectedDate.getFullYear() }

    function shift(delta) {
        let m = month + delta, y = year
        while (m < 0) { m += 12; --y }
        while (m > 11) { m -= 12; ++y }
        const first = new Date(y, m, 1), last = new Date(y, m + 1, 0)
        if (last < from || first > to)
            return
        month = m; year = y
    }

    contentItem: ColumnLayout {
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            Icon { name: "arrow_left"; color: "#2479AE"; MouseArea { anchors.fill: parent; onClicked: picker.shift(-1) } }
            CustomText {
                Layout.fillWidth: true
                textAlign: Text.AlignHCenter
                text: Qt.locale(Tr.t("lang") === "id" ? "id_ID" : "en_US").standaloneMonthName(picker.month) + " " + picker.year
                color: "#2479AE"; weight: Font.Bold; size: 16
            }
            Icon { name: "arrow_right"; color: "#2479AE"; MouseArea { anchors.fill: parent; onClicked: picker.shift(1) } }
        }
        DayOfWeekRow { Layout.fillWidth: true; locale: grid.locale; font.family: Theme.fontFamily }
        MonthGrid {
            id: grid
            Layout.fillWidth: true
            month: picker.month
            year: picker.year
            locale: Qt.locale(Tr.t("lang") === "id" ? "id_ID" : "en_US")
            delegate: Rectangle {
                required property var model
                readonly property bool allowed: model.date >= picker.from && model.date <= picker.to && model.month === grid.month
                readonly property bool chosen: model.date.toDateString() === picker.selectedDate.toDateString()
                implicitWidth: 40; implicitHeight: 36; radius: 18
                color: chosen ? "#2479AE" : "transparent"
                CustomText {
                    anchors.centerIn: parent
                    text: parent.model.day
                    size: 14
                    color: parent.chosen ? "white" : (parent.allowed ? Theme.darkText : Theme.lightGrey)
                }
            }
            onClicked: (d) => { if (d >= picker.from && d <= picker.to) { picker.close(); picker.picked(d) } }
        }
        TextButton { Layout.alignment: Qt.AlignRight; text: Tr.t("cancel"); color: "#2479AE"; onClicked: picker.close() }
    }
}
