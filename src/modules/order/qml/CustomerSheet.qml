import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The summary's customer sheet: the local customer list with its create button, which closes the
// sheet before the customer form opens. A choice closes the sheet and goes to the actions.
ContactsPickSheet {
    id: sheet
    objectName: "customerSheet"
    // The panel's SummaryActions.
    property var actions: null
    showCreateButton: true
    title: Tr.t("select") + " " + Tr.t("customer")
    onChosen: (contact) => {
        sheet.close()
        if (sheet.actions)
            sheet.actions.selectContact(contact)
    }
}
