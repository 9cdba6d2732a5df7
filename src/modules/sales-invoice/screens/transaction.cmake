# The transaction screen: its two tabs, the order pane and the line sheet.
target_sources(pos_sales_invoice_screens PRIVATE screens/transactionroutes.cpp
    screens/transactionscreen.h screens/transactionscreen.cpp)
pos_sales_invoice_qml(SalesInvoiceView.qml TransactionOrderPane.qml ModalMoreMenu.qml)
