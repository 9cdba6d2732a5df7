import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The account list, both the body of "/accounts" and the account picker's: searched on the
// server, grouped under initial letters, paged on, driven by arrow keys and Enter. A tap or Enter
// hands the account to pressItem when the host gives one; without it they do nothing.
FocusScope {
    id: root
    // function(account): the host's choice.
    property var pressItem: null
    // function(): run before the create screen opens (a sheet closes itself with it).
    property var pressAction: null
    property bool showCreateButton: false
    property bool animatableSearch: true

    readonly property var ctl: AccountScreens.accounts()
    readonly property var orders: AccountScreens.orders()
    readonly property bool desktop: Device.desktopSystem
    readonly property bool isAdmin: orders ? orders.isAdmin === true : false
    // Desktop systems keep the row actions and the create button for administrators.
    readonly property bool rowActions: desktop ? isAdmin : true
    readonly property alias containerList: list
    readonly property Flickable scroller: list.scroller
    readonly property string createKey: "data_stores.accounts.create"
    readonly property string deleteDialogPage: "qrc:/qt/qml/NeltoPos/Accounting/AccountDeleteDialog.qml"
    // Moves on every "accounts_list", so rows read their account again.
    property int revision: 0
    readonly property int heldCount: revision >= 0 && ctl ? ctl.rowCount : 0

    function accountAt(index) {
        return revision >= 0 ? ctl.accountAt(index) : ({})
    }
    function initialOf(index) {
        return (accountAt(index).name || "").charAt(0).toUpperCase()
    }
    // The letter band above a row: on the first row and wherever the initial changes.
    function headerOf(index) {
        const own = initialOf(index)
        return index === 0 || initialOf(index - 1) !== own ? own : ""
    }

    function start() {
        orders.getUserRole()
        showCreateButton = true
        ctl.startFirstLoad()
        if (desktop)
            focusLater.run()
    }
    function choose(index) {
        // A highlight left past the rows of a narrower reload chooses nothing.
        if (typeof pressItem !== "function" || index < 0 || index >= heldCount)
            return
        pressItem(accountAt(index))
    }
    function create() {
        if (!createGate.granted) {
            Snackbar.warning(Tr.t("dont_have_permission"))
            return
        }
        if (typeof pressAction === "function")
            pressAction()
        Navigator.go("/add_account")
    }
    function edit(index) {
        const account = accountAt(index)
        if (account.id !== undefined)
            Navigator.go("/edit_account", account)
    }
    function confirmDelete(index) {
        const account = accountAt(index)
        if (account.id !== undefined)
            Navigator.goDialog(deleteDialogPage, { account: account })
    }
    function sliderOf(item) {
        let s = item
        while (s && s.swipe === undefined)
            s = s.parent
        return s
    }
    // One open record for the whole list: while one is open, any row's button closes its own.
    function toggleSlide(account, item) {
        const slider = sliderOf(item)
        if (ctl.openSlideId !== "") {
            if (slider)
                slider.swipe.close()
            ctl.setOpenSlideId("")
        } else {
            if (slider)
                slider.swipe.open()
            ctl.setOpenSlideId(account.id || "")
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
        ctl.isKeyboardNavigation = true
        ctl.highlightNextItem(heldCount)
        scrollTo(ctl.highlightedIndex * 100 - Device.windowHeight / 2 + 100)
        ctl.startLoadMore()
    }
    function keyUp() {
        ctl.isKeyboardNavigation = true
        ctl.highlightPreviousItem()
        scrollTo(ctl.highlightedIndex * 100 - Device.windowHeight / 2)
    }

    AccessGate { id: createGate; aclKey: root.createKey }
    Debounce {
        id: search
        objectName: "accountSearch"
        interval: 500
        onTriggered: (text) => root.ctl.startReload(text)
    }
    Debounce {
        id: focusLater
        interval: 800
        onTriggered: list.searchField.forceActiveFocus()
    }
    Connections {
        target: root.ctl
        function onAccountsListChanged() { root.revision++ }
    }
    Component.onCompleted: start()
    Component.onDestruction: search.cancel()

    NumberAnimation {
        id: rowScroll
        target: list.scroller
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    ContainerList {
        id: list
        objectName: "accountsContainer"
        anchors.fill: parent
        hintSearch: Tr.t("search_account")
        showSearch: !root.animatableSearch || !isOnScroll
        showFilter: false
        isLoading: root.ctl.isLoading
        isLoadingMore: root.ctl.isLoadingMore
        slidable: root.rowActions
        showCreateButton: root.desktop ? root.isAdmin : root.showCreateButton
        hasEdit: true
        hasDelete: true
        aclEdit: "data_stores.accounts.edit"
        aclDelete: "data_stores.accounts.delete"
        itemCount: root.heldCount
        headerText: (index) => root.headerOf(index)
        headerDelegate: Component {
            Rectangle {
                property string headerText: ""
                objectName: "letterHeader"
                height: 36
                color: Theme.canvas
                CustomText {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.headerText
                    color: Theme.primary
                    size: 15
                    weight: Font.ExtraBold
                }
            }
        }
        onSearch: (text) => search.run(text)
        onRefresh: root.ctl.startReload("")
        onLoadMore: root.ctl.startLoadMore()
        onCreatePressed: root.create()
        onEditTapped: (index) => root.edit(index)
        onDeleteTapped: (index) => root.confirmDelete(index)
        onRowClosed: (index) => {
            if (root.ctl.openSlideId !== "" && root.ctl.openSlideId === (root.accountAt(index).id || ""))
                root.ctl.setOpenSlideId("")
        }

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var account: root.accountAt(index)
                readonly property string name: account.name || ""
                readonly property bool highlighted: root.ctl.isKeyboardNavigation && root.ctl.highlightedIndex === index
                objectName: "accountRow " + name
                width: parent ? parent.width : 0
                implicitHeight: 64
                color: highlighted ? "#EBF5FB" : (tap.pressed ? Theme.canvas : "white")
                MouseArea { id: tap; anchors.fill: parent; onClicked: root.choose(index) }
                Rectangle {
                    id: avatar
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
                    objectName: "accountName"
                    anchors.left: avatar.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: 60
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    color: Theme.primary
                    size: 16
                    maxLines: 1
                    elide: Text.ElideRight
                }
                Item {
                    objectName: "moreButton"
                    visible: root.rowActions
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    Icon { anchors.centerIn: parent; name: "more_vert"; color: "#A5AEBD" }
                    MouseArea { anchors.fill: parent; onClicked: root.toggleSlide(row.account, parent) }
                }
            }
        }
    }
    KeyBoardShortcuts { objectName: "downKey"; anchors.fill: parent; keySet: [Qt.Key_Down]; onShortcut: root.keyDown() }
    KeyBoardShortcuts { objectName: "upKey"; anchors.fill: parent; keySet: [Qt.Key_Up]; onShortcut: root.keyUp() }
    KeyBoardShortcuts { objectName: "enterKey"; anchors.fill: parent; keySet: [Qt.Key_Return]; onShortcut: root.choose(root.ctl.highlightedIndex) }
    KeyBoardShortcuts { objectName: "numpadEnterKey"; anchors.fill: parent; keySet: [Qt.Key_Enter]; onShortcut: root.choose(root.ctl.highlightedIndex) }
}
