#!/bin/sh
# Draws the checkout screen (a card-terminal line short of the total, saved as a receivable) and the
# card-terminal dialog into docs/checkout at the desktop, tablet and phone sizes, offscreen, from
# the screen tests' runner (build it first: cmake --build build --target tst_checkoutframe).
set -e
cd "$(dirname "$0")/../.."
out="$PWD/docs/checkout"
mkdir -p "$out"
for size in 1920x1080 1280x800 390x844; do
    w=${size%x*}
    h=${size#*x}
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false" \
        CHECKOUT_PICTURES="$out" CHECKOUT_PICTURE_WIDTH=$w CHECKOUT_PICTURE_HEIGHT=$h \
        build/tests/modules/payment/tst_checkoutframe -input tests/modules/payment/qml/pictures_checkout.qml
done
