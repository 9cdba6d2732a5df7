#!/bin/sh
# Draws the sale-success dialogs (desktop, tablet and phone) and the QRIS and virtual-account pages into
# docs/checkout/, offscreen, from the success screens' test runner (build it first:
# cmake --build build --target tst_successscreens).
# Usage: tools/qmlshot/checkout-success-pictures.sh [BUILD_DIR]   (default: build)
set -e
cd "$(dirname "$0")/../.."
runner="${1:-build}/tests/modules/payment/tst_successscreens"
out="$(pwd)/docs/checkout"
mkdir -p "$out"
for size in 1280x800 1024x768 390x844; do
    CHECKOUT_PICTURES="$out" CHECKOUT_PICTURE_WIDTH="${size%x*}" CHECKOUT_PICTURE_HEIGHT="${size#*x}" \
        QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false;*.warning=false" \
        "$runner" -input tests/modules/payment/qml/pictures_checkoutsuccess.qml >/dev/null
done
echo "pictures: $out/success-*.png $out/qris-payment-*.png $out/virtual-account-payment-*.png"
