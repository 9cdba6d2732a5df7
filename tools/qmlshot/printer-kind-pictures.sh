#!/bin/sh
# Draws the sheet that asks where an open order prints ("Kitchen", "Cashier", "Kitchen And
# Cashier"), which the order screens will open, into docs/printing/ at the desktop and phone sizes.
# Usage: tools/qmlshot/printer-kind-pictures.sh [BUILD_DIR]   (default: build)
set -e
cd "$(dirname "$0")/../.."
shot="${1:-build}/tools/qmlshot/qmlshot"
page=tools/qmlshot/gallery/PrinterKindSheet.qml
QT_QPA_PLATFORM=offscreen "$shot" "$page" 1920x1080 docs/printing/printer-kind-sheet-1920x1080.png --delay 900
QT_QPA_PLATFORM=offscreen "$shot" "$page" 390x844 docs/printing/printer-kind-sheet-390x844.png --delay 900 --mobile
