#!/bin/sh
# Draws the tax picker, which no screen of the app opens yet, into docs/shell/ at the phone size.
# Usage: tools/qmlshot/tax-picker-picture.sh [BUILD_DIR]   (default: build)
set -e
cd "$(dirname "$0")/../.."
shot="${1:-build}/tools/qmlshot/qmlshot"
QT_QPA_PLATFORM=offscreen "$shot" tools/qmlshot/gallery/TaxPicker.qml 390x844 docs/shell/tax-picker-390x844.png --delay 900 --mobile
