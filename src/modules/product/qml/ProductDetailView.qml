import QtQuick
import NeltoPos.Ui
import NeltoPos.Product

// "/product/product_detail_view": the entry of the route's argument, kept in the products
// controller as the detail entry and drawn from there.
ProductDetailContent {
    id: page
    objectName: "productDetailPage"
    // The registered controllers (tests give their own).
    property var products: Controllers.get("ProductsController")
    property var sellingPrices: Controllers.get("SellingPricesController")
    property var lookups: CatalogueLookups
    // The shared recipe controller: the single item's recipe, and the opener of the recipe screens.
    property var ingredients: Controllers.get("IngredientsFormController")
    property var argument: Navigator.currentArgument
    property bool online: Connectivity.isConnected
    readonly property string stockSheetPage: "qrc:/qt/qml/NeltoPos/Product/ModalStockSheet.qml"

    product: products && products.detailProduct ? products.detailProduct : ({})
    categoryName: lookups.categoryName(entry.category && entry.category.id ? entry.category.id : "")
    unitName: lookups.unitName(storedFirstItem && storedFirstItem.unit && storedFirstItem.unit.id ? storedFirstItem.unit.id : "")
    priceRows: {
        const rows = {}
        if (!sellingPrices)
            return rows
        for (let i = 0; i < items.length; ++i) {
            const id = items[i].id
            if (id)
                rows[id] = sellingPrices.getSellingPrices(id) || []
        }
        return rows
    }

    recipeOpenable: !!ingredients
    recipeLoading: ingredients ? ingredients.isLoadingRecipe : false
    recipe: {
        if (!ingredients || items.length !== 1 || !firstItem)
            return []
        const read = ingredients.loadedRecipe
        return read.productId === firstItem.id ? read.raw_materials : []
    }
    onRecipeRequested: ingredients.startOpenRecipeOf(entry)
    function loadRecipe() {
        if (ingredients && !entry.is_package && items.length === 1)
            ingredients.loadRecipe(items[0])
    }

    function showModalStock(item) {
        if (!item)
            return
        if (!online) {
            Snackbar.warning("Please check your connection")
            return
        }
        Navigator.goDialog(stockSheetPage, { itemId: item.id || "", itemName: item.name || "" })
    }

    onStockRequested: (item) => showModalStock(item)
    onBack: Navigator.close()
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    Component.onCompleted: {
        // An entry handed by the list becomes the detail entry; without one the last stays.
        if (argument && typeof argument === "object" && argument.id !== undefined && products)
            products.detailProduct = argument
        page.loadRecipe()
    }
}
