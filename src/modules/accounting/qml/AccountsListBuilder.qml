import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The account picker as other screens open it: a sheet over the account list. The tapped (or
// Enter-chosen) account is its answer; the create button closes it before the form opens.
DraggableSheet {
    id: sheet
    objectName: "accountsListBuilder"
    property bool showCreateButton: true
    flickable: list.scroller
    AccountsList {
        id: list
        objectName: "accountsList"
        anchors.fill: parent
        focus: true
        showCreateButton: sheet.showCreateButton
        animatableSearch: false
        pressAction: () => Navigator.close()
        pressItem: (account) => Navigator.close(account)
    }
}
