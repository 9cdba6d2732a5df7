import QtQuick
import NeltoPos.Ui
import "accountrules.js" as Rules

// The company's users to pick one from (or, with withAllUsers, all of them): letter groups,
// initials avatars, a page at a time. A view of the controller's users page; the host owns the
// search text and decides how to search.
Item {
    id: root

    // The users page: {count, links: {next}, page_context, results: [{id, name, ...}]}, or null.
    property var users: null
    // The first page is loading; the next page is loading.
    property bool isLoading: false
    property bool isLoadingMore: false
    // An "all users" entry (id "all") heads the list.
    property bool withAllUsers: false
    // The host's search text.
    property string searchText: ""

    // The rows as shown: the page's results, the "all users" entry first when asked for.
    readonly property var entries: Rules.pickerEntries(users ? users.results : [], withAllUsers, Tr.t("all_user"))
    // Phones have no search box.
    readonly property bool showsSearch: !Device.isPhone
    readonly property alias list: list

    // The host's search handler, on each change of the search text.
    signal search(string text)
    // getUsersAPI without a filter (pull to refresh).
    signal refresh()
    // loadmoreUsers: the end of the list was reached and a next page exists.
    signal loadMore()
    // A row was tapped: its user (the "all users" entry included).
    signal pressItem(var user)

    function askMore() {
        if (Rules.mayLoadMore(users, isLoadingMore))
            loadMore()
    }

    ContainerList {
        id: list
        anchors.fill: parent
        showSearch: root.showsSearch
        hintSearch: Tr.t("search") + " User"
        showFilter: false
        separatedList: false
        slidable: false
        isLoading: root.isLoading
        isLoadingMore: root.isLoadingMore
        itemCount: root.entries.length
        onSearch: (t) => root.search(t)
        onRefresh: root.refresh()
        onLoadMore: root.askMore()

        rowDelegate: Component {
            Column {
                id: row
                readonly property var user: root.entries[index] || ({})
                readonly property string name: user.name || ""

                // The letter strip heads the first row and every change of letter.
                Rectangle {
                    objectName: "letterHeader"
                    visible: Rules.startsGroup(root.entries, index)
                    width: parent.width
                    height: visible ? 40 : 0
                    color: "white"
                    CustomText {
                        objectName: "letterHeaderText"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: Rules.headerLetter(row.name)
                        color: Theme.darkText
                        size: 16
                        weight: Font.Black
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
                }
                Rectangle {
                    objectName: "userRow " + row.name
                    width: parent.width
                    height: 64
                    color: tap.pressed ? Theme.canvas : "white"
                    Rectangle {
                        id: avatar
                        objectName: "userAvatar"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        radius: 20
                        color: KitRules.avatarColor(row.name)
                        CustomText {
                            objectName: "userInitials"
                            anchors.centerIn: parent
                            text: KitRules.avatarText(row.name)
                            color: "white"
                            size: 14
                            weight: Font.Bold
                        }
                    }
                    CustomText {
                        anchors.left: avatar.right
                        anchors.leftMargin: 16
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.name
                        color: Theme.primary
                        size: 16
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
                    MouseArea { id: tap; anchors.fill: parent; onClicked: root.pressItem(row.user) }
                }
            }
        }
    }

    Binding { target: list; property: "searchText"; value: root.searchText }
}
