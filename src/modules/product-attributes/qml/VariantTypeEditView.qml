import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/variant_edit_type": names or renames an option of a variant type, given the option (its title
// "Edit" renames it). Saving sends nothing: it clears the title and stays open.
Item {
    id: page
    objectName: "variantTypeEditPage"
    readonly property var ctl: Controllers.get("VariantController")
    readonly property alias optionField: optionField
    property string editedOptionId: ""
    property string editedCategoryName: ""
    property string editTitle: ""

    implicitWidth: 1280
    implicitHeight: 800

    function handleSubmit() {
        if (!optionField.validate())
            return
        editTitle = ""
    }
    function cancel() {
        if (!ctl || !ctl.isSaving)
            Navigator.close()
    }

    Component.onCompleted: {
        const option = Navigator.currentArgument || ({})
        const category = option.category || ({})
        editedCategoryName = category.name || ""
        editTitle = option.title || ""
        if (option.title === "Edit") {
            editedOptionId = option.id || ""
            optionField.text = option.name || ""
        }
    }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            AppBarModule {
                objectName: "variantTypeEditBar"
                Layout.fillWidth: true
                z: 1
                title: page.editTitle + " " + Tr.t("variant_type") + " : " + page.editedCategoryName
                onBackPressed: Navigator.close()
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Column {
                    width: Math.min(768, parent.width - 40)
                    x: (parent.width - width) / 2
                    y: 20
                    spacing: 8
                    CustomText {
                        text: Tr.t("variant_type_name")
                        size: 14
                        color: Theme.secondaryText
                        weight: Font.DemiBold
                    }
                    InputFieldCustom {
                        id: optionField
                        objectName: "optionEditField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: Tr.t("hint_variant_type")
                        capitalizeWords: true
                        maxLength: 500
                        validator: (t) => t.trim() === "" ? Tr.t("field_required") : ""
                        onSubmitted: page.handleSubmit()
                    }
                }
            }
            BottomButton {
                objectName: "variantTypeEditButtons"
                Layout.fillWidth: true
                isLoading: page.ctl ? page.ctl.isSaving : false
                hasCancelAction: true
                cancelText: Tr.t("cancel")
                saveText: Tr.t("save")
                onSave: page.handleSubmit()
                onCancel: page.cancel()
            }
        }
    }
}
