#!/bin/sh
# Redraws the printer screens' pictures from their drawings at 1x and 2x (needs rsvg-convert,
# Debian package librsvg2-bin; only when a drawing changes, the build uses the PNGs as committed).
set -e
cd "$(dirname "$0")"
for name in cashier_print kitchen_print kitchen_cashier label_print no-printer-blue empty_list_printer_blue; do
    rsvg-convert -z 1 "drawings/$name.svg" -o "images/$name.png"
    rsvg-convert -z 2 "drawings/$name.svg" -o "images/$name@2x.png"
done
