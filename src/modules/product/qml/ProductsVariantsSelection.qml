import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/product/products_variants_selection": the company's variant types with their options to
// choose for a product, a type created or edited on the way, and save, which makes the
// variations and moves on to the variations list. The choice lives in the shared
// VariantController, so cancel keeps it.
Item {
    id: page
    objectName: "variantSelectionPage"
    readonly property var ctl: Controllers.get("VariantController")
    // Moves on every "variant_list", so rows read their type again.
    property int revision: 0
    readonly property alias containerList: list

    implicitWidth: 1280
    implicitHeight: 800

    Connections {
        target: page.ctl
        function onVariantListChanged() { page.revision++ }
    }

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        if (typeof argument === "string")
            ctl.productNameText = argument
        ctl.startGet()
    }

    function typeAt(index) { return revision >= 0 && ctl ? ctl.choiceTypeAt(index) : ({}) }
    function createType() {
        ctl.prepareCreateType()
        Navigator.go("/variant_create")
    }

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            z: 1
            title: Tr.t("select_item_variant")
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
                    objectName: "createTypeButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 40
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    minHeight: 60
                    backgroundColor: "#EBF5FB"
                    textColor: "#2D98DA"
                    text: Tr.t("add") + " " + Tr.t("variant")
                    onClicked: page.createType()
                }
                ContainerList {
                    id: list
                    objectName: "variantChoiceList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: 12
                    showSearch: false
                    showFilter: false
                    slidable: false
                    separatedList: true
                    isLoading: !!page.ctl && page.ctl.isLoading
                    isLoadingMore: !!page.ctl && page.ctl.isLoadMore
                    itemCount: page.revision >= 0 && page.ctl ? page.ctl.typeCount : 0
                    onLoadMore: page.ctl.startLoadMore()
                    onRefresh: page.ctl.startGet()
                    rowDelegate: Component {
                        ChoiceGroupRow {
                            objectName: "typeRow " + (group.name || "")
                            width: parent ? parent.width : 0
                            group: page.typeAt(index)
                            onChooseAll: page.ctl.chooseAllAt(index)
                            onChoose: (optionId) => page.ctl.setVariant(optionId)
                            onEdit: page.ctl.startEdit(index)
                        }
                    }
                }
            }
        }
        BottomButton {
            objectName: "variantSelectionButtons"
            Layout.fillWidth: true
            saveText: Tr.t("save")
            cancelText: Tr.t("cancel")
            onSave: page.ctl.startSaveChoice()
            onBack: Navigator.close()
        }
    }
}
