#!/bin/sh
# Draws the promotion form ("special", "by_quantity", "by_product") and its bundle and product
# sheets into docs/promotions/ at the desktop, tablet and phone sizes, through the form screens'
# test runner over the stand-in back office and a catalogue of its own.
# Usage: tools/qmlshot/promo-form-pictures.sh [BUILD_DIR]   (default: build; built with the tests)
set -e
cd "$(dirname "$0")/../.."
runner="${1:-build}/tests/modules/promo/tst_promoformscreens"
out="$(pwd)/docs/promotions"
mkdir -p "$out"
for size in 1920x1080 1280x800 390x844; do
    desktop=0
    [ "$size" = 1920x1080 ] && desktop=1
    PROMO_PICTURES="$out" PROMO_PICTURE_WIDTH="${size%x*}" PROMO_PICTURE_HEIGHT="${size#*x}" \
        PROMO_PICTURE_DESKTOP=$desktop QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.debug=false;*.warning=false" \
        "$runner" -input tests/modules/promo/qml/pictures_promoform.qml >/dev/null
done
echo "pictures: $out/promo-form-*.png $out/promo-bundle-sheet-*.png $out/promo-product-sheet-*.png"
