#!/bin/sh
# Redraws the dashboard pictures from their drawings at 1x and 2x (needs rsvg-convert, Debian package
# librsvg2-bin; only when a drawing changes, the build uses the PNGs as committed).
set -e
cd "$(dirname "$0")"
for name in shop_ready cashier_person monitor empty_chart empty_state_payment_type; do
    rsvg-convert -z 1 "$name.svg" -o "$name.png"
    rsvg-convert -z 2 "$name.svg" -o "$name@2x.png"
done
