#!/usr/bin/env bash
# Checks that includes point one way: a library of src/ includes only itself and the layers before it
#   engine -> device -> foundation -> publisher -> gameplay -> menus -> app
# (tests/ and tools/ may include any layer). Prints every include that points the other way and exits
# non-zero when there is one. ./test runs it before building.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
layers=(engine device foundation publisher gameplay menus app)
found=0
for ((i = 0; i < ${#layers[@]} - 1; i++)); do
    higher=$(
        IFS='|'
        echo "${layers[*]:i+1}"
    )
    if grep -rnE "^\s*#\s*include\s*[\"<]($higher)/" "$root/src/${layers[i]}" --include='*.h' --include='*.cpp' \
        | sed "s|^$root/||"; then
        found=1
    fi
done
if [ "$found" -ne 0 ]; then
    echo "tools/layers.sh: the includes above reach a later layer (order: ${layers[*]})" >&2
    exit 1
fi
