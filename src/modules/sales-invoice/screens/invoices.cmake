# The completed sales: the list, the unposted sales of a shift and the sale detail.
target_sources(pos_sales_invoice_screens PRIVATE screens/invoicesroutes.cpp
    screens/invoicerows.h screens/invoicerows.cpp screens/invoicedeletecheck.h screens/invoicedeletecheck.cpp
    screens/invoicedetailfigures.h screens/invoicedetailfigures.cpp)
target_link_libraries(pos_sales_invoice_screens PUBLIC pos_account_calls)
pos_sales_invoice_qml(SalesInvoiceListBuilder.qml SalesInvoiceRow.qml UnpostedBanner.qml
    SalesInvoiceDeleteDialogs.qml AdminDeleteSignIn.qml SalesInvoicesUnpostedView.qml SalesInvoiceDetail.qml
    SalesInvoiceEmptyState.qml)
