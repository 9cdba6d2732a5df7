# The menu block of the order panels' tests.
# The menu's own logic: the typed fields' one wait, Save, the formatters.
pos_add_test(tst_menuactions SOURCES tst_menuactions.cpp ordermenufixture.h LIBS pos_order_screens pos_testing)
# The menu's screens (QML test cases, offscreen, one run per file).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_menuscreens tst_menuscreens.cpp)
target_link_libraries(tst_menuscreens PRIVATE pos_order_live pos_order_screens pos_order_screensplugin pos_accounting_screens
    pos_accounting_screensplugin pos_user_management pos_ui pos_uiplugin pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_menuscreens PROPERTIES AUTOMOC ON)
foreach(screens menuportrait menulandscape)
    add_test(NAME tst_${screens} COMMAND tst_menuscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${screens}.qml)
    set_tests_properties(tst_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
        TIMEOUT 300)
endforeach()
# The side sheet opened as a dialog of the running shell.
pos_add_test(tst_shellmenusheet SOURCES tst_shellmenusheet.cpp LIBS pos_app pos_testing)
