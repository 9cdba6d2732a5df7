import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import "productrows.js" as Rows

// The catalogue list: searched on every keystroke, filtered by category, paged ten at a time,
// as rows or tiles, driven by keys on desktop systems. In management mode a choice opens the
// entry; in start-selling mode it closes the products screen and puts the entry into the cart.
FocusScope {
    id: root
    property bool isFromDashboard: false
    property bool isFromStartSelling: false
    // Collaborators; each defaults to the registered one.
    property var controller: null
    property var categoriesController: null
    property var cart: null
    property var picker: null
    property var listActions: null
    readonly property var ctl: controller !== null ? controller : Controllers.get("ProductsController")
    readonly property var cats: categoriesController !== null ? categoriesController : Controllers.get("ProductCategoriesController")
    readonly property var orders: cart !== null ? cart : Controllers.get("OrdersController")
    readonly property var pick: picker !== null ? picker : Controllers.get("ProductPicker")
    readonly property var acts: listActions !== null ? listActions : Controllers.get("ProductListActions")

    readonly property string optionsSheetPage: "qrc:/qt/qml/NeltoPos/Product/ProductOptionsSheet.qml"
    readonly property string editKey: "data_stores.products.catalogs.edit"
    readonly property string deleteKey: "data_stores.products.catalogs.delete"

    readonly property bool desktop: Device.desktopSystem
    readonly property bool landscape: Device.landscape
    // Moves on every "product_list", so rows read their entry again.
    property int revision: 0
    readonly property int heldCount: ctl && ctl.listedProducts ? ctl.listedProducts.count : 0
    // The listed entries as an item model, when the controller holds them in one: the rows follow
    // its inserted rows and read a light copy of their entry.
    readonly property var listedModel: ctl && ctl.listedProducts && typeof ctl.listedProducts.rowFields === "function"
                                       ? ctl.listedProducts : null
    readonly property var categoryList: cats ? cats.categoriesWithAll : []
    readonly property alias containerList: list
    readonly property alias desktopCategoryBar: desktopBar
    readonly property alias confirmDialog: confirm
    property var pendingDelete: ({})
    property bool pendingFromSheet: false

    // The search field shown: the header's in portrait, the list's own in landscape.
    readonly property Item searchInput: landscape ? list.searchField : headerSearch

    // A page that does not fill the view gives nothing to scroll, so the next page is asked at once;
    // once per number of rows held, so pages that the filters empty do not ask forever. (The grid
    // keeps one pixel to pull for a refresh.)
    property int filledAt: -1
    function fillView() {
        const view = list.scroller
        if (heldCount < filledAt)
            filledAt = -1
        if (view && heldCount > 0 && heldCount !== filledAt && view.contentHeight <= view.height + 1 && !ctl.isLoading
                && !ctl.isLoadingMore && ctl.totalCount > heldCount) {
            filledAt = heldCount
            loadMore()
        }
    }

    function entryAt(index) {
        return revision >= 0 && index >= 0 && index < heldCount ? ctl.listedProducts.get(index) : null
    }
    // What a row shows of its entry; the actions take the whole entry (entryAt). Asked on every
    // list change, the fields are read again only when the row's stamp moved, and the same copy
    // is handed out until then, so a row whose entry did not change is not laid out again.
    property var shownRows: ({})
    function rowAt(index) {
        if (listedModel === null)
            return entryAt(index)
        const stamp = revision >= 0 && index >= 0 ? listedModel.rowStamp(index) : ""
        if (stamp === "")
            return undefined
        const kept = shownRows[index]
        if (kept && kept.stamp === stamp)
            return kept.fields
        const fields = listedModel.rowFields(index)
        shownRows[index] = { stamp: stamp, fields: fields }
        return fields
    }
    function headerOf(index) {
        const entry = rowAt(index)
        return entry ? Rows.letterHeader(entry, index > 0 ? rowAt(index - 1) : null) : ""
    }

    // --- the frame
    function start() {
        ctl.isStartSelling = isFromStartSelling
        ctl.isCategoryNavigation = false
        ctl.categoryHighlightIndex = 0
        ctl.load()
        if (desktop)
            focusLater.run()
        acts.startCatalogueDownload()
    }
    function search(text) {
        keptY = -1
        if (ctl.searchText !== text)
            ctl.searchText = text
    }
    function loadMore() {
        if (ctl.totalCount > heldCount && !ctl.isLoadingMore) {
            const view = list.scroller
            if (listedModel === null || !list.switchList)
                keptY = rowScroll.running ? rowScroll.to : (view ? view.contentY : 0)
            ctl.startLoadMoreLocal()
        }
    }
    // Rows of the model: a page asked only near the end (the list's own rule) is put where the
    // view keeps rows ready beyond its edge, and the view builds all of them in one frame; asked
    // while a view's height of rows is still below, its rows are built one at a time as they
    // scroll in.
    function readAhead() {
        const view = list.scroller
        if (listedModel === null || !list.switchList || !view || !view.moving)
            return
        const pixels = view.contentY - view.originY
        const maxExtent = Math.max(0, view.contentHeight - view.height)
        // Past the list's own mark the list asks itself (once: both would read a page each).
        if (maxExtent - pixels < view.height && !KitRules.shouldLoadMore(pixels, maxExtent))
            Qt.callLater(loadMore)
    }
    Connections {
        target: list.scroller
        function onContentYChanged() { root.readAhead() }
    }
    // Rows counted without a model (and the tiles) are built again when their number changes; a
    // further page puts the position back where the user was. Rows of the model stay where they
    // are, and a wheel's or finger's flick runs on.
    property real keptY: -1
    onHeldCountChanged: {
        if (heldCount === 0)
            shownRows = ({})
        Qt.callLater(fillView)
        if (keptY < 0)
            return
        const y = keptY
        keptY = -1
        Qt.callLater(() => { if (list && list.scroller) list.scroller.contentY = y })
    }
    function refresh() {
        keptY = -1
        acts.startCatalogueDownload()
        ctl.load()
    }
    function scrollRows(down) {
        const view = list.scroller
        if (!view)
            return
        const target = Rows.scrollOffset(ctl.highlightIndex, Device.windowHeight, down)
        rowScroll.to = Math.max(0, Math.min(target, Math.max(0, view.contentHeight - view.height)))
        rowScroll.restart()
    }
    function scrollCategories(by) {
        const f = desktopBar.flick
        // A press during the previous move goes on from where that move ends.
        const from = catScroll.running ? catScroll.to : f.contentX
        catScroll.to = Math.max(0, Math.min(from + by, Math.max(0, f.contentWidth - f.width)))
        catScroll.restart()
    }

    // --- keys
    function keyDown() {
        ctl.isKeyboardNavigation = true
        ctl.highlightNextItem(heldCount)
        scrollRows(true)
        loadMore()
    }
    function keyUp() {
        ctl.isKeyboardNavigation = true
        ctl.highlightPreviousItem()
        scrollRows(false)
    }
    function keyEnter() {
        const entry = entryAt(ctl.highlightIndex)
        if (!entry)
            return
        if (!isFromStartSelling) {
            openDetail(entry)
            return
        }
        ctl.clearState()
        pick.enter(entry)
    }
    function keyRight() {
        ctl.isCategoryNavigation = true
        ctl.highlightNextItemProductCategory(categoryList.length)
        scrollCategories(100)
        selectHighlightedCategory()
    }
    function keyLeft() {
        ctl.isCategoryNavigation = true
        ctl.highlightPreviousItemProductCategory()
        scrollCategories(-100)
        selectHighlightedCategory()
    }
    function selectHighlightedCategory() {
        const index = ctl.categoryHighlightIndex
        if (index >= 0 && index < categoryList.length)
            ctl.selectProductCategory(categoryList[index])
    }
    function keyTab() {
        ctl.isCategoryNavigation = false
        ctl.selectProductCategory(null)
        focusLater.run()
    }

    // --- a choice
    function openDetail(entry) {
        Navigator.go("/product/product_detail_view", entry)
    }
    function tapRow(entry, desktopRow) {
        if (!isFromStartSelling) {
            openDetail(entry)
            return
        }
        // After the arrow keys a click on a desktop row is ignored; Enter chooses.
        if (desktopRow && ctl.isKeyboardNavigation)
            return
        ctl.clearState()
        if (desktopRow)
            pick.tapDesktopRow(entry)
        else
            pick.tapRow(entry)
    }
    function chooseWithUnit(entry, conversion) {
        ctl.clearState()
        pick.tapUnit(entry, conversion)
    }

    // --- the actions on an entry
    function sliderOf(item) {
        let s = item
        while (s && s.swipe === undefined)
            s = s.parent
        return s
    }
    function toggleSlide(entry, item) {
        const slider = sliderOf(item)
        if (ctl.openSlideId !== "") {
            if (slider)
                slider.swipe.close()
            ctl.setOpenSlideId("")
        } else {
            if (slider)
                slider.swipe.open()
            ctl.setOpenSlideId(entry.id || "")
        }
    }
    function setStatus(entry) {
        const changed = Rows.copyOf(entry)
        changed.status = Rows.nextStatus(entry)
        ctl.setStatusProduct(changed)
    }
    function setFavorite(entry) {
        const changed = Rows.copyOf(entry)
        changed.is_favorite = !(entry.is_favorite === true)
        ctl.setFavoriteProduct(changed)
    }
    function editProduct(entry, fromSheet) {
        acts.editProduct(entry, fromSheet === true)
    }
    function handleDelete(entry, fromAnotherDialog) {
        pendingDelete = entry
        pendingFromSheet = fromAnotherDialog === true
        confirm.open()
    }
    function openModalOption(entry) {
        Navigator.goDialog(optionsSheetPage, { entry: entry, list: root })
    }
    function menuEdit(entry) {
        if (editGate.granted)
            editProduct(entry, false)
        else
            Snackbar.warning(Tr.t("dont_have_permission"))
    }
    function menuDelete(entry) {
        if (deleteGate.granted)
            handleDelete(entry, false)
        else
            Snackbar.warning(Tr.t("dont_have_permission"))
    }
    function serve(index) {
        // The stock status saves the whole entry: it takes the edit right.
        if (!editGate.granted) {
            Snackbar.warning(Tr.t("dont_have_permission"))
            return
        }
        const entry = entryAt(index)
        if (entry)
            setStatus(entry)
    }

    AccessGate { id: editGate; aclKey: root.editKey }
    AccessGate { id: deleteGate; aclKey: root.deleteKey }
    // The search field takes the focus a moment after the list (and after Tab) on desktop systems.
    Debounce {
        id: focusLater
        objectName: "focusLater"
        interval: 800
        onTriggered: if (root.searchInput) root.searchInput.forceActiveFocus()
    }
    Connections {
        target: root.ctl
        function onProductListChanged() { root.revision++; Qt.callLater(root.fillView) }
    }
    Connections {
        target: root.acts
        function onEdited(fromSheet) {
            root.ctl.load()
            if (fromSheet)
                Navigator.close()
        }
    }
    Component.onCompleted: start()

    NumberAnimation {
        id: rowScroll
        target: list.scroller
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
    }
    NumberAnimation {
        id: catScroll
        target: desktopBar.flick
        property: "contentX"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    Column {
        id: frame
        anchors.fill: parent

        // Portrait: the search row (with the list-or-grid switch off desktop systems) and the chips.
        Rectangle {
            objectName: "portraitHeader"
            visible: !root.landscape
            width: parent.width
            height: visible ? 67 : 0
            color: "white"
            Row {
                anchors.fill: parent
                anchors.topMargin: 10
                anchors.bottomMargin: 10
                anchors.rightMargin: 12
                InputFieldCustom {
                    id: headerSearch
                    objectName: "headerSearch"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (switchBox.visible ? switchBox.width + 8 : 0)
                    leftPadding: 16
                    rightPadding: 4
                    isDense: true
                    contentPadding: 12
                    maxLength: 500
                    hintText: Tr.t("search") + " " + Tr.t("product")
                    prefixIcon: Component { Icon { name: "search"; color: Theme.hint; size: 22 } }
                    suffixIcon: Component {
                        Icon {
                            objectName: "headerSearchClear"
                            name: "close"
                            size: 20
                            color: Theme.hint
                            scale: headerSearch.text !== "" ? 1 : 0
                            Behavior on scale { NumberAnimation { duration: 500 } }
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -8
                                enabled: headerSearch.text !== ""
                                onClicked: { headerSearch.text = ""; root.search("") }
                            }
                        }
                    }
                    onChanged: (t) => root.search(t)
                    // The done key only lets the field go.
                    onSubmitted: headerSearch.field.focus = false
                }
                Rectangle {
                    id: switchBox
                    objectName: "headerSwitch"
                    visible: !root.desktop
                    width: 84
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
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
                                readonly property bool current: (index === 0) === (root.ctl ? root.ctl.isListView : true)
                                objectName: "switch_" + modelData
                                width: 40; height: 36; radius: 8
                                color: current ? "#2D98DA" : "transparent"
                                Icon { anchors.centerIn: parent; name: parent.modelData; size: 20; color: parent.current ? "white" : "#A5AEBD" }
                                MouseArea { anchors.fill: parent; onClicked: root.ctl.isListView = !root.ctl.isListView }
                            }
                        }
                    }
                }
            }
        }
        ProductCategoryBar {
            objectName: "portraitBar"
            visible: !root.landscape
            width: parent.width
            height: visible ? 50 : 0
            controller: root.ctl
            categoriesController: root.cats
        }
        ProductCategoryBar {
            id: desktopBar
            objectName: "desktopBar"
            visible: root.desktop
            width: parent.width
            height: visible ? 50 : 0
            desktop: true
            controller: root.ctl
            categoriesController: root.cats
            KeyBoardShortcuts { objectName: "rightKey"; anchors.fill: parent; enabled: root.desktop; keySet: [Qt.Key_Right]; onShortcut: root.keyRight() }
            KeyBoardShortcuts { objectName: "leftKey"; anchors.fill: parent; enabled: root.desktop; keySet: [Qt.Key_Left]; onShortcut: root.keyLeft() }
            KeyBoardShortcuts { objectName: "tabKey"; anchors.fill: parent; enabled: root.desktop; keySet: [Qt.Key_Tab]; onShortcut: root.keyTab() }
        }

        Item {
            width: parent.width
            height: parent.height - y
            ContainerList {
                id: list
                objectName: "productsList"
                anchors.fill: parent
                itemCount: root.heldCount
                rowModel: root.listedModel
                reuseRows: root.listedModel !== null
                showSearch: root.landscape
                hintSearch: Tr.t("search") + " " + Tr.t("product")
                filterText: root.ctl ? (root.ctl.selectedCategoryId ? root.ctl.categoryText : Tr.t("all") + " " + Tr.t("category")) : ""
                showTextInputFilter: !root.desktop && root.landscape
                switchList: root.desktop ? true : (root.ctl ? root.ctl.isListView : true)
                showSwitch: !root.desktop && root.landscape
                slidable: root.desktop ? (root.orders ? root.orders.isAdmin === true : false) : true
                hasEdit: true
                hasDelete: true
                hasServe: true
                aclEdit: root.editKey
                aclDelete: root.deleteKey
                isLoading: root.ctl ? root.ctl.isLoading : false
                isLoadingMore: root.ctl ? root.ctl.isLoadingMore : false
                headerText: (index) => root.headerOf(index)
                headerDelegate: Component { ProductLetterHeader {} }
                onSearch: (text) => root.search(text)
                onLoadMore: root.loadMore()
                onRefresh: root.refresh()
                onSwitchPressed: root.ctl.isListView = !root.ctl.isListView
                onTextInputFilterPressed: root.ctl.modalCategory()
                onEditTapped: (index) => { const e = root.entryAt(index); if (e) root.editProduct(e, false) }
                onDeleteTapped: (index) => { const e = root.entryAt(index); if (e) root.handleDelete(e, false) }
                onServeTapped: (index) => root.serve(index)
                onRowClosed: (index) => {
                    const e = root.entryAt(index)
                    if (e && root.ctl.openSlideId === e.id)
                        root.ctl.setOpenSlideId("")
                }

                rowDelegate: Component {
                    ProductRow {
                        width: parent ? parent.width : 0
                        list: root
                        rowIndex: index
                        entry: root.rowAt(index) || ({})
                        desktop: root.desktop
                    }
                }
                gridDelegate: Component {
                    GridProductTile {
                        width: parent ? parent.width : 0
                        entry: root.entryAt(tileIndex) || ({})
                        controller: root.ctl
                        isFromDashboard: root.isFromDashboard
                        onTapped: (entry) => root.openModalOption(entry)
                    }
                }
            }
            KeyBoardShortcuts { objectName: "downKey"; anchors.fill: parent; keySet: [Qt.Key_Down]; onShortcut: root.keyDown() }
            KeyBoardShortcuts { objectName: "upKey"; anchors.fill: parent; keySet: [Qt.Key_Up]; onShortcut: root.keyUp() }
            KeyBoardShortcuts { objectName: "enterKey"; anchors.fill: parent; keySet: [Qt.Key_Return]; onShortcut: root.keyEnter() }
            KeyBoardShortcuts { objectName: "numpadEnterKey"; anchors.fill: parent; keySet: [Qt.Key_Enter]; onShortcut: root.keyEnter() }
        }
    }

    // Bound both ways: the controller's search text shows in both fields (a choice clears it).
    Binding { target: list; property: "searchText"; value: root.ctl ? root.ctl.searchText : "" }
    Binding { target: headerSearch; property: "text"; value: root.ctl ? root.ctl.searchText : "" }

    ModalAlertGlobal {
        id: confirm
        objectName: "deleteConfirm"
        type: "danger"
        title: Tr.t("delete") + " " + Rows.displayName(root.pendingDelete)
        message: Tr.t("delete_confirmation")
        cancelText: Tr.t("cancel")
        confirmText: Tr.t("delete")
        onCancel: close()
        onConfirm: {
            root.ctl.deleteProduct(root.pendingDelete)
            close()
            if (root.pendingFromSheet)
                Navigator.close()
        }
    }
}
