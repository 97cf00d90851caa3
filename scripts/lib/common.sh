# Sourced by every script: settings, progress messages, set-up and building.
set -euo pipefail

ZT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
if [[ -f $ZT_ROOT/.env.local ]]; then
    source "$ZT_ROOT/.env.local"
fi
: "${ZT_CACHE:=${XDG_CACHE_HOME:-$HOME/.cache}/ztlib}"
: "${ZT_JOBS:=$(nproc)}"
: "${ZT_TEST_JOBS:=$ZT_JOBS}"
export ZT_CACHE ZT_TEST_JOBS

say() { printf '==> %s\n' "$*" >&2; }

die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Runs a command while no other checkout runs one under the same lock name.
exclusively() {
    local name=$1
    shift
    mkdir -p "$ZT_CACHE"
    {
        flock -n 9 || { say "Waiting for another run to finish with $name" && flock 9; }
        "$@" 9>&-
    } 9>"$ZT_CACHE/$name.lock"
}

# Runs a long command that ends when this shell does, even when the shell is killed outright.
tethered() {
    setpriv --pdeathsig TERM "$@"
}

source "$ZT_ROOT/scripts/lib/packages.sh"
source "$ZT_ROOT/scripts/lib/wine.sh"
source "$ZT_ROOT/scripts/lib/dependencies.sh"

# Brings a bare machine to the point where the project can be configured.
set_up() {
    install_packages
    provide_dependencies
}

# build_against_package PRESET FOLDER: installs that build into build/PRESET/package, and builds the
# CMake project in FOLDER against the installed files alone. Its programs land in package/bin.
build_against_package() {
    local package=$ZT_ROOT/build/$1/package folder=$ZT_ROOT/build/$1/hosts/$2
    build "$1" libraries mfc_exe mfc_dll
    # A header that has been removed must not linger.
    rm -rf "$package/include"
    cmake --install "$ZT_ROOT/build/$1" --prefix "$package" >/dev/null
    say "Building $2 against the installed package"
    cmake -S "$ZT_ROOT/$2" -B "$folder" -G Ninja --toolchain "$ZT_ROOT/cmake/mingw-w64.cmake" \
        -DCMAKE_PREFIX_PATH="$package" -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$package/bin" \
        -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror -Wno-missing-field-initializers" \
        --no-warn-unused-cli >/dev/null
    tethered ninja -C "$folder" -j "$ZT_JOBS" -k 10
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=$ZT_ROOT/build/$1
    shift
    set_up
    if ! grep -qsx "CMAKE_PREFIX_PATH:.*=$ZT_DEPENDENCY_PREFIX" "$folder/CMakeCache.txt" ||
        [[ ! -f $folder/build.ninja ]]; then
        say "Configuring the $preset build"
        cmake -S "$ZT_ROOT" --preset "$preset" --fresh --log-level=WARNING >/dev/null
    fi
    say "Building ${*:-everything} ($preset)"
    tethered ninja -C "$folder" -j "$ZT_JOBS" -k "${ZT_KEEP_GOING:-10}" "$@"
}
