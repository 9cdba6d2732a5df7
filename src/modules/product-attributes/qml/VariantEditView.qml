import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/variant_edit": renames a variant type, given an option whose category names it (without one
// the field starts empty). Saving sends nothing: it reads the type list again and stays open.
Item {
    id: page
    objectName: "variantEditPage"
    readonly property var ctl: Controllers.get("VariantController")
    readonly property alias nameField: nameField
    readonly property bool keyboardShown: Qt.inputMethod.visible

    implicitWidth: 1280
    implicitHeight: 800

    function handleSubmit() {
        if (!nameField.validate())
            return
        ctl.startGet()
    }
    function cancel() {
        if (!ctl || !ctl.isSaving)
            Navigator.close()
    }

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        const category = argument && argument.category ? argument.category : null
        nameField.text = category && category.name ? category.name : ""
    }

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            AppBarModule {
                Layout.fillWidth: true
                z: 1
                title: Tr.t("edit") + " " + Tr.t("variant")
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
                        text: Tr.t("name")
                        size: 14
                        color: Theme.secondaryText
                        weight: Font.DemiBold
                    }
                    InputFieldCustom {
                        id: nameField
                        objectName: "typeEditField"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        hintText: Tr.t("hint_variant_name")
                        capitalizeWords: true
                        maxLength: 500
                        validator: (t) => t.trim() === "" ? Tr.t("field_required") : ""
                        onSubmitted: page.handleSubmit()
                    }
                }
            }
            BottomButton {
                objectName: "variantEditButtons"
                visible: !page.keyboardShown
                Layout.fillWidth: true
                isLoading: page.ctl ? page.ctl.isSaving : false
                hasCancelAction: true
                onSave: page.handleSubmit()
                onCancel: page.cancel()
            }
        }
    }
}
