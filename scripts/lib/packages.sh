# The Debian 12 packages that building and testing need.

ZT_PACKAGES=(
    # Building
    g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev cmake ninja-build ccache nasm
    dpkg-dev xz-utils googletest clang-format
    # Running
    wine wine64 xvfb xauth fonts-dejavu-core fonts-liberation fonts-wine procps tzdata
    # Wine only recommends this, but has no ciphers without it
    libgnutls30
    # Outside readers and writers that the tests check stored formats with
    ghostscript imagemagick libxml2-utils openssl python3 python3-olefile python3-pil
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages [EXTRA...]
install_packages() {
    [[ -z ${ZT_SKIP_PACKAGES:-} ]] || return 0
    local package missing=()
    local installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "${ZT_PACKAGES[@]}" "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} == 0)) || exclusively packages apt_install "${missing[@]}"
}

apt_install() {
    local log=$ZT_CACHE/packages.log
    say "Installing $*"
    # One unreachable source fails the update, although the others may have all that we need.
    as_root apt-get update >"$log" 2>&1 || true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@" \
        >>"$log" 2>&1 || die "installing packages failed; see $log"
}
