#!/bin/sh
# Runs the RTF fuzz target for a number of seconds (default 300) over the
# seed corpus and the help files. New inputs go to a scratch corpus; crashes
# are written as crash-* files in the current folder. The replay test reads
# tests/platform/rtf-corpus: keep every crash input there, and refresh the
# fuzz-* files with the smallest set that covers the same code:
#   rtf_fuzz -merge=1 -use_counters=0 -use_cmp=0 -max_len=2048 NEW SCRATCH
set -eu
fuzzer=${1:?usage: run.sh path/to/rtf_fuzz [seconds] [scratch-corpus]}
seconds=${2:-300}
here=$(cd "$(dirname "$0")" && pwd)
scratch=${3:-$(mktemp -d)}
mkdir -p "$scratch"
echo "scratch corpus: $scratch"
ASAN_OPTIONS=detect_container_overflow=0 LSAN_OPTIONS=suppressions="$here/../scripts/lsan.supp" "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -max_len=16384 -dict="$here/rtf.dict" "$scratch" "$here/../tests/platform/rtf-corpus" "$here/../HelpFile"
