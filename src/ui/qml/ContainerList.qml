import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The body of a list screen: search row, then a spinner, a placeholder or the rows (flat, grouped
// or grid). It keeps no data: the screen gives the count and delegates and answers the signals.
Item {
    id: root
    // Rows and their state.
    property int itemCount: 0
    // The rows as an item model, for a screen that holds them in one (itemCount stays their
    // number): rows added to or taken from the model are built or dropped alone, so a further
    // page leaves the rows already shown as they are. In grouped mode it stands for groupedList
    // (see StickyHeaderList's rowModel).
    property var rowModel: null
    // Rows scrolled out of sight are kept for the rows scrolling in instead of being built anew,
    // for row delegates that follow `index` by bindings alone. A kept row closes its swipe pane
    // at once and its content's settle() runs, when it has one.
    property bool reuseRows: false
    property bool isLoading: false
    property bool isLoadingMore: false
    property bool refreshing: false
    // Row content: `index` is set. headerText(index) gives a heading drawn above row index.
    property Component rowDelegate: null
    property var headerText: null
    property Component headerDelegate: defaultHeader
    property Component gridDelegate: null
    property bool separatedList: true
    property bool switchList: true
    property bool showSwitch: false
    property bool pagingEnabled: true
    // Grouped mode (StickyHeaderList).
    property bool stickyHeader: false
    property var groupedList: []
    property Component stickyHeaderDelegate: null
    property Component stickyRowDelegate: null
    property bool showStickyHeaderLoadMore: false
    property Component loadmoreWidget: null
    // Search row.
    property bool showSearch: true
    property string hintSearch: ""
    property alias searchText: searchField.text
    readonly property alias searchField: searchField
    // A submit ends the editing (the on-screen keyboard goes away) unless the list answers Enter
    // itself and the next keys belong to the search (a desktop picker).
    property bool submitKeepsFocus: false
    property bool showFilter: false
    property bool isFilter: false
    property bool showTextInputFilter: false
    property string filterText: ""
    property Component bottomSearchWidget: null
    // Swipe actions of each row.
    property bool slidable: true
    property bool hasEdit: false
    property bool hasDelete: false
    property bool hasServe: false
    property string aclEdit: ""
    property string aclDelete: ""
    property bool isEditLoading: false
    // Create button and placeholders.
    property bool showCreateButton: false
    property Component emptyImage: null
    // The empty state's second line; the kit's product line when a list names nothing else.
    property string emptyHint: Tr.t("please_click_add_product")
    property bool noConnection: true
    // Lists that work without the network (the printer list) never show the offline placeholder.
    property bool ignoreOffline: false
    property bool online: Connectivity.isConnected
    // The user scrolls towards the end (floating buttons slide away while it is true). The
    // application-wide scroll mark follows it, for screens whose buttons sit outside the list.
    property bool isOnScroll: false
    onIsOnScrollChanged: {
        Controllers.scrollState().isOnScroll = isOnScroll
    }

    signal search(string text)
    // Enter in the search box, after `search` was told the text.
    signal searchSubmitted(string text)
    signal searchFocus()
    signal loadMore()
    signal refresh()
    signal filterPressed()
    signal textInputFilterPressed()
    signal switchPressed()
    signal editTapped(int index)
    signal deleteTapped(int index)
    signal serveTapped(int index)
    signal rowOpened(int index)
    signal rowClosed(int index)
    signal createPressed()

    readonly property string area: KitRules.mainArea(isLoading, itemCount, online || ignoreOffline, noConnection, switchList)
    readonly property Flickable scroller: area === "grid" ? grid : (stickyHeader ? sticky : list)

    function scrolled(view, movingUp) {
        if (!pagingEnabled)
            return
        const pixels = view.contentY - view.originY
        const maxExtent = Math.max(0, view.contentHeight - view.height)
        const after = maxExtent - pixels
        if (pixels >= 0 && pixels <= maxExtent && after > 0)
            isOnScroll = !movingUp
        // Asked after the frame being drawn, so that a page read is not added to the frame's work.
        if (KitRules.shouldLoadMore(pixels, maxExtent))
            Qt.callLater(root.loadMore)
    }

    Component {
        id: defaultHeader
        StickyHeader { property string headerText: ""; title: headerText }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The search row: a white band 67 high.
        Rectangle {
            visible: root.showSearch
            Layout.fillWidth: true
            Layout.preferredHeight: 67
            color: "white"
            RowLayout {
                anchors.fill: parent
                anchors.topMargin: 10
                anchors.bottomMargin: 10
                anchors.rightMargin: 12
                spacing: 0
                InputFieldCustom {
                    objectName: "textInputFilter"
                    visible: root.showTextInputFilter
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    leftPadding: 20
                    rightPadding: 0
                    readOnly: true
                    isDense: true
                    contentPadding: 12
                    text: root.filterText
                    suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                    onTapped: root.textInputFilterPressed()
                }
                InputFieldCustom {
                    id: searchField
                    objectName: "searchField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    leftPadding: root.showTextInputFilter ? 10 : 20
                    rightPadding: 8
                    isDense: true
                    contentPadding: 12
                    capitalizeWords: true
                    hintText: root.hintSearch !== "" ? root.hintSearch : Tr.t("search")
                    prefixIcon: Component { Icon { name: "search"; color: Theme.hint; size: 22 } }
                    suffixIcon: Component {
                        Icon {
                            objectName: "searchClear"
                            visible: searchField.text !== ""
                            name: "close"
                            size: 20
                            color: Theme.hint
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -8
                                onClicked: { searchField.text = ""; root.search("") }
                            }
                        }
                    }
                    onChanged: (t) => root.search(t)
                    onSubmitted: (t) => {
                        if (!root.submitKeepsFocus)
                            searchField.Window.window.contentItem.forceActiveFocus()
                        root.search(t)
                        root.searchSubmitted(t)
                    }
                    onTapped: root.searchFocus()
                }
                Item {
                    visible: root.showFilter
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    Icon {
                        objectName: "filterButton"
                        anchors.centerIn: parent
                        name: "filter"
                        size: 28
                        color: root.isFilter ? Theme.accent : Theme.hint
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.filterPressed() }
                }
                Rectangle {
                    visible: root.showSwitch
                    Layout.leftMargin: 8
                    Layout.preferredWidth: 84
                    Layout.preferredHeight: 40
                    radius: 8
                    color: Theme.canvas
                    Row {
                        anchors.centerIn: parent
                        spacing: 2
                        Repeater {
                            model: ["list", "grid"]
                            Rectangle {
                                required property string modelData
                                required property int index
                                readonly property bool selected: (index === 0) === root.switchList
                                width: 40; height: 36; radius: 8
                                color: selected ? Theme.accent : "transparent"
                                Icon { anchors.centerIn: parent; name: parent.modelData; size: 20; color: parent.selected ? "white" : Theme.hint }
                                MouseArea { anchors.fill: parent; onClicked: root.switchPressed() }
                            }
                        }
                    }
                }
            }
        }
        Loader {
            Layout.fillWidth: true
            active: root.bottomSearchWidget !== null
            visible: active
            sourceComponent: root.bottomSearchWidget
        }

        Item {
            id: mainArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Spinner {
                objectName: "listLoading"
                anchors.centerIn: parent
                visible: root.area === "loading"
                width: 36; height: 36; lineWidth: 3
            }
            TryAgainState {
                objectName: "tryAgainState"
                visible: root.area === "tryAgain"
                anchors.centerIn: parent
                width: parent.width
                onTryAgain: root.refresh()
            }
            Loader {
                visible: root.area === "empty"
                anchors.centerIn: parent
                width: parent.width
                sourceComponent: root.emptyImage !== null ? root.emptyImage : emptyState
                Component { id: emptyState; EmptyState { objectName: "emptyState"; height: implicitHeight; hint: root.emptyHint; onTryAgain: root.refresh() } }
            }

            // Flat rows.
            ListView {
                id: list
                objectName: "listRows"
                visible: root.area === "list" && !root.stickyHeader
                anchors.fill: parent
                model: visible ? (root.rowModel ? root.rowModel : root.itemCount) : 0
                reuseItems: root.reuseRows
                // The view keeps its current row (the first) built and guesses its place again as rows
                // of other heights scroll by; its (empty) highlight would follow each guess at 400 px a
                // second, redrawing the window long after the rows stopped.
                highlightFollowsCurrentItem: false
                boundsBehavior: Flickable.DragAndOvershootBounds
                property real lastY: 0
                onContentYChanged: { root.scrolled(list, contentY < lastY); lastY = contentY }
                onDragEnded: if (contentY - originY < -80) root.refresh()
                delegate: Column {
                    id: rowBox
                    required property int index
                    width: list.width
                    ListView.onPooled: slider.settle()
                    readonly property string heading: typeof root.headerText === "function" ? (root.headerText(index) || "") : ""
                    Loader {
                        width: parent.width
                        active: rowBox.heading !== ""
                        // A reused row whose heading goes keeps the Loader's old height: hidden, the column skips it.
                        visible: active
                        sourceComponent: root.headerDelegate
                        onLoaded: item.headerText = Qt.binding(() => rowBox.heading)
                    }
                    SliderItem {
                        id: slider
                        objectName: "row" + rowBox.index
                        rowIndex: rowBox.index
                        content: root.rowDelegate
                        slidable: root.slidable
                        hasEdit: root.hasEdit
                        hasDelete: root.hasDelete
                        hasServe: root.hasServe
                        aclEdit: root.aclEdit
                        aclDelete: root.aclDelete
                        isEditLoading: root.isEditLoading
                        onEditTapped: (i) => root.editTapped(i)
                        onDeleteTapped: (i) => root.deleteTapped(i)
                        onServeTapped: (i) => root.serveTapped(i)
                        onPaneOpened: root.rowOpened(rowBox.index)
                        onPaneClosed: root.rowClosed(rowBox.index)
                        listView: list
                    }
                    Rectangle {
                        width: parent.width
                        height: root.separatedList && rowBox.index < root.itemCount - 1 ? 1 : 0
                        color: Theme.lightGrey
                    }
                    // The load-more area under the last row (never under the first).
                    Item {
                        objectName: "loadMoreArea"
                        visible: KitRules.hasLoadMoreArea(rowBox.index, root.itemCount)
                        width: parent.width
                        height: visible ? 100 : 0
                        Spinner { objectName: "loadMoreSpinner"; anchors.centerIn: parent; visible: root.isLoadingMore }
                    }
                }
            }

            // Grouped rows with pinned headings.
            StickyHeaderList {
                id: sticky
                visible: root.area === "list" && root.stickyHeader
                anchors.fill: parent
                groupedList: visible ? root.groupedList : []
                rowModel: root.rowModel
                headerDelegate: root.stickyHeaderDelegate
                rowDelegate: root.stickyRowDelegate
                showStickyHeaderLoadMore: root.showStickyHeaderLoadMore
                loadmoreWidget: root.loadmoreWidget
                property real lastY: 0
                onContentYChanged: { root.scrolled(sticky, contentY < lastY); lastY = contentY }
                onDragEnded: if (contentY - originY < -80) root.refresh()
            }

            // Grid: a staggered grid, 4 columns in landscape and 2 in portrait.
            Flickable {
                id: grid
                objectName: "gridTiles"
                visible: root.area === "grid"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                contentHeight: Math.max(height + 1, columns.implicitHeight + 10)
                boundsBehavior: Flickable.DragAndOvershootBounds
                property real lastY: 0
                onContentYChanged: { root.scrolled(grid, contentY < lastY); lastY = contentY }
                onDragEnded: if (contentY < -80) root.refresh()
                readonly property int columnCount: KitRules.gridColumns(Device.landscape)
                readonly property real columnSpacing: KitRules.gridColumnSpacing(Device.isTablet)
                Row {
                    id: columns
                    x: 0
                    y: 5
                    spacing: grid.columnSpacing
                    Repeater {
                        model: grid.visible ? grid.columnCount : 0
                        Column {
                            id: col
                            required property int index
                            width: (grid.width - 5 - (grid.columnCount - 1) * grid.columnSpacing) / grid.columnCount
                            spacing: 10
                            Repeater {
                                model: Math.max(0, Math.ceil((root.itemCount - col.index) / grid.columnCount))
                                Loader {
                                    required property int index
                                    width: col.width
                                    sourceComponent: root.gridDelegate
                                    property int tileIndex: index * grid.columnCount + col.index
                                }
                            }
                        }
                    }
                }
            }

            Spinner {
                visible: root.refreshing
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12
                lineWidth: 2.5
            }

            // The circular create button over the rows (list modes only).
            Rectangle {
                objectName: "createButton"
                visible: root.showCreateButton && root.area === "list"
                width: 80; height: 80; radius: 40
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: 16
                anchors.bottomMargin: 10
                color: Theme.accent
                Icon { anchors.centerIn: parent; name: "add"; color: "white"; size: 32; strokeWidth: 2.5 }
                MouseArea { anchors.fill: parent; onClicked: root.createPressed() }
            }
        }
    }
}
