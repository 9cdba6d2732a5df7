# The product tiles of the order screens and the tablet product side.
target_sources(pos_order_screens PRIVATE screens/producttileactions.h screens/producttileactions.cpp)
pos_order_qml(ProductGridTile.qml)
