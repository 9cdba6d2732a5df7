#!/bin/sh
# Draws the promotion kinds, list, detail and tour sheet pictures of docs/promotions at the desktop,
# tablet and phone sizes, offscreen, from the screen tests' runner (build it first:
# cmake --build build --target tst_promoscreens).
set -e
cd "$(dirname "$0")/../.."
out="$PWD/docs/promotions"
mkdir -p "$out"
for size in 1920x1080 1280x800 390x844; do
    w=${size%x*}
    h=${size#*x}
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false" \
        PROMO_PICTURES="$out" PROMO_PICTURE_WIDTH=$w PROMO_PICTURE_HEIGHT=$h \
        build/tests/modules/promo/tst_promoscreens -input tests/modules/promo/qml/pictures_promoscreens.qml
done
