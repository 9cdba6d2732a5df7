# The order summary panel and page, the payment summary, the order-type chooser and name dialog.
target_sources(pos_order_screens PRIVATE screens/summaryformat.h screens/summaryformat.cpp
    screens/summaryrows.h screens/summaryrows.cpp screens/summaryrows_panel.cpp)
# The tablet buttons read the dashboard's cashier shift.
target_link_libraries(pos_order_screens PUBLIC pos_dashboard)
pos_order_qml(SummaryOrder.qml SummaryOrderPortrait.qml BuildOrderItem.qml SummaryPayment.qml
    TabletButtonGroupActions.qml MobileButtonGroupActions.qml DialogDeleteAllProducts.qml
    ModalChooseOrderType.qml ModalOrderType.qml)
