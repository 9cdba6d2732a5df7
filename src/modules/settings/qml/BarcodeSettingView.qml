import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The scale-barcode page: which digits carry the item code and what the following digits carry,
// for EAN 13 and Code 128. Every choice shows and sets the one mode of the controller.
Item {
    id: page
    objectName: "barcodeSettingView"
    readonly property var ctl: Controllers.get("BarcodeSettingController")
    // Section headers and rows; a row with a choice shows the mode.
    readonly property var sections: [
        { title: "EAN 13", rows: [
            { text: "Digit ke 1-7 untuk Kode Barang", choice: false },
            { text: "Digit ke 8-13 untuk", choice: true } ] },
        { title: "Code 128", rows: [
            { text: "Digit ke 1-7 untuk Kode Barang", choice: false },
            { text: "Digit ke 8-13 untuk", choice: true },
            { text: "Digit ke 14-20 untuk", choice: true } ] }
    ]
    readonly property var modeItems: ctl.barcodeModeItems.map(m => ({ value: m, label: m }))

    Component.onCompleted: ctl.load()

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            Layout.fillWidth: true
            title: Tr.t("setting_barcode")
            onBackPressed: Navigator.close()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Spinner {
                objectName: "loading"
                anchors.centerIn: parent
                visible: page.ctl.isLoading
                color: Theme.primary
            }
            Flickable {
                objectName: "barcodeList"
                anchors.fill: parent
                visible: !page.ctl.isLoading && page.ctl.isReachable
                contentHeight: Math.max(height, list.implicitHeight + 32)
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: ScrollBar {}
                // A tap beside the controls takes the focus away.
                MouseArea {
                    width: parent.width
                    height: parent.height
                    onClicked: page.forceActiveFocus()
                }
                Column {
                    id: list
                    width: parent.width
                    Repeater {
                        model: page.sections
                        delegate: Column {
                            id: section
                            required property var modelData
                            required property int index
                            width: list.width
                            Rectangle {
                                width: parent.width
                                height: 48
                                color: Theme.canvas
                                CustomText {
                                    objectName: "barcodeSection" + section.index
                                    x: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: section.modelData.title
                                    weight: Font.Bold
                                    color: Theme.darkText
                                }
                            }
                            Repeater {
                                model: section.modelData.rows
                                delegate: Item {
                                    id: row
                                    required property var modelData
                                    required property int index
                                    width: section.width
                                    height: 68
                                    RowLayout {
                                        anchors.fill: parent
                                        anchors.leftMargin: 16
                                        anchors.rightMargin: 16
                                        spacing: 16
                                        CustomText {
                                            Layout.fillWidth: true
                                            text: row.modelData.text
                                            color: Theme.darkText
                                        }
                                        CustomDropdownButton {
                                            objectName: "barcodeMode_" + section.index + "_" + row.index
                                            visible: row.modelData.choice
                                            Layout.preferredWidth: Math.min(220, page.width * 0.45)
                                            items: page.modeItems
                                            value: page.ctl.barcodeMode
                                            onActivated: (value) => page.ctl.onChangedDropDownItem(value)
                                        }
                                    }
                                    Rectangle {
                                        anchors.bottom: parent.bottom
                                        x: 16
                                        width: parent.width - 32
                                        height: 1
                                        color: Theme.divider
                                    }
                                }
                            }
                        }
                    }
                }
            }
            TryAgainState {
                objectName: "offline"
                anchors.centerIn: parent
                width: parent.width
                visible: !page.ctl.isLoading && !page.ctl.isReachable
                onTryAgain: page.ctl.tryAgain()
            }
        }
    }
}
