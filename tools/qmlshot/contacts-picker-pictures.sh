#!/bin/sh
# Draws the customer pick sheet, which no screen of the app hosts yet, into docs/shell/ over the
# customers a demo run synced into its local store (the sheet reads the local store only).
# Usage: tools/qmlshot/contacts-picker-pictures.sh [BUILD_DIR]   (default: build; built beforehand)
set -e
cd "$(dirname "$0")/../.."
build="${1:-build}"
state="$(mktemp -d)"
trap 'rm -rf "$state"' EXIT
# A desktop demo signs in, downloads the company's data and quits after 20 s.
port="${POS_DEMO_PORT:-8799}"
XDG_STATE_HOME="$state" POS_DEMO_BUILT=1 POS_DEMO_PORT="$port" POS_OS=linux \
  POS_SCREENSHOT="$state/demo.png" POS_SCREENSHOT_MS=20000 QT_QPA_PLATFORM=offscreen scripts/demo >"$state/demo.log" 2>&1
# The demo's state folder is named by its port.
demo_dir=neltovemo-demo
[ "$port" = 8765 ] || demo_dir="neltovemo-demo-$port"
store="$state/$demo_dir/data/Nelto/NeltoVEMO"
[ -s "$store/nelto_vemo.db" ] || { echo "no store after the demo run: $(tail -3 "$state/demo.log")" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen "$build/tools/qmlshot/qmlshot" tools/qmlshot/gallery/ContactsPicker.qml 1280x800 \
  docs/shell/contacts-pick-sheet-1280x800.png --delay 1200 --store "$store"
echo "pictures: docs/shell/contacts-pick-sheet-1280x800.png"
