import QtQuick
import NeltoPos.Ui
import NeltoPos.Contact

// The searchable customer-group picker of the customer forms: the server's groups by name under
// letter bands, searched 500 ms after the last key, paged while scrolling when the opener hands
// its scroll controller. A tap hands the group (id, name, ...) through `chosen`.
//
// In a sheet: DraggableSheet { flickable: picker.scroller
//     ContactClassificationListBuilder { id: picker; scrollController: picker.scroller; onChosen: ... } }
Item {
    id: picker
    objectName: "contactClassificationPicker"

    // The opener's scroll controller; without one only the first page and the search serve.
    property Flickable scrollController: null
    // The search box's wait after the last key.
    property int searchInterval: 500
    readonly property var c: ContactScreens.classifications()
    readonly property var rows: c ? c.contactClassifications : []
    // The list's own scrolling view, for a sheet that drags with it.
    readonly property alias scroller: list.scroller
    readonly property alias searchField: list.searchField

    signal chosen(var group)

    function reload() { if (picker.c) picker.c.startGet("") }

    // The initial the bands go by: the name's first character, upper case.
    function initialOf(index) {
        const row = picker.rows[index]
        const name = row && row.name ? String(row.name) : ""
        return name.substring(0, 1).toUpperCase()
    }
    function headerOf(index) {
        const own = initialOf(index)
        return index === 0 || initialOf(index - 1) !== own ? (own !== "" ? own : " ") : ""
    }

    Component.onCompleted: reload()
    Component.onDestruction: search.cancel()
    onVisibleChanged: if (!visible) search.cancel()

    // A group created by the group form, whoever opened it, may fall on the first page.
    Connections {
        target: picker.c
        function onCreated() { picker.reload() }
    }

    Debounce {
        id: search
        interval: picker.searchInterval
        onTriggered: (text) => { if (picker.c) picker.c.startGet(text) }
    }

    ContainerList {
        id: list
        objectName: "classificationList"
        anchors.fill: parent
        showFilter: false
        slidable: false
        showCreateButton: false
        pagingEnabled: picker.scrollController !== null
        isLoading: !!picker.c && picker.c.isLoading
        isLoadingMore: !!picker.c && picker.c.isLoadingMore
        itemCount: picker.rows.length
        headerText: (index) => picker.rows.length >= 0 ? picker.headerOf(index) : ""
        headerDelegate: Component {
            Rectangle {
                property string headerText: ""
                objectName: "letterHeader"
                height: 40
                color: "#F5F7F8"
                CustomText {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.headerText
                    color: Theme.darkText
                    size: 15
                    weight: Font.ExtraBold
                }
            }
        }
        onSearch: (text) => search.run(text)
        onRefresh: picker.reload()
        onLoadMore: if (picker.c) picker.c.startLoadMore()

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var group: picker.rows[index] || ({})
                readonly property string name: group.name || ""
                objectName: "classificationRow " + name
                width: parent ? parent.width : 0
                implicitHeight: 64
                color: tap.pressed ? Theme.canvas : "white"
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
                    objectName: "classificationName"
                    anchors.left: avatar.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    color: Theme.primary
                    size: 16
                    weight: Font.DemiBold
                    maxLines: 1
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: picker.chosen(row.group)
                }
            }
        }
    }
}
