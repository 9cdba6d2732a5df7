# The summary block of the order panels' tests.
# A take-away or free-table order's name placeholders through a held order.
pos_add_test(tst_summaryheld SOURCES tst_summaryheld.cpp heldfixture.h LIBS pos_payment pos_order pos_backoffice pos_testing)
# The summary's rules: totals, counts, badge, discount and service texts, order types, shift checks.
pos_add_test(tst_summaryformat SOURCES tst_summaryformat.cpp LIBS pos_order_screens pos_testing)
# The summary's operations over the one cart and the live neighbours: rows, swipe, tap, order
# type and name, default customer, shift checks.
pos_add_test(tst_summarypanel SOURCES tst_summarypanel.cpp cartfixture.h LIBS pos_order_live pos_order_screens pos_testing)
# The summary panel, its page, the payment card and the order-type dialogs (QML test cases,
# offscreen, one run per file).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_summaryscreens tst_summaryscreens.cpp)
target_link_libraries(tst_summaryscreens PRIVATE pos_order_live pos_order_screens pos_order_screensplugin pos_contact_screens pos_contact_screensplugin pos_ui pos_uiplugin
    pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_summaryscreens PROPERTIES AUTOMOC ON)
foreach(screens summaryview summarydialogs)
    add_test(NAME tst_${screens} COMMAND tst_summaryscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${screens}.qml)
    set_tests_properties(tst_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
        TIMEOUT 300)
endforeach()
# A 5 % service charge the whole desktop road: the grid, the summary's figures, the checkout and the
# printed receipt agree on it and on the total.
pos_add_test(tst_summaryserviceroad SOURCES tst_summaryserviceroad.cpp
    LIBS pos_order_screens pos_order_live pos_payment pos_payment_screens pos_manual_sync pos_backoffice
    pos_fake_printers pos_escpos_decoder pos_testing)
