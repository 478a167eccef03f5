#!/bin/sh
# Makes the README's pictures anew, from the gallery's tour of the real game.
set -eu
cd "$(dirname "$0")/.."

tools/install_packages.sh game test pictures
cmake --preset develop --log-level=WARNING
cmake --build --preset develop --target gallery

shots=build/develop/shots
rm -rf $shots
build/develop/gallery $shots

mkdir -p docs/pictures
convert $shots/start.png $shots/slide-006-095.png $shots/play-warning.png $shots/time-results.png \
  -bordercolor '#22263A' -border 4 +append -strip docs/pictures/screens.png
convert $shots/film/*0.png +append +dither -colors 255 -unique-colors $shots/palette.png
# Every other frame: all of them are more than ImageMagick may hold at once.
convert -delay 2x30 $shots/film/*[02468].png +dither -remap $shots/palette.png \
  -layers Optimize docs/pictures/play.gif
