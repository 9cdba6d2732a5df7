#!/bin/sh
# Redraws the report pictures from their drawings at 1x and 2x (needs rsvg-convert, Debian package
# librsvg2-bin; only when a drawing changes, the build uses the PNGs as committed).
set -e
cd "$(dirname "$0")"
rsvg-convert -z 1 sales_chart.svg -o sales_chart.png
rsvg-convert -z 2 sales_chart.svg -o sales_chart@2x.png
