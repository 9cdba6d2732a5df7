import QtQuick
import NeltoPos.Product

// A product list over a fake controller and fake categories, for the cases to drive.
Item {
    id: host
    property var entries: []
    property var categoryEntries: []
    property bool isFromStartSelling: false
    readonly property alias ctl: fake
    readonly property alias list: builder

    FakeProductsController { id: fake; entries: host.entries }
    QtObject {
        id: cats
        property var categories: host.categoryEntries
        property var categoriesWithAll: [{ id: "", name: "All Category" }].concat(categories)
        property var foundCategories: categoriesWithAll
        property bool isLoading: false
        function get() {}
        function search(text) {}
    }
    ProductsListBuilder {
        id: builder
        anchors.fill: parent
        controller: fake
        categoriesController: cats
        isFromStartSelling: host.isFromStartSelling
    }
}
