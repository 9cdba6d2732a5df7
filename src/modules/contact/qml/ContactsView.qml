import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// "/contacts": the customer book in browse mode. The app bar's search shares its text with the
// list's own search box; back in search mode clears the text and leaves search mode first.
Rectangle {
    id: page
    objectName: "contactsView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    readonly property var c: ContactScreens.contacts()
    readonly property string createKey: "data_stores.contacts.create"
    // A list is being scrolled towards its end: the create button slides out of the way.
    readonly property var scrollState: Controllers.scrollState()
    readonly property bool scrolling: scrollState ? !!scrollState.isOnScroll : false
    readonly property alias list: list
    readonly property alias searchTimer: searchTimer

    // The screen's search text, which both search fields show.
    QtObject { id: searchText; objectName: "contactsSearchText"; property string text: "" }
    Debounce { id: searchTimer; objectName: "contactsSearchTimer"; interval: 500 }

    function handleSearch(text) {
        searchText.text = text
        searchTimer.cancel()
        searchTimer.run(text)
    }
    function back() {
        if (!c.isSearch) {
            Navigator.close()
            return
        }
        if (searchText.text !== "")
            handleSearch("")
        c.isSearch = false
    }

    Component.onCompleted: c.isSearch = false
    Keys.onBackPressed: (event) => { event.accepted = true; page.back() }
    Keys.onEscapePressed: if (Device.desktopSystem) page.back()

    AppBarModule {
        id: bar
        objectName: "contactsAppBar"
        z: 1
        width: parent.width
        title: Tr.t("customer")
        onBackPressed: page.back()
        searchBar: page.c.isSearch ? searchField : null
        actions: [
            Item {
                implicitWidth: 40 + 16
                implicitHeight: 40
                SearchIcon {
                    objectName: "contactsSearchIcon"
                    visible: !page.c.isSearch
                    anchors.verticalCenter: parent.verticalCenter
                    onTapped: page.c.isSearch = true
                }
            }
        ]
    }

    Component {
        id: searchField
        // The loader sizes this box to the bar; the field sits in its middle.
        Item {
            InputFieldCustom {
                objectName: "contactsSearchField"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                leftPadding: 0
                rightPadding: 8
                isDense: true
                contentPadding: 10
                hintText: Tr.t("search") + " " + Tr.t("customer")
                prefixIcon: Component { Icon { name: "search"; color: Theme.hint; size: 20 } }
                suffixIcon: Component {
                    Icon {
                        objectName: "contactsSearchClear"
                        visible: searchText.text !== ""
                        name: "close"
                        size: 20
                        color: Theme.hint
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: page.handleSearch("") }
                    }
                }
                Binding on text { value: searchText.text }
                onChanged: (t) => page.handleSearch(t)
                onSubmitted: (t) => { Window.window.contentItem.forceActiveFocus(); page.handleSearch(t) }
                Component.onCompleted: field.forceActiveFocus()
            }
        }
    }

    UnfocusWidget {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        ContactsListBuilder {
            id: list
            objectName: "contactsList"
            anchors.fill: parent
            debounce: searchTimer
            searchController: searchText
            onChosen: (contact) => Navigator.go("/detail_contact", contact)
        }
    }

    UserManagementAuthorization {
        id: addGate
        objectName: "addContactGate"
        aclKey: page.createKey
        width: 56
        height: 56
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: parent.height - height - 24 + (page.scrolling ? 120 : 0)
        Behavior on y { NumberAnimation { duration: 200 } }
        builder: Component {
            Rectangle {
                objectName: "addContactButton"
                radius: 28
                color: Theme.primary
                Icon { anchors.centerIn: parent; name: "add"; color: "white" }
                MouseArea {
                    anchors.fill: parent
                    onClicked: granted ? Navigator.go("/add_contact") : Snackbar.warning(Tr.t("dont_have_permission"))
                }
            }
        }
    }
}
