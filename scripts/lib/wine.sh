# Private Wine prefixes and displays.
#
# A session is a throw-away folder of lanes. A lane is one prefix with one X display, and runs one
# program at a time, so tests with real input, the clipboard or a printer run in parallel without
# meeting. Lanes are copied from a template in the cache when they are first needed.

export WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=;usp10=n,b${ZT_DLL_OVERRIDES:+;$ZT_DLL_OVERRIDES}"

# Debian's `wine` wrapper only adds a notice about the missing 32-bit half.
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver64
# Debian's Wine starts without a preloader. Its loader sits at 0x7d000000, and the kernel puts the
# loader's heap at a random distance of up to 1 GB above it: about once in some thousand starts
# across 0x7ffe0000, where every Windows process needs its shared user data. Wine then ends the
# program at once with status 1, and says so only under WINEDEBUG=err+virtual. Without the
# randomisation the heap starts right after the loader, every time. Child processes, the wineserver
# among them, inherit that.
RUN_WINE=(setarch --addr-no-randomize "$WINE")

# A process that outlives its caller must not hold the caller's locks, or a pipe that CTest reads.
close_other_descriptors() {
    local path descriptor
    for path in "/proc/$BASHPID"/fd/*; do
        descriptor=${path##*/}
        ((descriptor <= 2)) || exec {descriptor}>&-
    done
}

# detach LOG COMMAND...: starts a process in the background, outside the caller's process group.
detach() (
    exec >>"$1" 2>&1
    close_other_descriptors
    exec setsid -f "${@:2}"
)

# await SECONDS COMMAND...: fails unless the command succeeds within that time.
await() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Opens a session that ends with the calling shell, and sets ZT_WINE_SESSION for wine-run.
start_wine_session() {
    [[ -z ${ZT_WINE_SESSION:-} ]] || return 0
    local key=$({
        cat "${BASH_SOURCE[0]}" "$ZT_ROOT/scripts/lib/prefix.reg"
        "$WINE" --version
    } | sha256sum | cut -c1-12)
    export ZT_WINE_TEMPLATE=$ZT_CACHE/wine-$key
    mkdir -p "$ZT_CACHE/sessions"
    ZT_WINE_SESSION=$(mktemp -d "$ZT_CACHE/sessions/XXXXXX")

    # TERM and HUP run this at once. A trap of their own would wait for the current command.
    trap end_wine_session EXIT
    trap 'exit 130' INT
    # No trap runs when the shell is killed outright, so a watcher outside its process group
    # stands by.
    detach /dev/null bash -c 'source "$0"; ZT_WINE_SESSION=$1; watch_session "$2"' \
        "${BASH_SOURCE[0]}" "$ZT_WINE_SESSION" $$ </dev/null
    # From here on, this marks every process that has to end with the session.
    export ZT_WINE_SESSION

    [[ -d $ZT_WINE_TEMPLATE ]] || exclusively wine make_template
}

watch_session() {
    while [[ -d $ZT_WINE_SESSION ]]; do
        kill -0 "$1" || end_wine_session
        sleep 0.2
    done
}

# signal_marked SIGNAL NAME=VALUE: signals the processes that were started with that in their
# environment. Fails when there are none.
signal_marked() {
    local ids=$(grep -lzxF "$2" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3)
    [[ -n $ids ]] || return 1
    kill "-$1" $ids 2>/dev/null || true
}

end_wine_session() {
    export -n ZT_WINE_SESSION
    local mark=ZT_WINE_SESSION=$ZT_WINE_SESSION attempt
    # A CTest that is left running would start new lanes. TERM lets the displays remove their sockets.
    for attempt in {1..5}; do
        signal_marked TERM "$mark" || break
        sleep 0.1
    done
    while signal_marked KILL "$mark"; do
        sleep 0.1
    done
    rm -rf "$ZT_WINE_SESSION"
}

stop_lane() {
    WINEPREFIX=$1/prefix "$WINESERVER" -k9 2>/dev/null || true
    # Programs outlive a server that was killed. Each has the lane's prefix in its environment.
    signal_marked KILL "WINEPREFIX=$1/prefix" || true
    [[ ! -f $1/display.pid ]] || kill "$(<"$1/display.pid")" 2>/dev/null || true
    rm -f "$1/display.pid" "$1/display" "$1/ready"
}

start_display() {
    detach "$1/display.log" bash -c 'echo $$ >"$0/display.pid"
        exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$0/display"' \
        "$1" </dev/null
    await 60 test -s "$1/display" || die "Xvfb did not start: $(<"$1/display.log")"
}

# in_lane LANE COMMAND...: ZT_DISPLAY names a display to use in place of the lane's hidden one.
in_lane() {
    WINEPREFIX=$1/prefix DISPLAY=${ZT_DISPLAY:-:$(<"$1/display")} "${@:2}"
}

make_template() {
    [[ ! -d $ZT_WINE_TEMPLATE ]] || return 0
    say "Creating the Wine prefix (once)"
    local lane=$ZT_WINE_SESSION/template log=$ZT_CACHE/wine.log
    mkdir "$lane"
    start_display "$lane"
    (
        export WINEPREFIX=$lane/prefix DISPLAY=:$(<"$lane/display") LC_ALL=C.UTF-8
        "${RUN_WINE[@]}" wineboot --init &&
            "${RUN_WINE[@]}" regedit /S "$ZT_ROOT/scripts/lib/prefix.reg" &&
            "$WINESERVER" -w
    ) >"$log" 2>&1 || die "creating the Wine prefix failed; see $log"
    # Wine links Documents, Desktop and their kin to the user's own folders.
    find "$lane/prefix/drive_c/users" -type l -exec sh -c 'rm "$0" && mkdir "$0"' {} \;
    # Debian's Wine does not find its font for caption buttons, arrows and check marks by itself.
    cp /usr/share/wine/fonts/marlett.ttf "$lane/prefix/drive_c/windows/Fonts"
    mv "$lane/prefix" "$ZT_WINE_TEMPLATE"
    stop_lane "$lane"
}

start_lane() {
    local lane=$1
    stop_lane "$lane"
    rm -rf "$lane/prefix"
    # The system files are 700 MB and nobody writes to them, so they are linked and not copied.
    cp -al "$ZT_WINE_TEMPLATE" "$lane/prefix"
    (cd "$ZT_WINE_TEMPLATE" && find . -type f \( -name '*.reg' -o -name '*.ini' \) \
        -exec cp --remove-destination --parents -t "$lane/prefix" {} +)
    start_display "$lane"

    # The first program starts Wine's server, services and desktop. This one then waits for input
    # that never comes, which keeps them all up between two tests.
    rm -f "$lane/idle" "$lane/wine.log"
    mkfifo "$lane/idle"
    in_lane "$lane" detach "$lane/wine.log" "${RUN_WINE[@]}" cmd /k echo started <>"$lane/idle"
    await 100 grep -q started "$lane/wine.log" || die "Wine did not start: $(<"$lane/wine.log")"
    touch "$lane/ready"
}

# Waits for a free lane and sets ZT_LANE. The lane is held for as long as descriptor 8 is open.
take_lane() {
    local index lane
    while true; do
        for ((index = 0; index < ZT_TEST_JOBS; ++index)); do
            lane=$ZT_WINE_SESSION/$index
            mkdir -p "$lane"
            exec 8>"$lane/lock"
            if flock -n 8; then
                [[ -f $lane/ready ]] || start_lane "$lane"
                ZT_LANE=$lane
                return
            fi
        done
        sleep 0.1
    done
}
