# The portrait order screen and its product list.
target_sources(pos_order_screens PRIVATE screens/portraitorderactions.h screens/portraitorderactions.cpp
    screens/portraitproductlist.h screens/portraitproductlist.cpp)
pos_order_qml(PortraitOrder.qml OrderPortraitListBuilder.qml GridProductOrder.qml OrdersCustomView.qml
    BottomSheetProductDetail.qml)
