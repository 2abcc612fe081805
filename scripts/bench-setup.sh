# Sourced by the benchmarks: finds the built programs in the build folder given as the first
# argument (default: build) and makes a work folder, where the runs' backups and programming
# log go instead of among the user's. Sets root, bin and work.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$root/build}/bin"
for program in hm3300d-cli hm3300d-vradio; do
    if [[ ! -x "$bin/$program" ]]; then
        echo "$(basename "$0" .sh): $bin/$program is missing; build first (scripts/build.sh)" >&2
        exit 2
    fi
done
work="$(mktemp -d)"
export XDG_DATA_HOME="$work"
