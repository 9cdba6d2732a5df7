import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The customer-group picker of the customer forms, opened through the navigator: the group chosen
// becomes the form's and the customer book closes the sheet.
DraggableSheet {
    id: sheet
    objectName: "contactClassificationSheet"
    readonly property var c: Controllers.get("ContactsController")
    // Closed by a tap beside the list only.
    closeOnTap: false
    initialSize: 0.7
    flickable: picker.scroller

    ContactClassificationListBuilder {
        id: picker
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        scrollController: picker.scroller
        onChosen: (group) => sheet.c.setContactClassification(group)
    }
}
