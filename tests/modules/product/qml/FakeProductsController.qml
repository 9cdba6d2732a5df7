import QtQuick

// The products controller under the names the list binds to, keeping what the list asked of it.
// The highlight moves as the controller's do (bounded by the count given).
QtObject {
    id: fake
    property var entries: []
    readonly property QtObject listedProducts: QtObject {
        readonly property int count: fake.entries.length
        function get(i) { return fake.entries[i] }
    }
    property bool isLoading: false
    property bool isLoadingMore: false
    property bool isUpdatingStatus: false
    property bool isUpdatingFavorite: false
    property string deletingId: ""
    property string openSlideId: ""
    property bool isListView: true
    property string searchValue: ""
    property int totalCount: entries.length
    property int page: 1
    property string selectedCategoryId: ""
    property string categoryText: "All Category"
    property string searchText: ""
    property string categorySearchText: ""
    property int highlightIndex: 0
    property int categoryHighlightIndex: 0
    property bool isKeyboardNavigation: false
    property bool isCategoryNavigation: false
    property bool isStartSelling: false
    property var routeArguments: ({})
    property var detailProduct: ({})
    // What the list asked, oldest first: "load", "more", "search:<text>", "category:<id>", ...
    property var calls: []
    signal productListChanged()

    function record(call) { calls = calls.concat([call]) }
    function count(call) { return calls.filter(c => c === call).length }

    // A change of the search text reads page 1 again (clearState's clearing does not).
    property bool clearing: false
    onSearchTextChanged: if (!clearing) { record("search:" + searchText); searchValue = searchText }
    function load() { record("load") }
    function loadMoreLocal() { record("more") }
    function setSearchValue(text) { searchValue = text }
    function selectProductCategory(category) {
        selectedCategoryId = category ? (category.id || "") : ""
        categoryText = category && category.id ? category.name : "All Category"
        record("category:" + selectedCategoryId)
    }
    function modalCategory() { record("categorySheet") }
    function setCategoryAndCloseBottomSheet(category) { selectProductCategory(category) }
    function clearState() {
        selectedCategoryId = ""
        categoryText = "All Category"
        clearing = true
        searchText = ""
        clearing = false
        record("clearState")
    }
    function highlightNextItem(n) { if (highlightIndex < n - 1) highlightIndex++; productListChanged() }
    function highlightPreviousItem() { if (highlightIndex > 0) highlightIndex--; productListChanged() }
    function highlightNextItemProductCategory(n) { if (categoryHighlightIndex < n - 1) categoryHighlightIndex++; productListChanged() }
    function highlightPreviousItemProductCategory() { if (categoryHighlightIndex > 0) categoryHighlightIndex--; productListChanged() }
    function setOpenSlideId(id) { openSlideId = id; productListChanged() }
    function setStatusProduct(entry) { record("status:" + entry.status) }
    function setFavoriteProduct(entry) { record("favorite:" + entry.is_favorite) }
    function deleteProduct(entry) { record("delete:" + entry.name) }
    function getRangePrice(entry) { return "Rp 15.000" }
    function isMultiPrice(entry) { return entry.products !== undefined && entry.products.length > 1 }
    function imageCondition(entry) { return false }
    function imageSource(entry) { return "" }
}
