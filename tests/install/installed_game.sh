#!/bin/sh
# Installs the game into a fresh prefix, makes it read-only and runs the installed copy
# through the test driver as a player with a home folder of their own: it loads its first
# map with its window icon, its save and settings appear in the player's data folder, and
# nothing under the prefix changes (compared file by file, since permissions do not stop
# root). Started with neither HOME nor XDG_DATA_HOME, it refuses with a message and
# still leaves the prefix alone.
# Usage: installed_game.sh CMAKE BUILDDIR user|root
#   user: an ordinary user; under root the game runs as the user nobody.
#   root: root itself, whom only the "installed" file beside the program keeps out.
set -eu
cmake=$1 build=$2 player=$3
if [ "$player" = root ] && [ "$(id -u)" -ne 0 ]; then
  echo "not running as root: nothing to check"
  exit 77
fi
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix home=$work/home
fail() {
  echo "FAILED: $*"
  cat "$work/game.log" 2>/dev/null || true
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
chmod -R a-w "$prefix"
tree() { find "$prefix" -printf '%p %y %s %m %T@\n' | sort; }
tree > "$work/before"

mkdir "$home"
as="" who=$(id -un)
if [ "$player" = user ] && [ "$(id -u)" -eq 0 ]; then
  if [ -n "${XAUTHORITY:-}" ]; then
    xauth -f "$XAUTHORITY" extract - "$DISPLAY" | xauth -q -f "$home/.Xauthority" merge -
    export XAUTHORITY="$home/.Xauthority"
  fi
  chown -R 65534:65534 "$home"
  as="setpriv --reuid=65534 --regid=65534 --clear-groups" who=nobody
fi
$as env -u XDG_DATA_HOME HOME="$home" "$prefix/bin/orvath" --map home --frames 30 --fast \
  --report "$home/report" > "$work/game.log" 2>&1 || fail "the installed game exited with $?"

grep -qx "map home" "$home/report" || fail "the game did not load its first map"
if grep "window icon" "$work/game.log"; then fail "the installed game has no window icon"; fi
saves=$home/.local/share/Tarnwick/Orvath
[ -s "$saves/Save_1.sav" ] || fail "no save in $saves"
[ -s "$saves/settings.dat" ] || fail "no settings in $saves"
tree | diff "$work/before" - || fail "the game wrote under its prefix"

status=0
(cd "$home" && $as env -u XDG_DATA_HOME -u HOME "$prefix/bin/orvath" --map home --frames 30 --fast) \
  > "$work/game.log" 2>&1 || status=$?
[ $status -eq 1 ] || fail "without a home folder the game exited with $status"
grep -q "nowhere to keep settings and saves" "$work/game.log" || fail "no word on where the saves would go"
tree | diff "$work/before" - || fail "the game without a home folder wrote under its prefix"
echo "installed game ran as $who, saved in $saves, left the prefix unchanged"
