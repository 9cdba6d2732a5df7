import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The customer pick sheet as the sale screens will open it: over the screen, the local store's
// first page, the third row highlighted as after two presses of the down arrow.
Item {
    id: page
    Rectangle { anchors.fill: parent; color: Theme.canvas }

    Timer { running: true; interval: 50; onTriggered: sheet.open() }
    // The rows come from the store just after the sheet shows.
    Timer {
        running: true
        interval: 300
        onTriggered: {
            const book = ContactScreens.contacts()
            book.isHighlight = true
            book.highlightNextItem(book.contactsLocal.length)
            book.highlightNextItem(book.contactsLocal.length)
        }
    }

    ContactsPickSheet {
        id: sheet
        initialSize: 0.85
    }
}
