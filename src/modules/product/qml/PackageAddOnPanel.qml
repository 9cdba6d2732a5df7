import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The add-on panel of one package line: the component's add-on groups with their options in two
// columns, a group tick that chooses or unchooses all, and a search by group name. Choices stay
// pending until "Simpan"; every other way out drops them (the controller restores the line's).
DraggableSheet {
    id: sheet
    objectName: "packageAddOnPanel"
    property int line: -1
    readonly property var form: Controllers.get("PackageFormController")
    readonly property var entry: form && line >= 0 && line < form.listPackages.length ? form.listPackages[line] : ({})
    readonly property var choice: entry.product || ({})
    readonly property string componentName: choice.variant && choice.variant !== "" ? (choice.variant.name || "")
                                                                                     : ((choice.product || {}).name || "")
    readonly property var groups: form ? form.filteredAddOns : []
    // Read so that the ticks and tiles follow every change of the pending choice.
    readonly property var pending: form && line >= 0 ? form.pendingAddOns[line] || [] : []

    initialSize: 0.9
    maxSize: 0.9
    hideTitle: true
    closeOnTap: false
    flickable: list

    Component.onCompleted: Qt.callLater(() => sheet.form.startGetAddOns(sheet.line))

    function chosen(optionId) {
        for (const o of sheet.pending)
            if (o.id === optionId)
                return true
        return false
    }
    function groupTicked(index) {
        const g = sheet.groups[index]
        const id = (g.catalog || {}).id
        let n = 0
        for (const o of sheet.pending)
            if ((o.catalog || {}).id === id)
                ++n
        return n === (g.options || []).length
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 16
        spacing: 10

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            CustomText {
                objectName: "panelComponentName"
                anchors.centerIn: parent
                width: parent.width - 80
                textAlign: Text.AlignHCenter
                text: sheet.componentName
                color: Theme.darkText
                size: 20
                weight: Font.Bold
                maxLines: 1
                elide: Text.ElideRight
            }
            Item {
                objectName: "panelClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                Icon { anchors.centerIn: parent; name: "close"; size: 24 }
                MouseArea { anchors.fill: parent; onClicked: sheet.close() }
            }
        }
        CustomText {
            text: "Pilih Tambahan"
            color: Theme.darkText
            size: 16
            weight: Font.DemiBold
        }
        InputFieldCustom {
            id: search
            objectName: "addOnSearchField"
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            isDense: true
            hintText: "Search"
            onChanged: (t) => sheet.form.handleSearchPanel(t)
            suffixIcon: Component {
                Item {
                    width: 28
                    height: 28
                    Icon {
                        anchors.centerIn: parent
                        name: search.text !== "" ? "close" : "search"
                        size: 20
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (search.text !== "") { search.text = ""; sheet.form.handleSearchPanel("") }
                    }
                }
            }
        }
        Binding { target: search; property: "text"; value: sheet.form ? sheet.form.searchText : "" }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "addOnLoading"
                visible: !!sheet.form && sheet.form.isLoadingAddOn
                anchors.centerIn: parent
            }
            Column {
                objectName: "addOnEmpty"
                visible: !!sheet.form && !sheet.form.isLoadingAddOn && sheet.groups.length === 0
                anchors.centerIn: parent
                width: parent.width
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
                    objectName: "addOnTryAgain"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Tr.t("try_again")
                    color: Theme.accent
                    size: 15
                    weight: Font.DemiBold
                    MouseArea { anchors.fill: parent; onClicked: sheet.form.retryAddOns(sheet.line) }
                }
            }
            ListView {
                id: list
                objectName: "addOnGroups"
                visible: !!sheet.form && !sheet.form.isLoadingAddOn && sheet.groups.length > 0
                anchors.fill: parent
                clip: true
                spacing: 16
                model: sheet.groups.length
                delegate: Column {
                    id: group
                    required property int index
                    readonly property var groupData: sheet.groups[index] || ({})
                    readonly property bool ticked: sheet.pending && sheet.groupTicked(index)
                    objectName: "addOnGroup " + ((groupData.catalog || {}).name || "")
                    width: list.width
                    spacing: 8
                    Row {
                        spacing: 10
                        Rectangle {
                            objectName: "groupTick"
                            width: 22
                            height: 22
                            radius: 4
                            border.color: group.ticked ? Theme.accent : Theme.muted
                            border.width: 2
                            color: group.ticked ? Theme.accent : "white"
                            Icon { visible: group.ticked; anchors.centerIn: parent; name: "check"; color: "white"; size: 16 }
                            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: sheet.form.toggleGroup(group.index, sheet.line) }
                        }
                        CustomText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: (group.groupData.catalog || {}).name || ""
                            color: Theme.darkText
                            size: 16
                            weight: Font.DemiBold
                        }
                    }
                    Grid {
                        columns: 2
                        spacing: 8
                        width: parent.width
                        Repeater {
                            model: group.groupData.options || []
                            delegate: Rectangle {
                                required property var modelData
                                readonly property bool isChosen: sheet.pending && sheet.chosen(modelData.id)
                                objectName: "addOnOption " + (modelData.name || "")
                                width: (group.width - 8) / 2
                                height: 44
                                radius: 6
                                color: isChosen ? Theme.pillBlue : "white"
                                border.color: isChosen ? Theme.accent : Theme.lightGrey
                                CustomText {
                                    anchors.centerIn: parent
                                    width: parent.width - 16
                                    textAlign: Text.AlignHCenter
                                    text: modelData.name || ""
                                    color: parent.isChosen ? Theme.accent : Theme.darkText
                                    size: 14
                                    maxLines: 1
                                    elide: Text.ElideRight
                                }
                                MouseArea { anchors.fill: parent; onClicked: sheet.form.selectAddOn(modelData, sheet.line) }
                            }
                        }
                    }
                }
            }
        }

        Row {
            Layout.alignment: Qt.AlignRight
            spacing: 12
            ButtonCustom {
                objectName: "addOnLater"
                leftPadding: 0
                rightPadding: 0
                minWidth: 140
                text: "Atur Nanti"
                outlined: true
                hasBackgroundColor: false
                textColor: Theme.primary
                onClicked: sheet.close()
            }
            ButtonCustom {
                objectName: "addOnSave"
                leftPadding: 0
                rightPadding: 0
                minWidth: 140
                text: "Simpan"
                onClicked: {
                    sheet.form.saveAddOns(sheet.line)
                    Navigator.close(true)
                }
            }
        }
    }
}
