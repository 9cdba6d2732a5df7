# The actions block of the order panels' tests.
# The summary's save, pay, split and reopen actions and the customer choice over the real cart,
# customer book and engine, the local store and the stand-in back office.
pos_add_test(tst_summaryactions SOURCES tst_summaryactions.cpp cartfixture.h
    LIBS pos_order_screens pos_order_live pos_backoffice pos_testing)
# The customer sheet (QML test cases, offscreen, one run per file).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_customersheet tst_customersheet.cpp cartfixture.h)
target_link_libraries(tst_customersheet PRIVATE pos_order_screens pos_order_screensplugin pos_contact_screens
    pos_contact_screensplugin pos_order_live pos_ui pos_uiplugin pos_backoffice pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_customersheet PROPERTIES AUTOMOC ON)
foreach(screens customersheet)
    add_test(NAME tst_${screens} COMMAND tst_customersheet -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_${screens}.qml)
    set_tests_properties(tst_${screens} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
        TIMEOUT 300)
endforeach()
