# The completed sales' and sale detail's tests.
# The list's groups and row amounts, and the detail's receipt figures.
pos_add_test(tst_invoicerows SOURCES tst_invoicerows.cpp LIBS pos_sales_invoice_screens pos_testing)
# A sale naming its customer and payment methods by id: shown as the stored records of those ids.
pos_add_test(tst_invoicereferences SOURCES tst_invoicereferences.cpp LIBS pos_sales_invoice_screens pos_testing)
# Sharing a receipt: the picture written whole, then handed on with its subject and text.
pos_add_test(tst_receiptshare SOURCES tst_receiptshare.cpp LIBS pos_sales_invoice_screens pos_testing)
# A sale's deletion after an administrator's sign-in, over the stand-in back office.
pos_add_test(tst_invoicedelete SOURCES tst_invoicedelete.cpp LIBS pos_sales_invoice_screens pos_backoffice pos_testing)
# The list, the unposted page and the sale detail (QML test cases, offscreen, one run per file).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_invoicescreens tst_invoicescreens.cpp)
target_link_libraries(tst_invoicescreens PRIVATE pos_sales_invoice_screens pos_sales_invoice_screensplugin pos_ui
    pos_uiplugin pos_backoffice pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_invoicescreens PROPERTIES AUTOMOC ON)
foreach(screens invoicelist invoicedetail)
    add_test(NAME tst_${screens} COMMAND tst_invoicescreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${screens}.qml)
    set_tests_properties(tst_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
        TIMEOUT 300)
endforeach()
