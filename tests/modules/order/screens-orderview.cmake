# The order screen's entry: its start-up, the F12 gate and the layout's proportions.
pos_add_test(tst_orderviewstart SOURCES tst_orderviewstart.cpp LIBS pos_order_screens pos_backoffice pos_testing)
# The frame's layouts, F12 and the customer search (QML test cases, offscreen).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_orderviewscreens tst_orderviewscreens.cpp)
target_link_libraries(tst_orderviewscreens PRIVATE pos_order_screens pos_order_screensplugin pos_drawer pos_drawerplugin
    pos_contact_screens pos_contact_screensplugin pos_ui pos_uiplugin pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_orderviewscreens PROPERTIES AUTOMOC ON)
add_test(NAME tst_orderview COMMAND tst_orderviewscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_orderview.qml)
set_tests_properties(tst_orderview PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
    TIMEOUT 300)
# The page an opened reservation message leads to, over the stand-in back office.
pos_add_test(tst_deeplinkingloader SOURCES tst_deeplinkingloader.cpp LIBS pos_order_screens pos_notifications pos_backoffice pos_testing)
# The dine-in tables and the floor plan, over the stand-in back office.
pos_add_test(tst_tablemanagement SOURCES tst_tablemanagement.cpp LIBS pos_order pos_backoffice pos_testing)
# The floor plan's views and sheets (QML test cases, offscreen).
add_executable(tst_floorplanscreens tst_floorplanscreens.cpp)
target_link_libraries(tst_floorplanscreens PRIVATE pos_order_screens pos_order_screensplugin pos_ui pos_uiplugin
    pos_backoffice pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_floorplanscreens PROPERTIES AUTOMOC ON)
add_test(NAME tst_floorplan COMMAND tst_floorplanscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_floorplan.qml)
set_tests_properties(tst_floorplan PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
    TIMEOUT 300)
# The table view's tap on a table, over the stand-in back office.
pos_add_test(tst_tablechoice SOURCES tst_tablechoice.cpp cartfixture.h LIBS pos_order_screens pos_backoffice pos_testing)
