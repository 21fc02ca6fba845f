#!/usr/bin/env bash
# Runs scripts/test.sh the way a new machine first would: from a fresh clone
# of the current commit, in a private mount namespace whose /tmp is an empty
# tmpfs (no X socket folder, no lock files, nothing an earlier run left).
# After each run it lists what is left in that /tmp and any process still
# running in the namespace: both lists should be empty.
#   scripts/fresh-run.sh [-n RUNS] [-c CPUS] [-d FOLDER]
#     -n RUNS    consecutive runs (default 1); stops at the first failure
#     -c CPUS    run pinned to these CPUs, as taskset -c takes them (e.g. 0,1)
#     -d FOLDER  where the clones and logs go, outside /tmp (default ../fresh-runs)
# Needs root (or a user namespace) for the private mount.
set -uo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
runs=1 cpus="" folder=$(dirname "$repo")/fresh-runs
while getopts n:c:d: opt; do
    case $opt in
    n) runs=$OPTARG ;;
    c) cpus=$OPTARG ;;
    d) folder=$OPTARG ;;
    *) exit 2 ;;
    esac
done
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
[[ $folder == /tmp* ]] && { echo "the clones must live outside /tmp" >&2; exit 2; }
commit=$(git rev-parse HEAD)
pin=()
[[ -n $cpus ]] && pin=(taskset -c "$cpus")

# Inside the namespace: the run itself, then what it left behind.
inner='
mount -t tmpfs tmpfs /tmp || exit 90
bash scripts/test.sh
status=$?
echo "== left in /tmp:"
find /tmp -mindepth 1 -maxdepth 2 | sort
me=$(readlink /proc/self/ns/mnt)
echo "== processes left in this namespace:"
for p in /proc/[0-9]*; do
    pid=${p#/proc/}
    [[ $pid == "$$" || $pid == "$BASHPID" ]] && continue
    [[ $(readlink "$p/ns/mnt" 2>/dev/null) == "$me" ]] || continue
    cmd=$(tr "\0" " " <"$p/cmdline" 2>/dev/null)
    [[ $cmd == *"/proc/[0-9]"* || -z $cmd ]] && continue
    echo "$pid $cmd"
done
exit $status
'
for ((i = 1; i <= runs; i++)); do
    n=1
    while [[ -e $folder/fresh-clone-$n ]]; do n=$((n + 1)); done
    clone=$folder/fresh-clone-$n
    log=$folder/fresh-clone-$n.log
    git clone -q --no-hardlinks "$repo" "$clone" && git -C "$clone" checkout -q "$commit" || exit 1
    start=$(date +%s)
    (cd "$clone" && "${pin[@]}" unshare --mount --propagation private bash -c "$inner") >"$log" 2>&1
    status=$?
    took=$(($(date +%s) - start))
    leftovers=$(sed -n '/^== left in \/tmp:/,$p' "$log" | grep -vc '^== ')
    printf '%s run %d/%d: %s, exit %d, %dm%02ds, %d leftovers, %s\n' "$(date +%H:%M:%S)" "$i" \
        "$runs" "$clone" "$status" $((took / 60)) $((took % 60)) "$leftovers" "$log"
    ((status == 0)) || exit "$status"
done
