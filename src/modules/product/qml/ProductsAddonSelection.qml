import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/product/products_addons_selection": the add-on groups with their options to choose for a
// product, a group created or edited on the way, and "next", which closes with one entry per
// group holding its chosen options. Further groups load at the end of the list; the choice lives
// in the shared AddonController, so back keeps it.
Item {
    id: page
    objectName: "addonSelectionPage"
    readonly property var ctl: Controllers.get("AddonController")
    // Moves on every "addon_list", so rows read their group again.
    property int revision: 0
    readonly property alias containerList: list

    implicitWidth: 1280
    implicitHeight: 800

    Connections {
        target: page.ctl
        function onAddonListChanged() { page.revision++ }
    }

    Component.onCompleted: {
        ctl.startChoice()
        const argument = Navigator.currentArgument
        if (typeof argument === "string")
            ctl.productNameText = argument
    }

    function groupAt(index) { return revision >= 0 && ctl ? ctl.choiceGroupAt(index) : ({}) }
    function createGroup() {
        ctl.prepareCreateGroup()
        Navigator.go("/addon_create")
    }

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            z: 1
            title: Tr.t("select") + " " + Tr.t("add_on")
            onBackPressed: Navigator.close()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                width: Math.min(768, parent.width)
                height: parent.height
                x: (parent.width - width) / 2
                spacing: 0
                ButtonCustom {
                    objectName: "createGroupButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 40
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    minHeight: 60
                    backgroundColor: "#EBF5FB"
                    textColor: "#2D98DA"
                    text: Tr.t("add") + " " + Tr.t("add_on")
                    onClicked: page.createGroup()
                }
                ContainerList {
                    id: list
                    objectName: "addonChoiceList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: 12
                    showSearch: false
                    showFilter: false
                    slidable: false
                    separatedList: true
                    isLoading: !!page.ctl && page.ctl.isLoading
                    isLoadingMore: !!page.ctl && page.ctl.isLoadMore
                    itemCount: page.revision >= 0 && page.ctl ? page.ctl.groupCount : 0
                    onLoadMore: page.ctl.startLoadMore()
                    onRefresh: page.ctl.startChoiceRefresh()
                    rowDelegate: Component {
                        ChoiceGroupRow {
                            objectName: "groupRow " + (group.name || "")
                            width: parent ? parent.width : 0
                            group: page.groupAt(index)
                            onChooseAll: page.ctl.chooseAllAt(index)
                            onChoose: (optionId) => page.ctl.setAddon(optionId)
                            onEdit: page.ctl.startEditFromChoice(index)
                        }
                    }
                }
            }
        }
        SingleBottomButton {
            objectName: "addonNextButton"
            Layout.fillWidth: true
            text: Tr.t("next")
            onPressed: page.ctl.startApply()
        }
    }
}
