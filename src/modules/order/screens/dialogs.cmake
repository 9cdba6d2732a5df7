# The unit chooser dialog and the out-of-stock dialog.
target_sources(pos_order_screens PRIVATE screens/unitchoices.h screens/unitchoices.cpp screens/dialogoutofstock.h)
pos_order_qml(ModalUnitProduct.qml ModalOutOfStock.qml)
