#!/usr/bin/env bash
# Installs the build into a scratch prefix: starfold-report lands in bin/, beside the viewer,
# and runs from there.
# Usage: install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
version=$("$prefix/bin/starfold-report" --version) || { echo "install: no bin/starfold-report" >&2; exit 1; }
echo "install: $version in bin/"
