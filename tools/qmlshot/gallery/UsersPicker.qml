import QtQuick
import NeltoPos.Ui
import NeltoPos.Account

// The users picker as its host shows it: a draggable sheet titled "select User" over the screen,
// the "all users" entry on top, the first page of a company's eleven users (ten rows, a next page).
Item {
    id: page
    Rectangle { anchors.fill: parent; color: Theme.canvas }

    readonly property var names: ["Ana Maria", "andi Wijaya", "Budi Santoso", "Citra Lestari", "Dewi Anggraini",
                                  "Eko Prasetyo", "Fajar Nugroho", "Gita Permata", "Hendra Kusuma", "Indah Sari",
                                  "Joko Susilo"]
    readonly property var firstPage: ({
        count: names.length,
        links: { next: "/users?per_page=10&page=2" },
        results: names.slice(0, 10).map((n, i) => ({ id: i + 1, name: n, email: n.split(" ")[0].toLowerCase() + "@toko-maju.com" }))
    })

    Timer { running: true; interval: 50; onTriggered: sheet.open() }

    DraggableSheet {
        id: sheet
        title: Tr.t("select") + " User"
        initialSize: 0.85
        flickable: picker.list.scroller
        UsersListBuilder {
            id: picker
            anchors.fill: parent
            users: page.firstPage
            withAllUsers: true
        }
    }
}
