# The completed sales: the list, the unposted sales of a shift and the sale detail.
target_sources(pos_sales_invoice_screens PRIVATE screens/invoicesroutes.cpp)
