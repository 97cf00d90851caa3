# Builds the outside libraries for Windows from Debian's source packages, once, into a cache that
# all checkouts share. Changing this file or the toolchain file starts a new cache.

# Sets ZT_DEPENDENCY_PREFIX, building what it names if need be. A prefix of the user's is kept.
provide_dependencies() {
    if [[ -n ${ZT_DEPENDENCY_PREFIX:-} ]]; then
        export ZT_DEPENDENCY_PREFIX
        return
    fi
    local key=$({
        cat "${BASH_SOURCE[0]}" "$ZT_ROOT/cmake/mingw-w64.cmake"
        x86_64-w64-mingw32-g++-posix --version
    } | sha256sum | cut -c1-12)
    export ZT_DEPENDENCY_PREFIX=$ZT_CACHE/dependencies-$key
    [[ -f $ZT_DEPENDENCY_PREFIX/complete ]] ||
        exclusively dependencies tethered bash -c 'source "$0"; build_dependencies' \
            "$ZT_ROOT/scripts/lib/common.sh"
}

# Runs in a shell of its own, whose folder, variables and traps it changes.
build_dependencies() {
    prefix=$ZT_DEPENDENCY_PREFIX
    work=$prefix/work
    [[ ! -f $prefix/complete ]] || return 0
    mkdir -p "$work" "$prefix/logs"

    say "Building the outside libraries into $prefix (once; a few minutes)"
    logged source-lists update_source_lists
    for package in googletest benchmark libjpeg-turbo libpng1.6 tiff xerces-c xalan; do
        [[ ! -f $work/$package.done ]] || continue
        say "  $package"
        rm -rf "${work:?}/$package"
        mkdir "$work/$package"
        cd "$work/$package"
        logged "$package" "recipe_$package"
        touch "$work/$package.done"
    done
    touch "$prefix/complete"
    rm -rf "$work"
}

# logged NAME COMMAND: stops at the command's first error, naming its log.
logged() {
    local log=$prefix/logs/$1.log
    # Testing the command's result would switch `set -e` off inside it, so the exit is trapped.
    exec 3>&2
    failure="$1 could not be downloaded or built; see $log"
    trap 'die "$failure" 2>&3' EXIT
    "$2" >"$log" 2>&1
    trap - EXIT
}

# Apt with source lists and state of its own, which leaves the machine's untouched.
private_apt() {
    "$1" -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$work/apt/sources" \
        -o Dir::State::lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" \
        -o APT::Sandbox::User="$(id -un)" "${@:2}"
}

# Takes the sources from wherever this machine takes Debian's binary packages.
update_source_lists() {
    mkdir -p "$work"/apt/{sources,lists/partial,cache}
    apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Created-By: Packages' | grep -E ' bookworm(-[a-z]+)? main$' | sort -u |
        sed 's/^/deb-src /' >"$work/apt/sources/debian.list"
    private_apt apt-get update
}

# Unpacks into ./source the newest version that downloads whole, with Debian's patches. Failing
# that, the upstream archive alone has to do.
fetch() {
    local version versions=$(private_apt apt-cache showsrc --only-source "$1" |
        sed -n 's/^Version: //p' | sort -urV)
    for version in $versions; do
        if private_apt apt-get source --download-only --only-source "$1=$version"; then
            dpkg-source -x ./*_"${version#*:}".dsc source
            return
        fi
    done
    echo "No version of $1 downloads with its patches; using the upstream archive."
    private_apt apt-get source --download-only --tar-only --only-source "$1"
    mkdir source
    tar -xf ./*.orig.tar.*z* -C source --strip-components=1
}

configure_static() {
    cmake -S source -B build -G Ninja --toolchain "$ZT_ROOT/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_{C,CXX}_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DBUILD_SHARED_LIBS=OFF -DZLIB_USE_STATIC_LIBS=ON -DCMAKE_POLICY_DEFAULT_CMP0074=NEW \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@"
}

install_static() {
    configure_static "$@"
    tethered ninja -C build install
}

recipe_googletest() {
    ln -s /usr/src/googletest source
    install_static
}

recipe_benchmark() {
    fetch benchmark
    # Debian's patches remove the query that sets GIT_VERSION; 0.0.0 means the release's own.
    install_static -DGIT_VERSION=0.0.0 \
        -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
        -DHAVE_STD_REGEX=1 -DHAVE_POSIX_REGEX=0 -DHAVE_GNU_POSIX_REGEX=0 -DHAVE_STEADY_CLOCK=1
}

recipe_libjpeg-turbo() {
    fetch libjpeg-turbo
    install_static -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF
}

recipe_libpng1.6() {
    fetch libpng1.6
    install_static -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
}

recipe_tiff() {
    fetch tiff
    install_static -Dtiff-{tools,tests,contrib,docs}=OFF -Dcxx=OFF
}

recipe_xerces-c() {
    fetch xerces-c
    # The tests include <Windows.h>, which a case-sensitive file system does not have.
    sed -i -E '/add_subdirectory\((doc|tests|samples)\)/d' source/CMakeLists.txt
    install_static -Dnetwork=OFF -Dtranscoder=windows
}

recipe_xalan() {
    fetch xalan
    sed -i -E '/add_subdirectory\((docs.*|.*Test.*|samples)\)/d' source/CMakeLists.txt
    # The command-line program does not compile with MinGW, and is not needed.
    sed -i '/^add_executable(Xalan/,$d' source/src/xalanc/CMakeLists.txt
    # The build runs a tool of its own, which here is a Windows program.
    sed -i -e 's|COMMAND "$<TARGET_FILE:MsgCreator>"|COMMAND MsgCreator|' \
        -e 's|^\( *\)"${XLIFF_FILE_NAME}"$|\1"Z:${XLIFF_FILE_NAME}"|' \
        source/src/xalanc/Utils/CMakeLists.txt
    export WINEPATH="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
    WINEPATH+=";/usr/x86_64-w64-mingw32/lib"
    install_static -Dtranscoder=default
}
