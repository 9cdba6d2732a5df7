import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// The order filter page: a period and a status, each picked in a ModalFilter sheet; reset,
// cancel and apply.
Item {
    id: root
    objectName: "salesOrderFilter"
    readonly property var ctl: Controllers.get("SalesOrderController")
    property string sheetField: ""

    Rectangle { anchors.fill: parent; color: "white" }
    Connections {
        target: root.ctl
        function onSheetRequested(field, title, options) {
            root.sheetField = field
            choices.title = title
            choices.data_ = options
            choices.open()
        }
    }
    ModalFilter { id: choices; onTapped: (text) => root.ctl.chooseModalValue(root.sheetField, text) }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule { Layout.fillWidth: true; title: Tr.t("filter_transaction"); onBackPressed: Navigator.close() }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8
            CustomText { text: Tr.t("date"); weight: Font.Bold }
            InputFieldCustom {
                objectName: "periodField"
                Layout.fillWidth: true
                readOnly: true
                text: root.ctl.periodController
                hintText: Tr.t("select_date")
                onTapped: root.ctl.modalDate()
            }
            CustomText { text: "Status"; weight: Font.Bold }
            InputFieldCustom {
                objectName: "statusField"
                Layout.fillWidth: true
                readOnly: true
                text: root.ctl.statusController
                hintText: Tr.t("select_status")
                onTapped: root.ctl.modalStatus()
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 8
            ButtonCustom {
                objectName: "reset"
                Layout.fillWidth: true
                text: "Reset"
                outlined: true
                // The reset closes the page itself.
                onClicked: root.ctl.startResetFilter()
            }
            ButtonCustom { objectName: "cancel"; Layout.fillWidth: true; text: "Cancel"; outlined: true; onClicked: Navigator.close() }
            ButtonCustom {
                objectName: "apply"
                Layout.fillWidth: true
                text: "Apply"
                backgroundColor: "#2D98DA"
                onClicked: { root.ctl.startInitialData(""); Navigator.close() }
            }
        }
    }
}
