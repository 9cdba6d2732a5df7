#!/bin/sh
# Draws the payment-method list, the card-terminal and other-method forms (empty and filled) and
# the bank sheet of docs/payment-methods at the desktop and phone sizes, offscreen, from the screen
# tests' runner (build it first: cmake --build build --target tst_paymentmethodscreens).
set -e
cd "$(dirname "$0")/../.."
out="$PWD/docs/payment-methods"
mkdir -p "$out"
for size in 1920x1080 390x844; do
    w=${size%x*}
    h=${size#*x}
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false" \
        PAYMENT_METHOD_PICTURES="$out" PAYMENT_METHOD_PICTURE_WIDTH=$w PAYMENT_METHOD_PICTURE_HEIGHT=$h \
        build/tests/modules/payment-methods/tst_paymentmethodscreens -input tests/modules/payment-methods/qml/pictures_paymentmethods.qml
done
