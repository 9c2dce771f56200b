#!/usr/bin/env bash
# Shared by ./play and ./test (source it): installs the Debian packages that are missing, then configures
# and builds one preset.
#   lumiro_install              install what tools/packages.txt lists and is missing (apt-get, with sudo
#                               when not root); on another system, print the list and fail
#   lumiro_build PRESET [ARGS]  configure build/ (default) or build/sanitize/ (sanitize) once, then build;
#                               ARGS go to cmake --build (for example --target lumiro)
# LUMIRO_JOBS sets the number of parallel jobs (at most 8 by default).
set -euo pipefail

lumiro_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

lumiro_wanted_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e 's/^[[:space:]]*//' "$lumiro_root/tools/packages.txt" | grep -v '^$'
}

lumiro_missing_packages() {
    local wanted installed package
    mapfile -t wanted < <(lumiro_wanted_packages)
    installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null |
        awk '$2 == "installed" { print $1 }' || true)
    for package in "${wanted[@]}"; do
        grep -qxF "$package" <<<"$installed" || echo "$package"
    done
}

lumiro_install() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Install these packages (Debian 12 names), then run again:" >&2
        echo "  $(lumiro_wanted_packages | tr '\n' ' ')" >&2
        return 1
    fi
    local missing
    mapfile -t missing < <(lumiro_missing_packages)
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages and no sudo: as root, run apt-get install ${missing[*]}" >&2
            return 1
        fi
        sudo=(sudo)
        # Without a terminal (CI) sudo must not wait for a password nobody can type.
        [ -t 0 ] || sudo=(sudo -n)
    fi
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q)
    if ! "${apt[@]}" install --no-install-recommends "${missing[@]}" >&2; then
        # A fresh system has no package lists yet.
        "${apt[@]}" update >&2
        "${apt[@]}" install --no-install-recommends "${missing[@]}" >&2
    fi
}

lumiro_build() {
    local preset=$1
    shift
    cd "$lumiro_root"
    local dir=build
    [ "$preset" = sanitize ] && dir=build/sanitize
    # A folder configured elsewhere (a moved or copied checkout) is configured again.
    if [ ! -f "$dir/build.ninja" ] || ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$lumiro_root" "$dir/CMakeCache.txt" 2>/dev/null; then
        rm -f "$dir/CMakeCache.txt"
        cmake --preset "$preset" >&2
    fi
    local jobs=${LUMIRO_JOBS:-$(($(nproc) > 8 ? 8 : $(nproc)))}
    cmake --build "$dir" -j "$jobs" "$@" >&2
}
