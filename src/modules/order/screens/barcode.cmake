# Barcode input on the order screens: the keyboard-type scanner, the camera shot decoded, the scan flow.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ZXING REQUIRED IMPORTED_TARGET zxing)
target_sources(pos_order_screens PRIVATE screens/barcodescan.h screens/barcodescan.cpp)
target_link_libraries(pos_order_screens PUBLIC PkgConfig::ZXING)
pos_order_qml(BarcodeScanner.qml)
