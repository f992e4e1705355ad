#!/usr/bin/env bash
# Runs a whole viewer session (the NoWritesTest program) under strace and fails on any
# system call that created, changed, moved or removed a file.
# Usage: no-writes.sh SESSION_PROGRAM
set -euo pipefail
program=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/runtime"
if ! strace -f -o /dev/null true 2>/dev/null; then
  echo "no-writes: strace cannot trace here; skipped"
  exit 77
fi

# A desktop session always has a runtime directory; without one, Qt would create
# /tmp/runtime-$USER itself while it starts, before the program runs.
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=offscreen
# One trace file per process and thread, so that no call is split across lines.
if ! strace -f -ff -qq -o "$work/trace" -e signal=none \
  -e trace=open,openat,creat,rename,renameat,renameat2,link,linkat,unlink,unlinkat,mkdir,mkdirat \
  "$program" >"$work/session.out" 2>&1; then
  cat "$work/session.out"
  echo "no-writes: the session failed"
  exit 1
fi

# A write is a file opened to write, create or truncate, or a rename, link, unlink or
# mkdir, that succeeded. Failed attempts (= -1) change nothing.
writes=$(cat "$work"/trace.* \
  | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_TMPFILE|^(creat|rename|renameat2?|link|linkat|unlink|unlinkat|mkdir|mkdirat)\(' \
  | grep -v ' = -1 ' || true)
if [ -n "$writes" ]; then
  echo "no-writes: the viewer wrote to the file system:"
  echo "$writes"
  exit 1
fi
calls=$(cat "$work"/trace.* | wc -l)
echo "no-writes: $calls traced calls, none of them a write"
