#!/bin/sh
# Draws checkout's side panels (card-terminal lines, shortfall, receivable row) and the
# administrator dialog into docs/checkout/ at the desktop and phone sizes, offscreen, from the
# side panels' screen-test runner (build it first: cmake --build build --target tst_checkoutpanelscreens).
# Usage: tools/qmlshot/checkout-panels-pictures.sh [BUILD_DIR]   (default: build)
set -e
cd "$(dirname "$0")/../.."
runner="${1:-build}/tests/modules/payment/tst_checkoutpanelscreens"
out="$PWD/docs/checkout"
mkdir -p "$out"
for size in 1920x1080 390x844; do
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false" \
        CHECKOUT_PICTURES="$out" CHECKOUT_PICTURE_WIDTH="${size%x*}" CHECKOUT_PICTURE_HEIGHT="${size#*x}" \
        "$runner" -input tests/modules/payment/qml/pictures_checkoutpanels.qml >/dev/null
done
echo "pictures: $out/checkout-panels-*.png $out/checkout-admin-dialog-*.png"
