import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The customer picker in a bottom sheet, for the screens that choose the sale's customer. The
// opener closes the sheet on `chosen` and records the choice; the create button closes it first.
DraggableSheet {
    id: sheet
    objectName: "contactsPickSheet"
    property bool showCreateButton: true
    // function(text): the opener's search of the local store.
    property var handleSearch: null
    readonly property alias list: picker

    signal chosen(var contact)

    title: Tr.t("select") + " " + Tr.t("customer")
    flickable: picker.scrollController

    ContactsListBuilder {
        id: picker
        anchors.fill: parent
        isLocal: true
        animatableSearch: false
        showCreateButton: sheet.showCreateButton
        handleSearch: sheet.handleSearch
        pressAction: () => sheet.close()
        onChosen: (contact) => sheet.chosen(contact)
    }
}
