# The open orders: the list, the order detail, the order filter and the saved transactions.
target_sources(pos_sales_invoice_screens PRIVATE screens/ordersroutes.cpp)
