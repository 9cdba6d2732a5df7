# The dialogs block of the order panels' tests.
# The unit choosers' rows by the cart's rule.
pos_add_test(tst_dialogunitchoices SOURCES tst_dialogunitchoices.cpp LIBS pos_order_screens pos_testing)
# The unit chooser and the out-of-stock dialog (QML test cases, offscreen, one run per file).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_dialogscreens tst_dialogscreens.cpp)
target_link_libraries(tst_dialogscreens PRIVATE pos_order_live pos_order_screens pos_order_screensplugin pos_ui pos_uiplugin
    pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_dialogscreens PROPERTIES AUTOMOC ON)
foreach(screens dialogunitproduct dialogoutofstock)
    add_test(NAME tst_${screens} COMMAND tst_dialogscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${screens}.qml)
    set_tests_properties(tst_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
        TIMEOUT 300)
endforeach()
# The sales list's stock warning in the running shell.
pos_add_test(tst_dialogsaleslist SOURCES tst_dialogsaleslist.cpp LIBS pos_app pos_testing)
# The demo catalogue's variants and below-zero items through the cart's menu and stock gate.
pos_add_test(tst_dialogdemodata SOURCES tst_dialogdemodata.cpp ordermenufixture.h LIBS pos_order pos_testing)
target_compile_definitions(tst_dialogdemodata PRIVATE DEMO_FIXTURE="${PROJECT_SOURCE_DIR}/tests/support/fixtures/demo.json")
