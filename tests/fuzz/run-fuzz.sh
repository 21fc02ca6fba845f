#!/bin/sh
# run-fuzz.sh TARGET SECONDS [libFuzzer options...]
#
# Builds the fuzz target tests/fuzz/fuzz_TARGET.cpp with clang++ under
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of
# its own, and runs it for SECONDS on a fresh copy of corpus/TARGET.
#
# A target names the source folders it needs on its first line:
#     // fuzz-sources: engine scene
# Every .cpp file of those folders and their subfolders is compiled with it,
# so a new reader only needs its fuzz_NAME.cpp and corpus/NAME. An entry that names a .cpp file is
# compiled alone, for a reader that lives among code the target cannot build.
# A second line may name pkg-config packages to compile and link against:
#     // fuzz-packages: Qt6Core
# A target that runs the play window's logic needs the program's own
# pictures and tables; this line links the packed resources of a build in
# place of the empty table:
#     // fuzz-resources: packed
# Work that every input repeats and that no input steers, such as filtering
# a whole picture, can be left out of coverage and sanitizer instrumentation
# by naming its functions (patterns of mangled names):
#     // fuzz-uninstrumented: *SharpenPicter*
#
# Environment: FUZZ_CXX (default clang++), POMARELLE_FUZZ_DIR (default
# $TMPDIR/pomarelle-fuzz); the build goes to POMARELLE_FUZZ_DIR/TARGET.
# POMARELLE_RESOURCES_DIR (default build/resources/pomarelle_resources) holds
# the packed resources.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cxx=${FUZZ_CXX:-clang++}
out=${POMARELLE_FUZZ_DIR:-${TMPDIR:-/tmp}/pomarelle-fuzz}/$target
source=$here/fuzz_$target.cpp

if [ ! -f "$source" ]; then
    echo "no fuzz target $target ($source)" >&2
    exit 2
fi

folders=$(sed -n '1s|^// fuzz-sources:||p' "$source")
packages=$(sed -n '2s|^// fuzz-packages:||p' "$source")
resources=$(sed -n '1,4s|^// fuzz-resources: *||p' "$source")
uninstrumented=$(sed -n '1,4s|^// fuzz-uninstrumented:||p' "$source")
flags="-std=c++20 -O1 -g -fno-omit-frame-pointer -fno-sanitize-recover=all -I$root -I$root/tests"
libraries=""
if [ -n "$packages" ]; then
    # Qt refuses code that is not position independent.
    flags="$flags -fPIC $(pkg-config --cflags $packages)"
    libraries=$(pkg-config --libs $packages)
fi
sanitizers="address,undefined"

mkdir -p "$out/obj"
if [ -n "$uninstrumented" ]; then
    for pattern in $uninstrumented; do
        echo "fun:$pattern"
    done > "$out/uninstrumented.txt"
    flags="$flags -fsanitize-coverage-ignorelist=$out/uninstrumented.txt -fsanitize-ignorelist=$out/uninstrumented.txt"
fi
objects=""
for folder in $folders; do
    case $folder in
    *.cpp) files=$root/$folder ;;
    *) files=$(find "$root/$folder" -name '*.cpp' | sort) ;;
    esac
    for file in $files; do
        folder=$(dirname "${file#$root/}")
        object=$out/obj/$(echo "$folder" | tr / -)-$(basename "$file" .cpp).o
        if [ ! -f "$object" ] || [ "$file" -nt "$object" ] || [ -n "$(find "$root/$folder" "$root/engine" "$root/platform" -name '*.h' -newer "$object" | head -1)" ]; then
            $cxx $flags -fsanitize=fuzzer-no-link,$sanitizers -c "$file" -o "$object"
        fi
        objects="$objects $object"
    done
done
table=$here/EmptyResources.cpp
if [ "$resources" = packed ]; then
    packed=${POMARELLE_RESOURCES_DIR:-$root/build/resources/pomarelle_resources}
    if [ ! -f "$packed/resources_table.cpp" ]; then
        echo "no packed resources in $packed: build the program first" >&2
        exit 2
    fi
    $cxx -c "$packed/resources.S" -o "$out/obj/resources-blob.o"
    table="$packed/resources_table.cpp $out/obj/resources-blob.o"
fi
$cxx $flags -fsanitize=fuzzer,$sanitizers "$source" $table $objects -lz $libraries \
    -o "$out/fuzz_$target"

# A fresh copy, so that what the run adds never lands in the committed seeds.
rm -rf "$out/corpus"
mkdir -p "$out/corpus" "$out/artifacts"
if [ -d "$here/corpus/$target" ]; then
    cp "$here/corpus/$target"/* "$out/corpus/" 2>/dev/null || true
fi

cd "$out"
# Whatever a target writes to the temporary folder stays in its own folder.
mkdir -p "$out/tmp"
TMPDIR=$out/tmp
export TMPDIR
exec "./fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$out/artifacts/" "$@" \
    "$out/corpus"
