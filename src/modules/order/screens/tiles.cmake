# The product tiles of the order screens and the tablet product side.
target_sources(pos_order_screens PRIVATE screens/producttileactions.h screens/producttileactions.cpp
    screens/tileproductside.h screens/tileproductside.cpp)
# The tap is the catalogue picker's choice.
target_link_libraries(pos_order_screens PUBLIC pos_products)
pos_order_qml(ProductGridTile.qml OrderTabletListBuilder.qml GridOrderProduct.qml ShimmerOrderProducts.qml
    TabletProductRow.qml TabletCategoryBar.qml TileMultiPriceIcon.qml)
