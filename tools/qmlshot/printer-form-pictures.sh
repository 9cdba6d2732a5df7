#!/bin/sh
# Draws the printer form (a kitchen printer with its category chips) and its connection-kind sheet
# into docs/printing/ at the desktop, tablet and phone sizes, over a store of their own holding a
# few product categories.
# Usage: tools/qmlshot/printer-form-pictures.sh [BUILD_DIR]   (default: build; built with the tests)
set -e
cd "$(dirname "$0")/../.."
shot="${1:-build}/tools/qmlshot/qmlshot"
out=docs/printing
store="$(mktemp -d)"
trap 'rm -rf "$store"' EXIT
# A first run lays out the store's tables; then the categories go in.
QT_QPA_PLATFORM=offscreen "$shot" tools/qmlshot/gallery/PrinterForm.qml 390x844 "$store/first.png" --store "$store" --printers
python3 - "$store" <<'PY'
import glob, sqlite3, sys
for path in glob.glob(sys.argv[1] + "/*.db"):
    db = sqlite3.connect(path)
    db.execute("DELETE FROM product_categories")
    for i, name in enumerate(["Coffee", "Tea", "Juice", "Main Course", "Noodles", "Rice", "Dessert", "Snacks"]):
        db.execute("INSERT INTO product_categories (id, name, is_active, is_purchasable, is_salable, "
                   "is_tracked_as_inventory, is_add_on) VALUES (?, ?, 1, 1, 1, 0, 0)", ("c%d" % i, name))
    db.execute("INSERT INTO product_categories (id, name, is_active, is_add_on) VALUES ('t', 'Toppings', 1, 1)")
    db.commit()
PY
for size in 1920x1080 1280x800 390x844; do
    system=""
    [ "$size" = 1920x1080 ] || system=--mobile
    QT_QPA_PLATFORM=offscreen "$shot" tools/qmlshot/gallery/PrinterForm.qml "$size" "$out/printer-form-kitchen-$size.png" \
        --delay 800 --store "$store" --printers $system
    QT_QPA_PLATFORM=offscreen "$shot" tools/qmlshot/gallery/PrinterForm.qml "$size" "$out/printer-connection-sheet-$size.png" \
        --delay 800 --store "$store" --printers --set show=sheet $system
done
echo "pictures: $out/printer-form-kitchen-*.png $out/printer-connection-sheet-*.png"
