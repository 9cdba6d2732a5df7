# The splitpromo block of the order panels' tests.
# The obtained promotions' chips and the payment claim over the one cart.
pos_add_test(tst_promopanelchips SOURCES tst_promopanelchips.cpp cartfixture.h LIBS pos_order pos_testing)
# The split-bill sheet and the promotion panels (QML test cases, offscreen, one run per file).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_splitpromoscreens tst_splitpromoscreens.cpp cartfixture.h)
target_link_libraries(tst_splitpromoscreens PRIVATE pos_order_screens pos_order_screensplugin pos_ui pos_uiplugin
    pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_splitpromoscreens PROPERTIES AUTOMOC ON)
foreach(screens splitbill promopanels)
    add_test(NAME tst_${screens} COMMAND tst_splitpromoscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${screens}.qml)
    set_tests_properties(tst_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
        TIMEOUT 300)
endforeach()
