# The portrait block of the order screens' tests.
# The screen's operations and the product list's view of the cart.
pos_add_test(tst_portraitactions SOURCES tst_portraitactions.cpp cartfixture.h LIBS pos_drawer pos_order_screens pos_testing)
# The screen, its product list and the custom-order sheet (QML test cases, offscreen, one run per file).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_portraitscreens tst_portraitscreens.cpp cartfixture.h)
target_link_libraries(tst_portraitscreens PRIVATE pos_order_screens pos_order_screensplugin pos_drawer pos_drawerplugin
    pos_contact_screens pos_contact_screensplugin pos_ui pos_uiplugin pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_portraitscreens PROPERTIES AUTOMOC ON)
foreach(screens portraitorder portraitorderview portraitdetail)
    add_test(NAME tst_${screens} COMMAND tst_portraitscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${screens}.qml)
    set_tests_properties(tst_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
        TIMEOUT 300)
endforeach()
