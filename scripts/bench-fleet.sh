#!/usr/bin/env bash
# Times hm3300d-cli writing the sample into one radio, then into three radios at once (write
# --port A --port B --port C --own-id 1001), each a virtual radio keeping the pace of a
# 9600-baud line, with the standard pacing (the protocol's fixed waits) and then the fast
# one. Prints the wall time of each and three at once as a multiple of one. The writes are
# not read back (--no-verify), so the figures time the writes alone.
#
# Usage: scripts/bench-fleet.sh [BUILD_DIR]   (default: build)
set -euo pipefail
source "$(dirname "$0")/bench-setup.sh"
radio_pids=()
stop_radios() {
    for pid in "${radio_pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    radio_pids=()
}
trap 'stop_radios; rm -rf "$work"' EXIT

# Fresh paced radios radio1 ... radio$1.
start_radios() {
    stop_radios
    for n in $(seq "$1"); do
        rm -f "$work/radio$n" "$work/radio$n.img"
        "$bin/hm3300d-vradio" --pace --link "$work/radio$n" --image "$work/radio$n.img" \
            >"$work/vradio$n.out" 2>"$work/vradio$n.err" &
        radio_pids+=($!)
    done
    for n in $(seq "$1"); do
        for _ in $(seq 100); do
            [[ -e "$work/radio$n" ]] && continue 2
            sleep 0.05
        done
        echo "bench-fleet: virtual radio $n did not start:" >&2
        cat "$work/vradio$n.err" >&2
        exit 1
    done
}

# Writes the sample into radios 1 ... $1 at once; prints the wall time in milliseconds.
timed_write() {
    local count=$1 start end
    shift
    start_radios "$count"
    local ports=()
    for n in $(seq "$count"); do
        ports+=(--port "$work/radio$n")
    done
    start=$(date +%s%N)
    "$bin/hm3300d-cli" write "${ports[@]}" --own-id 1001 --no-verify "$@" \
        "$root/samples/sample.p46" \
        >"$work/cli.out" 2>"$work/cli.err" || {
        cat "$work/cli.out" "$work/cli.err" >&2
        exit 1
    }
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

seconds() { printf '%d.%02d s' $(($1 / 1000)) $(($1 % 1000 / 10)); }

printf '%-9s %12s %14s %16s\n' pacing "one radio" "three at once" "three / one"
for pacing in standard fast; do
    fast=()
    [[ $pacing == fast ]] && fast=(--fast)
    one=$(timed_write 1 "${fast[@]}")
    three=$(timed_write 3 "${fast[@]}")
    ratio=$(awk -v one="$one" -v three="$three" 'BEGIN { printf "%.2f", three / one }')
    printf '%-9s %12s %14s %16s\n' "$pacing" "$(seconds "$one")" "$(seconds "$three")" "$ratio"
done
