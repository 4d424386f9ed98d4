# shellcheck shell=bash
# Shared by ./play and ./check. Expects `root` to be the repository's folder.

# Installs whichever packages of the given lists are missing.
install_packages() {
    local wanted missing
    wanted=$(sed '/^#/d; /^$/d' "$@" | sort -u)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [ ! -d "$root/build" ]; then
            echo "This is not Debian. Off Air needs your system's equivalents of these packages:" >&2
            echo "$wanted" | xargs >&2
        fi
        return 0
    fi

    # shellcheck disable=SC2086
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u) | xargs)
    [ -n "$missing" ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Off Air needs these packages. Install them as root, then run this again:" >&2
            echo "    apt-get install $missing" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing the missing packages: $missing"
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    ninja -C "$root/build/$preset" -j "$(nproc)" "$@"
}
