#!/usr/bin/env bash
# Checks every include of the layered folders against ARCHITECTURE.md's table
# ("Folder | Holds | May include"): a file may include from its own folder and
# from the folders that its folder's row names in backquotes (`common/`), or
# from any folder where the row says "everything". An include names a folder
# by its first component, in quotes or in angle brackets
# ("environment/EnvironmentLayout.h", <common/Messages.h>); one whose first
# component is no folder of the table (Qt, a generated header) is not checked.
# Sources (.cpp) and headers (.h) alike.
# Prints each include against the table, with its file and line, and fails if
# there is one.
#   scripts/check-layers.sh [SOURCE_ROOT]
set -euo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
table="$root/ARCHITECTURE.md"

# One line for each row of the table: the folder, then what it may include
# (itself first; "*" for everything).
rules="$(awk -F'|' '
  /^\| *Folder *\| *Holds *\| *May include *\|/ { inTable = 1; next }
  inTable && /^\|---/ { next }
  inTable && !/^\|/ { inTable = 0 }
  inTable {
    folder = $2
    gsub(/[ `\/]/, "", folder)
    allowed = $(NF - 1)
    line = folder
    if (allowed ~ /everything/) line = line " *"
    while (match(allowed, /`[a-z]+\/`/)) {
      line = line " " substr(allowed, RSTART + 1, RLENGTH - 3)
      allowed = substr(allowed, RSTART + RLENGTH)
    }
    print line
  }' "$table")"

if [ -z "$rules" ]; then
  echo "$table has no table \"Folder | Holds | May include\" to check the includes against" >&2
  exit 1
fi

folders=()
while read -r folder _; do folders+=("$folder"); done <<<"$rules"

cd "$root"
find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -exec awk -v rules="$rules" '
  BEGIN {
    count = split(rules, rows, "\n")
    for (r = 1; r <= count; ++r) {
      words = split(rows[r], word, " ")
      layer[word[1]] = 1
      for (w = 1; w <= words; ++w) allowed[word[1] " " word[w]] = 1
    }
  }
  /^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]*|<[^>]*)\// {
    # The include as written, from its opening quote or bracket to the closing one.
    written = $0
    sub(/^[^"<]*/, "", written)
    closing = substr(written, 1, 1) == "<" ? ">" : "\""
    end = index(substr(written, 2), closing)
    written = substr(written, 1, end + 1)
    included = substr(written, 2, end - 1)
    from = FILENAME; sub(/\/.*/, "", from)
    to = included; sub(/\/.*/, "", to)
    if (!(to in layer) || (from " " to) in allowed || (from " *") in allowed) next
    printf "%s:%d: #include %s: %s/ may not include from %s/ (the table \"May include\" in ARCHITECTURE.md)\n",
      FILENAME, FNR, written, from, to
    found = 1
  }
  END { exit found }' {} +
