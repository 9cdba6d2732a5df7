#!/bin/sh
# Renders the kit gallery into docs/ at the desktop, tablet and phone sizes.
# Usage: tools/qmlshot/kit-pictures.sh [BUILD_DIR]   (default: build)
set -e
cd "$(dirname "$0")/../.."
shot="${1:-build}/tools/qmlshot/qmlshot"
gallery=tools/qmlshot/gallery/KitGallery.qml
render() { # size out [--set ...]
    size=$1; out=$2; shift 2
    QT_QPA_PLATFORM=offscreen "$shot" "$gallery" "$size" "docs/$out" --delay 800 "$@"
}
rm -f docs/ui-kit-*.png
render 1920x1080 ui-kit-desktop-1.png --set parts=1,2
render 1920x1080 ui-kit-desktop-2.png --set parts=3,4
for part in 1 2 3 4; do
    render 1280x800 ui-kit-tablet-$part.png --set part=$part
done
render 390x1130 ui-kit-phone-1.png --set parts=1
render 390x1560 ui-kit-phone-2.png --set parts=2
render 390x1310 ui-kit-phone-3.png --set parts=3
render 390x844 ui-kit-phone-4.png --set parts=4
for page in dialogs sheets sheet panel filter migrate tour icons; do
    render 1920x1080 ui-kit-desktop-$page.png --set page=$page
    render 1280x800 ui-kit-tablet-$page.png --set page=$page
    render 390x844 ui-kit-phone-$page.png --set page=$page
done
