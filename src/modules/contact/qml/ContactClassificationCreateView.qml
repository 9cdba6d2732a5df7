import QtQuick
import NeltoPos.Ui

// "/contact_classification_create": one field, an active customer group created on the server;
// the form closes with "created" once the server answered with the group.
Item {
    id: page
    objectName: "classificationCreatePage"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var c: Controllers.get("ContactClassificationController")

    // The field's check runs on submit only; a name of spaces passes.
    function submit() {
        if (page.c.isLoadingCreate)
            return false
        if (!nameField.validate())
            return false
        page.c.startCreate()
        return true
    }

    Keys.onBackPressed: (event) => { event.accepted = true; if (!page.c.isLoadingCreate) Navigator.close() }

    Rectangle { anchors.fill: parent; color: "white" }

    AppBarModule {
        id: appBar
        z: 1
        width: parent.width
        title: "Add Contact Classification"
        onBackPressed: Navigator.close()
    }

    UnfocusWidget {
        anchors.top: appBar.bottom
        anchors.bottom: bar.top
        width: parent.width
        Column {
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 8
            CustomText { text: "Classification Name"; weight: Font.DemiBold; color: Theme.darkText }
            InputFieldCustom {
                id: nameField
                objectName: "classificationNameField"
                width: parent.width
                leftPadding: 0
                rightPadding: 0
                hintText: "Member"
                maxLength: 500
                text: page.c ? page.c.name : ""
                validator: t => t.length === 0 ? "Classification name is required" : ""
                onChanged: t => { page.c.name = t }
                onSubmitted: page.submit()
            }
        }
    }

    BottomButton {
        id: bar
        objectName: "classificationBottomBar"
        anchors.bottom: parent.bottom
        width: parent.width
        isLoading: !!page.c && page.c.isLoadingCreate
        saveText: "Save"
        cancelText: "Cancel"
        hasCancelAction: true
        buttonWidth: 116
        onSave: page.submit()
        onCancel: if (!page.c.isLoadingCreate) Navigator.close()
    }
}
