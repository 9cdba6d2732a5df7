#!/bin/sh
# Redraws the picture of checkout without payment methods from its drawing (needs rsvg-convert,
# Debian package librsvg2-bin; only when the drawing changes, the build uses the PNG as committed).
set -e
cd "$(dirname "$0")"
rsvg-convert -w 240 -h 180 drawings/payment_method_transaction_empty.svg -o images/payment_method_transaction_empty.png
