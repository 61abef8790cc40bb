#!/bin/sh
# Packs the build with cpack into OUTDIR and checks what the Debian package holds: the
# program and every file of its baked content (under /usr/share, linked beside the
# program), the launcher in /usr/games, the manual page, the copyright and changelog,
# the desktop entry, the icons and the metadata, dependencies on the libraries the
# program links, and no other program (content tools, tests and benchmarks stay out).
# Usage: package_contents.sh CPACK BUILDDIR BINDIR APPID OUTDIR DATAFOLDER...
set -eu
cpack=$1 build=$2 bin=$3 id=$4 out=$5
shift 5
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; exit 1; }
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/*.deb)
dpkg-deb --contents "$deb" > "$work/listing"
awk '{print $6}' "$work/listing" | sort > "$work/paths"
status=0
for path in ./usr/games/orvath ./usr/lib/orvath/orvath ./usr/lib/orvath/installed \
    ./usr/share/man/man6/orvath.6.gz ./usr/share/doc/orvath/copyright ./usr/share/doc/orvath/changelog.gz \
    ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/48x48/apps/$id.png \
    ./usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -qx "$path" "$work/paths" || { echo "missing from the package: $path"; status=1; }
done

(cd "$bin" && find "$@" -type f | sed 's|^|./usr/share/orvath/|' | sort) \
  > "$work/content"
[ -s "$work/content" ] || { echo "no baked content in $bin"; status=1; }
missing=$(comm -23 "$work/content" "$work/paths")
[ -z "$missing" ] || { echo "content missing from the package:"; echo "$missing"; status=1; }
for folder in "$@"; do
  grep -q "^l.* \./usr/lib/orvath/$folder -> \.\./\.\./share/orvath/$folder\$" "$work/listing" \
    || { echo "no link to the $folder folder beside the program"; status=1; }
done
grep -q "^l.* \./usr/games/orvath -> \.\./lib/orvath/orvath\$" "$work/listing" \
  || { echo "the launcher does not lead to the program"; status=1; }

programs=$(awk '$1 ~ /^-..x/ {print $6}' "$work/listing")
[ "$programs" = "./usr/lib/orvath/orvath" ] || { echo "programs in the package:"; echo "$programs"; status=1; }

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libtinyxml2 libmodplug1 libepoxy0 zlib1g libgl1; do
  case "$depends" in *"$lib"*) ;; *) echo "no dependency on $lib: $depends"; status=1 ;; esac
done
[ $status -eq 0 ] && echo "$(basename "$deb"): $(wc -l < "$work/paths") entries, depends on $depends"
exit $status
