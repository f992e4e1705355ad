#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a Linux desktop looks for there:
# the program, its desktop entry and its icon in each size; and the command-line program, the
# manual pages and the metainfo beside them.
# Usage: install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
[ -x "$prefix/bin/starfold" ] || fail "no bin/starfold"
entry="$prefix/share/applications/starfold.desktop"
[ -f "$entry" ] || fail "no desktop entry"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Starfold' 'Exec=starfold' 'Icon=starfold'; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks: $line"
done
for size in 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/starfold.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # PNG signature, then the width and height of the IHDR chunk.
  read -r -a head <<<"$(od -An -tu1 -N24 -w24 "$icon")"
  [ "${head[1]} ${head[2]} ${head[3]}" = "80 78 71" ] || fail "$icon is no PNG"
  width=$(( (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19] ))
  height=$(( (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23] ))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$icon is ${width}x${height}"
done
[ -x "$prefix/bin/starfold-report" ] || fail "no bin/starfold-report"
for page in starfold starfold-report; do
  gzip -t "$prefix/share/man/man1/$page.1.gz" 2>/dev/null || fail "no manual page $page(1)"
done
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no metainfo"
grep -qF '<launchable type="desktop-id">starfold.desktop</launchable>' "${metainfo[0]}" ||
  fail "the metainfo names no desktop entry"
[ -f "$prefix/share/doc/starfold/copyright" ] || fail "no copyright file"
echo "install: programs, desktop entry, four icons, manual pages and metainfo in place"
