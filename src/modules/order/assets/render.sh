#!/bin/sh
# Redraws the floor plan's pictures from their drawings at 1x and 2x (needs rsvg-convert, Debian
# package librsvg2-bin; only when a drawing changes, the build uses the PNGs as committed).
set -e
cd "$(dirname "$0")"
for name in table table_not_available add_table_icon global_empty_state; do
    rsvg-convert -z 1 "drawings/$name.svg" -o "images/$name.png"
    rsvg-convert -z 2 "drawings/$name.svg" -o "images/$name@2x.png"
done
