#!/usr/bin/env bash
# Renders the PNG sizes of the icon from packaging/icons/slmed.svg (needs rsvg-convert,
# Debian package librsvg2-bin). The PNGs are checked in, so building needs neither.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" slmed.svg -o "slmed-$size.png"
done
