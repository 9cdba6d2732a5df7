import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/ingredients_form_view": the recipe of one item: its name and its component lines, each
// edited on the component form; Save sends the recipe, Cancel and back leave it.
Item {
    id: page
    objectName: "ingredientsFormPage"
    focus: true
    implicitWidth: 390
    implicitHeight: 844
    readonly property string routeName: "/ingredients_form_view"
    // The registered controller (tests give their own).
    property var controller: Controllers.get("IngredientsFormController")
    readonly property var rows: controller ? controller.componentRows : []
    readonly property bool saving: controller ? controller.isSaving : false

    function required(text) { return String(text || "").trim() === "" ? Tr.t("field_required") : "" }
    function addComponent() { Navigator.go("/ingredients_component_form_view") }
    function editLine(index) {
        controller.replaceIngredientItems(index)
        Navigator.go("/ingredients_component_form_view")
    }
    function deleteLine(index) { controller.deleteIngredientByIndex(index) }
    function save() {
        if (saving)
            return
        if (!nameInput.validate())
            return
        controller.startSaveIngredients()
    }
    function back() { controller.handleBackAction(page.routeName) }

    Keys.onBackPressed: (event) => { event.accepted = true; page.back() }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            AppBarModule {
                objectName: "ingredientsFormAppBar"
                Layout.fillWidth: true
                z: 1
                title: Tr.t("add_ingredients").toUpperCase()
                onBackPressed: page.back()
            }

            ContainerWidgetScroll {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    width: parent.width
                    topPadding: 8
                    spacing: 10

                    CustomText { text: Tr.t("name"); color: Theme.darkText; size: 14; weight: Font.DemiBold }
                    InputFieldCustom {
                        id: nameInput
                        objectName: "recipeNameField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: Tr.t("name")
                        capitalizeWords: true
                        validator: page.required
                        text: page.controller ? page.controller.recipeNameController : ""
                        onChanged: (t) => page.controller.recipeNameController = t
                    }

                    Column {
                        objectName: "componentLines"
                        visible: page.rows.length > 0
                        width: parent.width
                        Repeater {
                            model: page.rows
                            delegate: SliderItem {
                                id: line
                                required property var modelData
                                required property int index
                                objectName: "componentLine_" + index
                                width: parent ? parent.width : 0
                                height: 80
                                rowIndex: index
                                hasEdit: true
                                hasDelete: true
                                onEditTapped: (i) => page.editLine(i)
                                onDeleteTapped: (i) => page.deleteLine(i)
                                content: Component {
                                    Item {
                                        implicitHeight: 80
                                        Rectangle {
                                            anchors.bottom: parent.bottom
                                            width: parent.width
                                            height: 1
                                            color: Theme.lightGrey
                                        }
                                        Column {
                                            anchors.left: parent.left
                                            anchors.right: more.left
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: 2
                                            CustomText {
                                                objectName: "lineName"
                                                width: parent.width
                                                text: line.modelData.name || ""
                                                size: 15
                                                weight: Font.DemiBold
                                                color: Theme.darkText
                                                maxLines: 1
                                                elide: Text.ElideRight
                                            }
                                            CustomText {
                                                objectName: "lineQuantity"
                                                text: (line.modelData.quantity || "0") + " " + (line.modelData.unitCode || "")
                                                size: 13
                                                color: Theme.darkText
                                            }
                                            CustomText {
                                                objectName: "lineWarehouse"
                                                text: line.modelData.warehouseName || ""
                                                size: 13
                                                color: Theme.hint
                                            }
                                        }
                                        MouseArea {
                                            id: more
                                            objectName: "lineMore"
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 40
                                            height: 48
                                            onClicked: line.swipe.open()
                                            Icon { anchors.centerIn: parent; name: "more_vert"; color: Theme.darkText }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    ButtonCustom {
                        objectName: "addComponentButton"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 8
                        bottomPadding: 8
                        outlined: true
                        hasBackgroundColor: false
                        textColor: Theme.primary
                        text: "+ " + Tr.t("add_component_ingredients")
                        onClicked: page.addComponent()
                    }
                }
            }

            BottomButton {
                objectName: "ingredientsFormBottomBar"
                Layout.fillWidth: true
                isLoading: page.saving
                hasCancelAction: true
                buttonWidth: 160
                onCancel: page.back()
                onSave: page.save()
            }
        }
    }
}
