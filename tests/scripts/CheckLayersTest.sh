#!/usr/bin/env bash
# The layer check on a small tree of its own: a good tree passes in silence;
# a tree with includes against the table, in a source and in a header, in
# quotes and in angle brackets, fails and names every one by file and line.
#   tests/scripts/CheckLayersTest.sh CHECK_LAYERS_SCRIPT
set -euo pipefail

check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

cat >"$tree/ARCHITECTURE.md" <<'TABLE'
# Architecture

| Folder | Holds | May include |
|---|---|---|
| `model/` | the model | nothing else |
| `platform/` | our layer over Qt | `model/`, Qt |
| `common/` | what every window shares | `platform/`, `model/` |
| `app/` | the program | everything |

Text after the table names `common/` and `app/` again, and is not read.
TABLE
mkdir -p "$tree/model" "$tree/platform" "$tree/common" "$tree/app"

# Every include the table allows, and some it does not check.
cat >"$tree/model/State.h" <<'SOURCE'
#pragma once
#include <array>
#include "model/Units.h"
SOURCE
cat >"$tree/platform/Grid.cpp" <<'SOURCE'
#include "platform/Grid.h"

#include <QString>
#include <QtCore/QList>
#include <gtest/gtest.h>
#include "model/State.h"
#include <model/Units.h>
SOURCE
cat >"$tree/platform/Grid.h" <<'SOURCE'
#pragma once
  #  include <model/State.h>
SOURCE
cat >"$tree/common/Context.h" <<'SOURCE'
#pragma once
#include "platform/Grid.h"
#include <model/State.h>
SOURCE
cat >"$tree/app/Main.cpp" <<'SOURCE'
#include "common/Context.h"
#include <platform/Grid.h>
SOURCE

run_check() {
  set +e
  output="$(bash "$check" "$tree" 2>&1)"
  status=$?
  set -e
}

run_check
[ "$status" -eq 0 ] || fail "the good tree fails the check (exit $status)"
[ -z "$output" ] || fail "the good tree gives the report: $output"

# Includes against the table, one of each kind, each with its file and line.
cat >"$tree/platform/Messages.cpp" <<'SOURCE'
#include "platform/Grid.h"
#include "common/Context.h"

#include <common/Context.h>
SOURCE
cat >"$tree/model/Mass.h" <<'SOURCE'
#pragma once
#include "model/State.h"
#include "platform/Grid.h"
#include <app/Main.h>
SOURCE
expected=(
  'platform/Messages.cpp:2: #include "common/Context.h"'
  'platform/Messages.cpp:4: #include <common/Context.h>'
  'model/Mass.h:3: #include "platform/Grid.h"'
  'model/Mass.h:4: #include <app/Main.h>'
)

run_check
[ "$status" -ne 0 ] || fail "the tree with includes against the table passes the check"
for line in "${expected[@]}"; do
  grep -qF -- "$line" <<<"$output" || fail "the check does not name $line"
done
reported="$(grep -c 'may not include' <<<"$output" || true)"
[ "$reported" -eq "${#expected[@]}" ] ||
  fail "the check names $reported includes, not the ${#expected[@]} against the table: $output"

if [ "$failures" -ne 0 ]; then
  echo "The check's report on the tree with includes against the table:" >&2
  echo "$output" >&2
  exit 1
fi
echo "The layer check passes the good tree and names each of ${#expected[@]} includes against the table"
