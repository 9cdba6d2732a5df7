#!/bin/sh
# Redraws the kit's pictures from their drawings at 1x and 2x (needs rsvg-convert, Debian
# package librsvg2-bin; only when a drawing changes, the build uses the PNGs as committed).
set -e
cd "$(dirname "$0")"
render() { # drawing out
    rsvg-convert -z 1 "drawings/$1.svg" -o "$2.png"
    rsvg-convert -z 2 "drawings/$1.svg" -o "$2@2x.png"
}
render Nelto-Vemo Nelto-Vemo
render star images/star
render empty_data images/empty_data
render ic_no_connection images/ic_no_connection
# The settings pages: the language choices, and the bill preview's printer, format choices and
# receipt footer marks.
for name in lang-en indonesia sample_printer2 icon_simple_active icon_simple_not icon_complete_active \
    icon_complete_not ic_facebook ic_instagram ic_twitter ic_youtube; do
    render "$name" "images/$name"
done
