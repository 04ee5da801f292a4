#!/usr/bin/env bash
# scripts/check-layers on a small tree of two folders, a/ below b/: it passes the tree as it
# should be, and fails, naming the file, on each way out of the order.
set -euo pipefail
check=$1/scripts/check-layers
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

layout() {
  rm -rf "$root"/*
  mkdir -p "$root/docs" "$root/a" "$root/b"
  printf '| layer | folder (library) | holds |\n|---|---|---|\n| low | `a/` (`korvex_a`) | a |\n| high | `b/` (`korvex_b`) | b |\n' >"$root/docs/developing.md"
  echo 'add_library(korvex_a STATIC y.cpp)' >"$root/a/CMakeLists.txt"
  printf 'add_library(korvex_b STATIC x.cpp)\ntarget_link_libraries(korvex_b PUBLIC korvex_a)\n' >"$root/b/CMakeLists.txt"
  echo '#include "a/y.h"' >"$root/a/y.cpp"
  echo '#include "a/y.h"' >"$root/b/x.cpp"
}

fails_with() {
  if out=$(python3 "$check" "$root"); then
    echo "check-layers passed where it should fail ($1)" >&2
    exit 1
  fi
  grep -qF -- "$1" <<<"$out" || { echo "expected '$1', got: $out" >&2; exit 1; }
}

layout
python3 "$check" "$root" >/dev/null || { echo "check-layers failed on a tree in order" >&2; exit 1; }

layout
echo '#include "b/x.h"' >>"$root/a/y.cpp"
fails_with 'a includes b, a later row: a/y.cpp'

layout
printf '<ui>\n <customwidgets>\n  <customwidget>\n   <header>b/x.h</header>\n  </customwidget>\n </customwidgets>\n</ui>\n' >"$root/a/form.ui"
fails_with 'a includes b, a later row: a/form.ui'

layout
echo 'target_link_libraries(korvex_a PUBLIC korvex_b)' >>"$root/a/CMakeLists.txt"
fails_with 'korvex_a links korvex_b of b, a later row: a/CMakeLists.txt'

layout
echo 'add_library(korvex_b STATIC x.cpp)' >"$root/b/CMakeLists.txt"
fails_with 'korvex_b uses a without linking korvex_a: b/x.cpp'

layout
mkdir -p "$root/c"
echo '#include "a/y.h"' >"$root/c/z.cpp"
fails_with 'c: not a row of the layer table'
echo "check-layers: every case as expected"
