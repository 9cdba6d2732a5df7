# The order screen's entry and its landscape layouts.
target_sources(pos_order_screens PRIVATE screens/orderviewstart.h screens/orderviewstart.cpp)
target_link_libraries(pos_order_screens PUBLIC pos_settings pos_product_attributes pos_companies)
pos_order_qml(OrderView.qml OrderTablet.qml LandscapeOrder.qml Separator.qml)
# The page an opened reservation message leads to.
target_sources(pos_order_screens PRIVATE screens/deeplinkingloader.h screens/deeplinkingloader.cpp)
pos_order_qml(DeepLinkingLoadingOrder.qml)
