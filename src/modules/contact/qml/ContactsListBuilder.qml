import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Contact

// The customer book as a list, in two modes. Pick (isLocal): the local store's customers, arrow
// keys and Enter, the opener searches. Browse: the server's customers under letter bands, searched
// 500 ms after the last key, paged, with edit and delete behind their rights.
FocusScope {
    id: root
    objectName: "contactsListBuilder"

    property bool isLocal: false
    property bool animatableSearch: true
    // Browse mode's search timer: run(text), cancel() and a triggered(text) signal (the kit's
    // Debounce); the list makes its own when none is given.
    property var debounce: null
    // Pick mode: function(text), told of every change and submit of the search box.
    property var handleSearch: null
    // Pick mode: function(text), the opener's search run at once, so that Enter chooses among the
    // customers the typed text finds even when the opener waits for a pause in the typing.
    property var submitSearch: null
    // function(), run before the create button opens the customer form.
    property var pressAction: null
    // An object with a `text` the search box mirrors (the screen's own search field).
    property var searchController: null
    property bool showCreateButton: false

    // A row tap, or Enter in pick mode.
    signal chosen(var contact)

    readonly property var c: ContactScreens.contacts()
    readonly property var rows: c ? (isLocal ? c.contactsLocal : c.contacts) : []
    readonly property var timer: debounce ? debounce : ownTimer
    readonly property alias containerList: list
    readonly property Flickable scrollController: list.scroller
    readonly property Item searchFocusController: list.searchField
    readonly property string sortByName: "&isort[name]=1"
    // Desktop pick mode: Enter typed in the search box chooses, and the box keeps the keys (the
    // next characters still search), where a phone's keyboard action only ends the typing.
    readonly property bool desktopPick: isLocal && Device.desktopSystem
    readonly property bool enterInSearch: desktopPick && list.searchField.field.activeFocus

    function contactAt(index) { return rows[index] || ({}) }
    function initialOf(index) { return (contactAt(index).name || "").charAt(0).toUpperCase() }
    // The band above a row: on the first row and wherever the initial changes ("" for none; an
    // empty initial draws an empty band).
    function headerOf(index) {
        const own = initialOf(index)
        if (index !== 0 && initialOf(index - 1) === own)
            return ""
        return own === "" ? " " : own
    }

    function start() {
        if (isLocal) {
            startLocal.start()
        } else {
            c.startClearContacts()
            c.startGetAPI(1, 10, sortByName, "")
        }
    }
    function refresh() {
        if (isLocal)
            c.startGetLocal(1, 10, "", "")
        else
            c.startGetAPI(1, 10, sortByName, "")
    }
    function loadMore() {
        if (c.isLoading || c.isLoadingMore)
            return
        if (isLocal) {
            if (c.totalContactsLocal > rows.length)
                c.startLoadMoreLocal()
        } else if (rows.length < c.contactsCount() && c.contactsHasNext()) {
            c.startLoadMoreAPI()
        }
    }
    function search(text) {
        if (searchController && searchController.text !== text)
            searchController.text = text
        if (isLocal) {
            if (typeof handleSearch === "function")
                handleSearch(text)
            return
        }
        timer.cancel()
        timer.run(text)
    }
    function choose(index) {
        if (index >= 0 && index < rows.length)
            chosen(rows[index])
    }
    // Pick mode's Enter: the highlighted row of what the typed text finds.
    function enter() {
        if (typeof submitSearch === "function")
            submitSearch(list.searchText)
        choose(c.highlightIndex)
    }
    // Pick mode, a new opening: an empty search box over page 1 of the local customers.
    function restart() {
        if (searchController)
            searchController.text = ""
        list.searchText = ""
        c.startGetLocal(1, 10, "", "")
    }
    function create() {
        if (typeof pressAction === "function")
            pressAction()
        Navigator.go("/add_contact")
    }

    // Rights are asked when the action is taken; refused, it only warns.
    function edit(contact) {
        if (!editGate.granted) {
            Snackbar.warning(Tr.t("dont_have_permission"))
            return
        }
        Navigator.go("/edit_contact", contact)
    }
    function askDelete(contact) {
        if (!deleteGate.granted) {
            Snackbar.warning(Tr.t("dont_have_permission"))
            return
        }
        Navigator.goDialog("qrc:/qt/qml/NeltoPos/Contact/ContactDeleteDialog.qml", { contact: contact })
    }

    function sliderOf(item) {
        let s = item
        while (s && s.swipe === undefined)
            s = s.parent
        return s
    }
    // Phones: one remembered open row; while one is remembered any row's button closes its own
    // pane and forgets it.
    function toggleSlide(contact, item) {
        const slider = sliderOf(item)
        if (c.openSlideId !== "") {
            if (slider)
                slider.swipe.close()
            c.setOpenSlideId("")
        } else {
            if (slider)
                slider.swipe.open()
            c.setOpenSlideId(contact.id || "")
        }
    }

    function scrollTo(offset) {
        const view = list.scroller
        if (!view)
            return
        // Offsets above the first row or past the last stop at the ends.
        rowScroll.to = Math.max(0, Math.min(offset, Math.max(0, view.contentHeight - view.height)))
        rowScroll.restart()
    }
    function keyDown() {
        c.isHighlight = true
        c.highlightNextItem(rows.length)
        scrollTo(c.highlightIndex * 100 - Device.windowHeight / 2 + 100)
        loadMore()
    }
    function keyUp() {
        c.isHighlight = true
        c.highlightPreviousItem()
        scrollTo(c.highlightIndex * 100 - Device.windowHeight / 2)
    }

    AccessGate { id: editGate; aclKey: "data_stores.contacts.edit" }
    AccessGate { id: deleteGate; aclKey: "data_stores.contacts.delete" }
    Debounce { id: ownTimer; interval: 500 }
    Connections {
        target: root.isLocal ? null : root.timer
        function onTriggered(text) {
            root.c.startClearContacts()
            root.c.startGetAPI(1, 10, "", text || "")
        }
    }
    // The picker reads the local store just after it shows.
    Timer { id: startLocal; interval: 0; onTriggered: root.c.startGetLocal(1, 10, "", "") }
    Binding {
        target: list
        property: "searchText"
        value: root.searchController ? root.searchController.text : ""
        when: !!root.searchController
    }

    Component.onCompleted: start()
    Component.onDestruction: if (timer) timer.cancel()

    NumberAnimation {
        id: rowScroll
        target: list.scroller
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    ContainerList {
        id: list
        objectName: "contactsContainer"
        anchors.fill: parent
        itemCount: root.rows.length
        hintSearch: Tr.t("search") + " " + Tr.t("customer")
        emptyHint: Tr.t("please_click_add_customer")
        showSearch: root.isLocal || !Device.isPhone
        showFilter: false
        isLoading: root.c.isLoading
        isLoadingMore: root.c.isLoadingMore
        separatedList: root.isLocal
        slidable: !root.isLocal
        hasEdit: !root.isLocal
        hasDelete: !root.isLocal
        aclEdit: "data_stores.contacts.edit"
        aclDelete: "data_stores.contacts.delete"
        showCreateButton: root.showCreateButton
        submitKeepsFocus: root.desktopPick
        headerText: (index) => root.headerOf(index)
        headerDelegate: root.isLocal ? pickHeader : browseHeader
        onSearch: (text) => root.search(text)
        onSearchSubmitted: if (root.desktopPick) root.enter()
        onLoadMore: root.loadMore()
        onRefresh: root.refresh()
        onCreatePressed: root.create()
        onEditTapped: (index) => root.edit(root.contactAt(index))
        onDeleteTapped: (index) => root.askDelete(root.contactAt(index))
        onRowClosed: (index) => {
            if (root.c.openSlideId !== "" && root.c.openSlideId === (root.contactAt(index).id || ""))
                root.c.setOpenSlideId("")
        }
        rowDelegate: contactRow
    }

    Component {
        id: pickHeader
        Rectangle {
            property string headerText: ""
            objectName: "letterHeader"
            height: 40
            color: "#F5F7F8"
            CustomText {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: parent.headerText.trim()
                color: Theme.primary
                size: 15
            }
        }
    }
    Component {
        id: browseHeader
        Rectangle {
            property string headerText: ""
            objectName: "letterHeader"
            height: 40
            color: "white"
            CustomText {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: parent.headerText.trim()
                color: Theme.primary
                size: 15
                weight: Font.Bold
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#EDEEF1" }
        }
    }

    // A pop-up menu entry with its icon.
    component IconItem: MenuItem {
        id: option
        property string iconName
        contentItem: Row {
            spacing: 10
            Icon { name: option.iconName; size: 18; color: Theme.darkText; anchors.verticalCenter: parent.verticalCenter }
            CustomText { text: option.text; size: 14; color: Theme.darkText; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Component {
        id: contactRow
        Rectangle {
            id: row
            readonly property var contact: root.contactAt(index)
            readonly property string name: contact.name || ""
            readonly property bool highlighted: root.c.isHighlight && root.c.highlightIndex === index
            objectName: "contactRow " + name
            width: parent ? parent.width : 0
            implicitHeight: 64
            color: highlighted ? "#EBF5FB" : "white"
            MouseArea { anchors.fill: parent; onClicked: root.chosen(row.contact) }
            Rectangle {
                id: avatar
                objectName: "contactAvatar"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                radius: 20
                color: KitRules.avatarColor(row.name)
                CustomText {
                    anchors.centerIn: parent
                    text: KitRules.avatarText(row.name)
                    color: "white"
                    size: 14
                    weight: Font.Bold
                }
            }
            CustomText {
                objectName: "contactName"
                anchors.left: avatar.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: root.isLocal ? 16 : 60
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                color: Theme.primary
                size: root.isLocal ? 20 : 16
                maxLines: 1
                elide: Text.ElideRight
            }
            // Phones: three dots in a row that open and close the row's pane.
            Item {
                objectName: "slideButton"
                visible: !root.isLocal && Device.isPhone
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                Icon { anchors.centerIn: parent; name: "more_vert"; rotation: 90; color: "#A5AEBD" }
                MouseArea { anchors.fill: parent; onClicked: root.toggleSlide(row.contact, parent) }
            }
            // Tablets and desktop systems: a pop-up menu.
            Item {
                objectName: "menuButton"
                visible: !root.isLocal && !Device.isPhone
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                Icon { anchors.centerIn: parent; name: "more_vert"; color: "#A5AEBD" }
                MouseArea { anchors.fill: parent; onClicked: menu.popup(parent.width - menu.width, parent.height) }
                Menu {
                    id: menu
                    objectName: "rowMenu"
                    IconItem {
                        objectName: "menuEdit"
                        text: "Edit"
                        iconName: "edit"
                        onTriggered: root.edit(row.contact)
                    }
                    IconItem {
                        objectName: "menuDelete"
                        text: "Delete"
                        iconName: "delete"
                        onTriggered: root.askDelete(row.contact)
                    }
                }
            }
            Rectangle {
                visible: !root.isLocal
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#EDEEF1"
            }
        }
    }

    KeyBoardShortcuts { objectName: "downKey"; enabled: root.isLocal; anchors.fill: parent; keySet: [Qt.Key_Down]; onShortcut: if (root.isLocal) root.keyDown() }
    KeyBoardShortcuts { objectName: "upKey"; enabled: root.isLocal; anchors.fill: parent; keySet: [Qt.Key_Up]; onShortcut: if (root.isLocal) root.keyUp() }
    // Enter while the search box has the keys is the box's submit on desktop systems, not these.
    KeyBoardShortcuts { objectName: "enterKey"; enabled: root.isLocal; anchors.fill: parent; keySet: [Qt.Key_Return]; onShortcut: if (root.isLocal && !root.enterInSearch) root.enter() }
    KeyBoardShortcuts { objectName: "numpadEnterKey"; enabled: root.isLocal; anchors.fill: parent; keySet: [Qt.Key_Enter]; onShortcut: if (root.isLocal && !root.enterInSearch) root.enter() }
}
