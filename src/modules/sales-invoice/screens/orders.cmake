# The open orders: the list, the order detail, the order filter and the saved transactions.
target_sources(pos_sales_invoice_screens PRIVATE screens/ordersroutes.cpp)
# What the open-orders pages ask of the cart; the cart (above this feature) installs it.
target_sources(pos_sales_invoice PRIVATE screens/ordercartcalls.h screens/ordercartcalls.cpp)
# The hand-off of an open order to the cart and the promotion engine.
target_sources(pos_sales_invoice_screens PRIVATE screens/salesorderhandoff.h screens/salesorderhandoff.cpp)
target_link_libraries(pos_sales_invoice_screens PUBLIC pos_product)
# The rows' and lines' rules the pages share: headings, amounts, swipe actions and kitchen steps.
target_sources(pos_sales_invoice_screens PRIVATE screens/salesorderrows.h screens/salesorderrows.cpp)
pos_sales_invoice_qml(SalesOrderListBuilder.qml SalesOrderRow.qml SalesOrderDetailView.qml
    SalesOrderFilterView.qml ModalFilter.qml CartInvoiceView.qml)
