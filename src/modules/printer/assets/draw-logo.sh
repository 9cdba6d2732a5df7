#!/usr/bin/env bash
# Draws logoprint.jpeg, the mark on the printer test page: a receipt with a torn edge in a ring.
# Run once from this folder when the mark changes; the JPEG is committed (ImageMagick, scripts/setup).
set -euo pipefail
cd "$(dirname "$0")"
convert -size 460x300 xc:white \
  -fill none -stroke black -strokewidth 18 -draw "circle 230,150 230,22" \
  -stroke none -fill black \
  -draw "polygon 180,70 280,70 280,215 267,230 255,215 242,230 230,215 218,230 205,215 193,230 180,215" \
  -fill white \
  -draw "rectangle 196,92 264,104" -draw "rectangle 196,118 250,128" \
  -draw "rectangle 196,140 264,150" -draw "rectangle 196,162 240,172" -draw "rectangle 230,186 264,198" \
  -quality 92 logoprint.jpeg
