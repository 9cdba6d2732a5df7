#!/bin/sh
# Draws the digital-payment account screens (registration with its e-mail dialog, the balance
# history with one row of each kind opened, the withdrawal with a custom amount) into
# docs/payment-methods/ at the desktop and phone sizes, offscreen, from the screen tests' runner
# (build it first: cmake --build build --target tst_digitalpaymentscreens).
# Usage: tools/qmlshot/digital-payment-pictures.sh [BUILD_DIR]   (default: build)
set -e
cd "$(dirname "$0")/../.."
runner="${1:-build}/tests/modules/payment-methods/tst_digitalpaymentscreens"
out="$PWD/docs/payment-methods"
mkdir -p "$out"
for size in 1920x1080 390x844; do
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false;*.warning=false" \
        DIGITAL_PAYMENT_PICTURES="$out" DIGITAL_PAYMENT_PICTURE_WIDTH="${size%x*}" DIGITAL_PAYMENT_PICTURE_HEIGHT="${size#*x}" \
        "$runner" -input tests/modules/payment-methods/qml/pictures_digitalpayment.qml >/dev/null
done
echo "pictures: $out/registration*.png $out/withdraw-history-*.png $out/withdrawal-custom-*.png"
