#!/bin/sh
# Redraws the promotion tour's start picture from its drawing (needs rsvg-convert, Debian package
# librsvg2-bin; only when the drawing changes, the build uses the PNG as committed).
set -e
cd "$(dirname "$0")"
rsvg-convert -w 512 -h 242 drawings/start_promo_tour_thumbnail.svg -o images/start_promo_tour_thumbnail.png
