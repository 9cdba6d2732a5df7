import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The CSV import screen: the file choice, the preview of the chosen rows (header in bold) and
// the cancel and import buttons. A view: the page binds the rows and the importing flag.
Item {
    id: root
    // The file's rows as read, header first; each row a list of texts.
    property var rows: []
    property bool importing: false

    signal pickFile()
    signal importClicked()
    signal cancel()

    implicitWidth: 1280
    implicitHeight: 800

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppBarModule {
            Layout.fillWidth: true
            z: 1
            title: Tr.t("import") + " " + Tr.t("product")
            centerTitle: true
            onBackPressed: root.cancel()
        }

        Column {
            id: chooser
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 50
            Layout.preferredWidth: Math.min(500, root.width - 40)
            spacing: 12

            // The file picture: a sheet with its folded corner and the format's name.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 90
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "#E9F5EE"
                    border.color: Theme.success
                    border.width: 2
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
                    height: 30
                    radius: 4
                    color: Theme.success
                    CustomText {
                        anchors.centerIn: parent
                        text: "CSV"
                        size: 16
                        weight: Font.Bold
                        color: "white"
                    }
                }
            }
            ButtonCustom {
                objectName: "pickFileButton"
                anchors.horizontalCenter: parent.horizontalCenter
                outlined: true
                hasBackgroundColor: false
                textColor: Theme.primary
                borderColor: Theme.primary
                text: Tr.t("import_file_csv")
                onClicked: root.pickFile()
            }
            CustomText {
                width: parent.width
                textAlign: Text.AlignHCenter
                wrapMode: Text.WordWrap
                size: 16
                color: "#778CA3"
                text: Tr.t("sample_download_capt")
            }
            CustomText {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 17.5
                color: "#F7B731"
                text: Tr.t("sample_download")
            }
        }

        // The preview: every cell framed, each column as wide as its widest cell.
        Flickable {
            id: preview
            objectName: "importPreview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 20
            clip: true
            contentWidth: table.width
            contentHeight: table.height
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

            readonly property int columnCount: {
                let n = 0
                for (const row of root.rows)
                    n = Math.max(n, row.length)
                return n
            }

            Row {
                id: table
                Repeater {
                    model: preview.columnCount
                    Column {
                        id: column
                        required property int index
                        readonly property real widest: {
                            let w = 0
                            for (let i = 0; i < cells.count; ++i) {
                                const cell = cells.itemAt(i)
                                if (cell)
                                    w = Math.max(w, cell.needed)
                            }
                            return w
                        }
                        Repeater {
                            id: cells
                            model: root.rows.length
                            Rectangle {
                                required property int index
                                objectName: "cell" + index + "_" + column.index
                                readonly property real needed: label.implicitWidth + 16
                                width: column.widest
                                height: label.implicitHeight + 16
                                border.color: Theme.divider
                                border.width: 1
                                color: "white"
                                CustomText {
                                    id: label
                                    objectName: "text"
                                    x: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    size: 14
                                    wrapMode: Text.NoWrap
                                    color: Theme.darkText
                                    weight: parent.index === 0 ? Font.Bold : Font.Normal
                                    text: {
                                        const row = root.rows[parent.index] || []
                                        const v = row[column.index]
                                        return v === undefined ? "" : String(v)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // The bottom bar: cancel and import at its right end.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 75
            color: Theme.card
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 1
                color: Theme.divider
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                ButtonCustom {
                    objectName: "cancelButton"
                    width: 116
                    outlined: true
                    hasBackgroundColor: false
                    textColor: Theme.primary
                    borderColor: Theme.primary
                    leftPadding: 0
                    rightPadding: 0
                    enabled: !root.importing
                    text: Tr.t("cancel")
                    onClicked: root.cancel()
                }
                ButtonCustom {
                    objectName: "importButton"
                    width: 116
                    leftPadding: 0
                    rightPadding: 0
                    enabled: !root.importing
                    isLoading: root.importing
                    text: Tr.t("import")
                    onClicked: root.importClicked()
                }
            }
        }
    }
}
