# The barcode input as the three layouts wire it: the desktop grid's scanner keys, the tablet's
# barcode button, the phone's scan action and quantity sheet (QML test cases, offscreen).
find_package(Qt6 REQUIRED COMPONENTS QuickTest)
add_executable(tst_barcodewiringscreens tst_barcodewiringscreens.cpp tst_desktopfixture.h)
target_link_libraries(tst_barcodewiringscreens PRIVATE pos_order_screens pos_order_screensplugin pos_order_live
    pos_drawer pos_drawerplugin pos_contact_screens pos_contact_screensplugin pos_payment_screens
    pos_payment_screensplugin pos_ui pos_uiplugin pos_backoffice pos_testing Qt6::QuickTest Qt6::Quick)
set_target_properties(tst_barcodewiringscreens PROPERTIES AUTOMOC ON)
add_test(NAME tst_barcodewiring COMMAND tst_barcodewiringscreens -input ${CMAKE_CURRENT_SOURCE_DIR}/qml/tst_barcodewiring.qml)
set_tests_properties(tst_barcodewiring PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;POS_SETTINGS=${CMAKE_CURRENT_BINARY_DIR}/no-settings.ini"
    TIMEOUT 300)
