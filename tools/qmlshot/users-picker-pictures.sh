#!/bin/sh
# Draws the users picker, which no screen of the app hosts yet, into docs/shell/ at the desktop,
# tablet and phone sizes. Usage: tools/qmlshot/users-picker-pictures.sh [BUILD_DIR]   (default: build)
set -e
cd "$(dirname "$0")/../.."
shot="${1:-build}/tools/qmlshot/qmlshot"
picker=tools/qmlshot/gallery/UsersPicker.qml
QT_QPA_PLATFORM=offscreen "$shot" "$picker" 1920x1080 docs/shell/users-picker-1920x1080.png --delay 900
QT_QPA_PLATFORM=offscreen "$shot" "$picker" 1280x800 docs/shell/users-picker-1280x800.png --delay 900
QT_QPA_PLATFORM=offscreen "$shot" "$picker" 390x844 docs/shell/users-picker-390x844.png --delay 900 --mobile
