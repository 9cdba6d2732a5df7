# The transaction screen's tests.
# Whether opening it asks for the cashier sheet, and the line sheet's actions per kitchen state.
pos_add_test(tst_transactioncashier SOURCES tst_transactioncashier.cpp LIBS pos_sales_invoice_screens pos_testing)
# The page offscreen over the real controllers: tabs per form factor, the app bar and drawer, the
# pane's rows, figures and actions, and the line sheet.
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_transactionscreens tst_transactionscreens.cpp)
target_link_libraries(tst_transactionscreens PRIVATE pos_sales_invoice_screens pos_sales_invoice_screensplugin
    pos_ui pos_uiplugin pos_backoffice pos_testing Qt6::QuickTest Qt6::Quick)
target_compile_definitions(tst_transactionscreens PRIVATE POS_STANDINS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/qml/standins")
set_target_properties(tst_transactionscreens PROPERTIES AUTOMOC ON)
add_test(NAME tst_transactionscreen COMMAND tst_transactionscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_transactionscreen.qml)
set_tests_properties(tst_transactionscreen PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
    TIMEOUT 300)
