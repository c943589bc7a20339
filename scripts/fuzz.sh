#!/usr/bin/env bash
# Builds every libFuzzer program in fuzz/ with clang and runs each one for SECONDS, several at
# once, each on one core. Seeds come from fuzz/corpus/<target>/ and are copied into a working
# corpus under build-fuzz/, so runs never write into the committed seeds; what a run finds is
# kept there for the next run. Prints one line per target and exits non-zero on any finding.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (FUZZ_JOBS: programs at once, default 6)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$root/build-fuzz"
runs="$build/fuzz-runs"
jobs="${FUZZ_JOBS:-6}"

if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
    echo "fuzz: SECONDS must be a whole number of at least 1, got '$seconds'" >&2
    exit 2
fi

if [ "$#" -gt 0 ]; then
    targets=("$@")
else
    targets=()
    for source in "$root"/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORA_FUZZ=ON >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz-}"

# Undefined behaviour counts as a finding, not as a note in the log.
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"

run_target() {
    local name="$1" work="$runs/$1"
    mkdir -p "$work/corpus" "$work/artifacts"
    rm -f "$work/artifacts"/*
    if [ -d "$root/fuzz/corpus/$name" ]; then
        cp -n "$root/fuzz/corpus/$name"/* "$work/corpus/" 2>/dev/null || true
    fi
    # Every input runs in well under a second; the time-out is wide because on a shared machine
    # a stall of several seconds is no hang of the reader.
    local options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=60 -rss_limit_mb=2048
                   -max_len=65536 -artifact_prefix="$work/artifacts/")
    [ -f "$root/fuzz/dict/$name.dict" ] && options+=(-dict="$root/fuzz/dict/$name.dict")
    "$build/fuzz-$name" "${options[@]}" "$work/corpus" >"$work/log.txt" 2>&1 || true
}

# A small pool: at most $jobs programs at a time.
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    run_target "$name" &
done
wait

status=0
for name in "${targets[@]}"; do
    work="$runs/$name"
    executions="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log.txt" | grep -o '[0-9]*$' | tail -n 1 || true)"
    corpus="$(find "$work/corpus" -type f | wc -l)"
    findings=()
    while IFS= read -r -d '' file; do findings+=("$file"); done \
        < <(find "$work/artifacts" -type f -print0)
    if [ -z "$executions" ] && [ "${#findings[@]}" -eq 0 ]; then
        findings+=("(no final stats: see $work/log.txt)")
    fi
    printf '%-28s executions %10s  corpus %6s  findings %d' "$name" "${executions:-?}" "$corpus" "${#findings[@]}"
    if [ "${#findings[@]}" -gt 0 ]; then
        status=1
        printf '  %s' "${findings[@]}"
        printf '  (log %s)' "$work/log.txt"
    fi
    printf '\n'
done
exit "$status"
