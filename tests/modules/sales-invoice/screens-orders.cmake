# The open orders', order detail's and saved transactions' tests.
# The hand-off of an open order to the cart and the promotion engine, against recording doubles.
pos_add_test(tst_salesorderhandoff SOURCES tst_salesorderhandoff.cpp
    LIBS pos_sales_invoice_screens pos_backoffice pos_testing)
# The list, the order detail and filter and the saved transactions (QML cases, offscreen, one run
# per file) on the real order controller over the stand-in back office and a recording cart.
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_orderscreens tst_orderscreens.cpp)
target_link_libraries(tst_orderscreens PRIVATE pos_sales_invoice_screens pos_sales_invoice_screensplugin pos_ui
    pos_uiplugin pos_backoffice pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_orderscreens PROPERTIES AUTOMOC ON)
foreach(screens salesorderlist salesorderdetail cartinvoiceview cartinvoicesaved salesorderrows salesorderpages)
    add_test(NAME tst_${screens} COMMAND tst_orderscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${screens}.qml)
    set_tests_properties(tst_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
        TIMEOUT 300)
endforeach()
