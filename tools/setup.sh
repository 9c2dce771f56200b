#!/usr/bin/env bash
# Shared by ./play and ./test: installs what is missing, then configures and builds one preset.
# Usage: source tools/setup.sh; lumiro_setup PRESET [TARGET...]
set -euo pipefail

lumiro_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

lumiro_missing_packages() {
    local wanted
    wanted=$(grep -vE '^\s*(#|$)' "$lumiro_root/tools/packages.txt")
    # shellcheck disable=SC2086
    dpkg-query -W -f='${Package} ${Status}\n' $wanted 2>/dev/null | awk '$NF == "installed" { print $1 }' >/tmp/lumiro-installed.$$ || true
    grep -vxF -f /tmp/lumiro-installed.$$ <<<"$wanted" || true
    rm -f /tmp/lumiro-installed.$$
}

lumiro_install() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Install these packages (Debian 12 names), then run again:" >&2
        grep -vE '^\s*(#|$)' "$lumiro_root/tools/packages.txt" | tr '\n' ' ' >&2
        echo >&2
        return 1
    fi
    local missing
    missing=$(lumiro_missing_packages)
    [ -z "$missing" ] && return 0
    echo "Installing: $(echo $missing)" >&2
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    # shellcheck disable=SC2086
    if ! $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >&2; then
        $sudo apt-get update >&2
        # shellcheck disable=SC2086
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >&2
    fi
}

lumiro_build() {
    local preset=$1
    shift
    cd "$lumiro_root"
    local dir=build
    [ "$preset" = sanitize ] && dir=build/sanitize
    if [ ! -f "$dir/build.ninja" ]; then
        cmake --preset "$preset" >&2
    fi
    local jobs=${LUMIRO_JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}
    cmake --build "$dir" -j "$jobs" "$@" >&2
}
