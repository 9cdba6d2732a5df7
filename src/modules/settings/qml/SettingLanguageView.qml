import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The language page: a tap on a language applies it to every screen and saves it as the user's
// setting. Opened alone in portrait (phones, and any window taller than wide, where the settings
// menu opens it as its own page) it shows the app bar and cancel/save, its only way back;
// landscape tablets and desktops and the settings menu's pane (showAppbar false) show neither.
Item {
    id: page
    objectName: "settingLanguageView"
    property bool showAppbar: true
    readonly property var ctl: Controllers.get("SettingLanguageController")
    readonly property bool phoneFrame: (Device.isPhone || !Device.landscape) && showAppbar

    // Every opening applies the cached language again.
    Component.onCompleted: ctl.open()

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            visible: page.phoneFrame
            Layout.fillWidth: true
            title: Tr.t("language")
            onBackPressed: Navigator.close()
        }
        ListView {
            objectName: "languageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.ctl.locales
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                readonly property bool chosen: page.ctl.locale === modelData.locale
                objectName: "language_" + modelData.locale
                width: ListView.view.width
                height: 64
                MouseArea {
                    anchors.fill: parent
                    onClicked: page.ctl.choose(row.modelData.locale)
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 8
                    spacing: 16
                    Image {
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 24
                        source: "qrc:/qt/qml/NeltoPos/Ui/" + row.modelData.image
                        fillMode: Image.PreserveAspectFit
                    }
                    CustomText {
                        Layout.fillWidth: true
                        text: row.modelData.name
                        size: 16.8
                        weight: Font.DemiBold
                        color: Theme.darkText
                    }
                    RadioButton {
                        objectName: "radio_" + row.modelData.locale
                        checked: row.chosen
                        // The mark follows the controller, not the tap.
                        onClicked: { checked = Qt.binding(() => row.chosen); page.ctl.choose(row.modelData.locale) }
                        indicator: Rectangle {
                            x: parent.leftPadding
                            anchors.verticalCenter: parent.verticalCenter
                            width: 22
                            height: 22
                            radius: 11
                            border.width: 2
                            border.color: parent.checked ? Theme.primary : Theme.muted
                            Rectangle {
                                anchors.centerIn: parent
                                width: 12
                                height: 12
                                radius: 6
                                color: Theme.primary
                                visible: parent.parent.checked
                            }
                        }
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
        BottomButton {
            objectName: "languageButtons"
            visible: page.phoneFrame
            Layout.fillWidth: true
            saveText: Tr.t("save")
            cancelText: Tr.t("cancel")
            hasCancelAction: true
            // A language chosen here stays applied and saved whichever button leaves.
            onCancel: Navigator.close()
            onSave: { page.ctl.save(); Navigator.close() }
        }
    }
}
