# The tiles block of the order screens' tests.
# The tiles' operations and the tap on both layouts, against the recording cart.
pos_add_test(tst_tileactions SOURCES tst_tileactions.cpp LIBS pos_order_screens pos_recording_cart pos_testing)
# The tablet product side over the cart's feed from a real store.
pos_add_test(tst_tabletside SOURCES tst_tabletside.cpp LIBS pos_order_screens pos_recording_cart pos_backoffice pos_testing)
# The tablet product side and the tiles on screen (QML test cases, offscreen, one run per file).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_tabletsidescreens tst_tabletsidescreens.cpp)
target_link_libraries(tst_tabletsidescreens PRIVATE pos_order_screens pos_order_screensplugin pos_ui pos_uiplugin
    pos_backoffice pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_tabletsidescreens PROPERTIES AUTOMOC ON)
foreach(screens tabletsidescreen)
    add_test(NAME tst_${screens} COMMAND tst_tabletsidescreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${screens}.qml)
    set_tests_properties(tst_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
        TIMEOUT 300)
endforeach()
