#!/bin/sh
# The installed screenshot is a moment of play: mostly lit (a map's title alone on
# black is not), in colour; and the metadata names no placeholder domain.
# Usage: screenshot.sh SCREENSHOTDIR METAINFODIR
set -eu
shots=$1 metainfo=$2
status=0
for shot in "$shots"/*.png; do
  [ -f "$shot" ] || { echo "no screenshot in $shots"; exit 1; }
  # The share of dark pixels, and how far the colours stand apart.
  dark=$(convert "$shot" -colorspace Gray -threshold 12% -negate -format '%[fx:mean]' info:)
  spread=$(convert "$shot" -colorspace HSL -channel G -separate -format '%[fx:mean]' info:)
  echo "$(basename "$shot"): dark share $dark, saturation $spread"
  awk -v d="$dark" -v s="$spread" 'BEGIN { exit !(d < 0.2 && s > 0.15) }' \
    || { echo "$shot is no picture of play"; status=1; }
done
if grep -n '\.example\b' "$metainfo"/*.xml; then
  echo "the metadata names a placeholder domain"
  status=1
fi
exit $status
