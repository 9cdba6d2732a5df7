#!/bin/sh
# Redraws the start pages' pictures from their drawings (needs rsvg-convert, Debian package
# librsvg2-bin; only when a drawing changes, the build uses the PNGs as committed).
set -e
cd "$(dirname "$0")"
rsvg-convert -z 1 drawings/Nelto-Pos.svg -o qml/assets/Nelto-Pos.png
for n in 1 2 3; do
    rsvg-convert -z 2 drawings/onboard$n.svg -o qml/assets/images/onboard$n.png
    rsvg-convert -z 2 drawings/onboard_tablet$n.svg -o qml/assets/images/onboard_tablet$n.png
done
