import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The customer picker in a bottom sheet, for the screens that choose the sale's customer. The
// opener closes the sheet on `chosen` and records the choice; the create button closes it first.
// Every opening shows page 1 of the local customers under an empty search box.
DraggableSheet {
    id: sheet
    objectName: "contactsPickSheet"
    property bool showCreateButton: true
    // function(text): the opener's search of the local store.
    property var handleSearch: null
    // function(text): the opener's search run at once (Enter chooses among what it finds).
    property var submitSearch: null
    readonly property alias list: picker

    signal chosen(var contact)

    title: Tr.t("select") + " " + Tr.t("customer")
    flickable: picker.scrollController
    // Each opening starts from an empty search, whatever the last sale typed there.
    onAboutToShow: picker.restart()

    ContactsListBuilder {
        id: picker
        anchors.fill: parent
        isLocal: true
        animatableSearch: false
        showCreateButton: sheet.showCreateButton
        handleSearch: sheet.handleSearch
        submitSearch: sheet.submitSearch
        pressAction: () => sheet.close()
        onChosen: (contact) => sheet.chosen(contact)
    }
    // Desktop systems: once closed, the keys go back to the screen that opened the sheet.
    FocusReturn { popup: sheet }
}
