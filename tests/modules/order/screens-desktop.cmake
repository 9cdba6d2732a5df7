# The desktop block of the order screens' tests: the grid cart, the function keys, the supervisor
# check (C++ over the stand-in back office) and the screen (QML test cases, offscreen).
pos_add_test(tst_desktopgrid SOURCES tst_desktopgrid.cpp tst_desktopfixture.h
    LIBS pos_order_screens pos_backoffice pos_testing)
pos_add_test(tst_desktopsupervisor SOURCES tst_desktopsupervisor.cpp tst_desktopfixture.h
    LIBS pos_order_screens pos_backoffice pos_testing)
pos_add_test(tst_panelbuttons SOURCES tst_panelbuttons.cpp tst_desktopfixture.h
    LIBS pos_drawer pos_order_screens pos_order_live pos_backoffice pos_testing)
pos_add_test(tst_desktoproad SOURCES tst_desktoproad.cpp
    LIBS pos_order_screens pos_order_live pos_outlet pos_payment pos_payment_screens pos_manual_sync pos_backoffice pos_testing)
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_desktopscreens tst_desktopscreens.cpp tst_desktopfixture.h)
target_link_libraries(tst_desktopscreens PRIVATE pos_order_screens pos_order_screensplugin pos_order_live
    pos_drawer pos_drawerplugin pos_contact_screens pos_contact_screensplugin pos_payment_screens
    pos_payment_screensplugin pos_ui pos_uiplugin pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_desktopscreens PROPERTIES AUTOMOC ON)
add_test(NAME tst_desktop COMMAND tst_desktopscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_desktop.qml)
set_tests_properties(tst_desktop PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
    TIMEOUT 300)
