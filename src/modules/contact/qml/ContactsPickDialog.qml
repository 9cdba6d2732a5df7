import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The customer picker opened through the navigator (the transaction settings' default customer):
// the local customers, searched 500 ms after the last key; the tapped customer answers the route.
ContactsPickSheet {
    id: sheet
    objectName: "contactsPickDialog"
    showCreateButton: true
    handleSearch: (text) => search.run(text)
    onChosen: (contact) => Navigator.close(contact)
    Component.onDestruction: search.cancel()

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => ContactScreens.contacts().startGetLocal(1, 10, "", text)
    }
}
