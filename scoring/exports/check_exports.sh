#!/usr/bin/env bash
# Compares the dynamic symbols a shared library defines with a list of names, in order-free fashion.
# usage: check_exports.sh <library> <names file>
set -euo pipefail
library="$1"
names="$2"
actual=$(nm -D --defined-only "$library" | awk '{print $NF}' | sort)
expected=$(grep -v '^\s*$' "$names" | sort)
if [ "$actual" != "$expected" ]; then
  echo "exported symbols differ from $names (< expected, > actual):"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
echo "$(echo "$expected" | wc -l) exports, as listed"
