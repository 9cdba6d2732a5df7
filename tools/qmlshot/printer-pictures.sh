#!/bin/sh
# Draws the printer list (empty, and one printer of each role) and the device search into
# docs/printing/ at the desktop, tablet and phone sizes. The list reads a store of its own in a
# temporary folder; the search finds qmlshot's scripted printers (--printers, the tests' fake
# connection manager), as no printer is reachable from a plain machine.
# Usage: tools/qmlshot/printer-pictures.sh [BUILD_DIR]   (default: build; built with the tests)
set -e
cd "$(dirname "$0")/../.."
shot="${1:-build}/tools/qmlshot/qmlshot"
out=docs/printing
render() { # gallery size name [options...]
    gallery=$1; size=$2; name=$3; shift 3
    store="$(mktemp -d)"
    QT_QPA_PLATFORM=offscreen "$shot" "tools/qmlshot/gallery/$gallery.qml" "$size" "$out/$name-$size.png" \
        --delay 800 --store "$store" "$@"
    rm -rf "$store"
}
for size in 1920x1080 1280x800 390x844; do
    system=""
    [ "$size" = 1920x1080 ] || system=--mobile
    render PrinterList "$size" printer-list-empty $system
    render PrinterList "$size" printer-list-roles $system --set roles=all
    render PrinterDiscovery "$size" printer-discovery $system --printers
done
echo "pictures: $out/printer-list-*.png $out/printer-discovery-*.png"
