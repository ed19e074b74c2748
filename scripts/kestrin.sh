#!/usr/bin/env bash
# Set-up, build and start or test Kestrin on Debian 12.
#   scripts/kestrin.sh run    install what is missing, build, start the program
#   scripts/kestrin.sh test   install what is missing, check the layout of every
#                             source and its includes against the layers of
#                             ARCHITECTURE.md, build, run every test headless;
#                             then again built with clang under AddressSanitizer,
#                             LeakSanitizer and UndefinedBehaviorSanitizer, and the
#                             RTF reader's fuzz target for 60 seconds
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KESTRIN_BUILD_DIR:-$here/build}"
sanitize_build="${KESTRIN_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
fuzz_build="${KESTRIN_FUZZ_BUILD_DIR:-$here/build-fuzz}"
fuzz_seconds=60
install_log="$build/install.log"

packages=(
  cmake ninja-build g++ clang pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-charts-dev qt6-svg-dev libgl-dev
  libcups2-dev fonts-liberation poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev
)
# The sanitizer and fuzz runtimes, and the symbolizer that names the lines of
# a sanitizer's report: needed by the tests only.
# clang-format checks the layout of the sources.
# cups holds the cupsd that the print system's tests start of their own, with
# its queues printing to a file device; xvfb the X server, and x11-utils the
# xprop that gives its desktop a work area, on which a test reads the real
# screen's available area through Qt's X platform.
test_packages=(libclang-rt-14-dev llvm-14 clang-format cups xvfb x11-utils)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing the Debian packages ${missing[*]} (the details go to $install_log)"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # The package manager's progress goes to a log; its end is shown only when
  # the installation fails.
  mkdir -p "$(dirname "$install_log")"
  if ! { $sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"; } \
    >"$install_log" 2>&1; then
    echo "The installation failed; the end of $install_log:" >&2
    tail -n 30 "$install_log" >&2
    return 1
  fi
}

# Every source laid out as .clang-format says; the check names each file
# that is not and changes nothing.
check_format() {
  local folders=(app bench chemical common dialogs environment fuzz model output platform report results tests tools)
  (cd "$here" && find "${folders[@]}" -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror)
}

# Extra arguments go to CMake. The tests pass -DKESTRIN_WERROR=ON, so that a
# warning fails their build; the user's build leaves the setting as its build
# folder has it (off in a new one), so that running the program after the
# tests does not rebuild everything.
build_all() {
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build" --parallel
}

# ctest's report goes to the screen and to ctest.log in the build folder,
# from which the verdict takes the number of tests run.
run_tests() {
  (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)") 2>&1 | tee "$1/ctest.log"
}

tests_run() {
  grep -o 'tests failed out of [0-9]*' "$1/ctest.log" | grep -o '[0-9]*$' | tail -n 1
}

# The step under way and its log, named in the last lines when a step fails.
step_name=""
step_log=""
step() {
  step_name="$1"
  step_log="${2:-}"
}
report_failure() {
  local status=$?
  [ "$status" -eq 0 ] || [ -z "$step_name" ] && return
  echo >&2
  echo "FAILED: $step_name${step_log:+ (its log: $step_log)}" >&2
}

# Every finding stops the test that made it; the findings in libraries that
# are not ours are listed, each with its reason, in scripts/asan.supp and
# the leaks in scripts/lsan.supp.
export_sanitizer_options() {
  export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$here/scripts/asan.supp"
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0"
}

test_sanitized() {
  cmake -S "$here" -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKESTRIN_SANITIZE=ON -DKESTRIN_WERROR=ON
  cmake --build "$sanitize_build" --parallel
  (export_sanitizer_options && run_tests "$sanitize_build")
}

# New inputs collect in the fuzz build's own corpus, crash inputs in its
# folder. The fuzzer's progress goes to fuzz.log there, shown only when the
# run fails.
fuzz_log="$fuzz_build/fuzz.log"
fuzz_rtf() {
  cmake -S "$here/fuzz" -B "$fuzz_build" -G Ninja -DCMAKE_CXX_COMPILER=clang++
  cmake --build "$fuzz_build" --parallel
  if ! (cd "$fuzz_build" && sh "$here/fuzz/run.sh" "$fuzz_build/rtf_fuzz" "$fuzz_seconds" "$fuzz_build/corpus") \
    >"$fuzz_log" 2>&1; then
    echo "The fuzz run failed; the end of $fuzz_log:" >&2
    tail -n 40 "$fuzz_log" >&2
    return 1
  fi
}

fuzz_inputs() {
  grep -o 'Done [0-9]* runs' "$fuzz_log" | grep -o '[0-9][0-9]*' | tail -n 1
}

case "${1:-}" in
  run)
    install_missing "${packages[@]}"
    build_all
    exec "$build/bin/kestrin"
    ;;
  test)
    trap report_failure EXIT
    step "the installation" "$install_log"
    install_missing "${packages[@]}" "${test_packages[@]}"
    step "the layout check (clang-format names each file it would change, above)"
    check_format
    step "the layer check (each include against ARCHITECTURE.md's table is named above)"
    bash "$here/scripts/check-layers.sh" "$here"
    step "the build" "the compiler's messages above"
    build_all -DKESTRIN_WERROR=ON
    step "the tests" "$build/ctest.log"
    run_tests "$build"
    step "the build and tests under the sanitizers" "$sanitize_build/ctest.log"
    test_sanitized
    step "the fuzz run" "$fuzz_log"
    fuzz_rtf
    step ""
    echo
    echo "All checks passed: layout, $(tests_run "$build") tests, $(tests_run "$sanitize_build") under the" \
      "sanitizers, $fuzz_seconds s of fuzzing ($(fuzz_inputs) inputs, no crash)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
