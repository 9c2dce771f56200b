#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the sources in src/, or over the files named:
#   tools/tidy.sh                          # every .cpp of src/
#   tools/tidy.sh src/engine/core/json.cpp
# It needs a configured build/ (./test or ./play makes one). The build compiles with GCC and its
# precompiled headers, which clang cannot read, so the checks run from a copy of the compile commands
# without them. Exits non-zero when any check speaks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
db="$root/build/compile_commands.json"
if [ ! -f "$db" ]; then
    echo "tools/tidy.sh: $db is missing: run ./test once to configure build/" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$db" "$work/compile_commands.json" <<'PY'
import json, re, sys
commands = json.load(open(sys.argv[1]))
for entry in commands:
    command = entry["command"]
    command = re.sub(r"-include \S*cmake_pch\.hxx", "", command)
    for flag in ("-fpch-preprocess", "-Winvalid-pch", "-Wshadow=local"):
        command = command.replace(flag, "")
    entry["command"] = command
json.dump([e for e in commands if "/src/" in e["file"]], open(sys.argv[2], "w"))
PY
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(cd "$root" && git ls-files 'src/*.cpp')
fi
jobs="${LUMIRO_JOBS:-$(nproc)}"
log="$work/tidy.log"
(cd "$root" && run-clang-tidy -quiet -p "$work" -j "$jobs" "${files[@]/#/$root/}" >"$log" 2>&1) || true
sed -i "s/\x1b\[[0-9;]*m//g" "$log"
if grep -E '(warning|error): ' "$log" | grep -v 'warnings generated' >"$work/findings"; then
    sort -u "$work/findings"
    echo "tools/tidy.sh: $(sort -u "$work/findings" | wc -l) findings" >&2
    exit 1
fi
echo "tools/tidy.sh: clean (${#files[@]} files)"
