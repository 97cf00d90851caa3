#!/usr/bin/env bash
# session_ends.sh SOURCE-ROOT: a script that has started Wine and its display leaves nothing
# running when it ends, whether it returns, is interrupted, terminated or killed outright.
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A script that opens a session, starts a lane in it (a display, Wine's server and services) and
# a program of its own, then either returns or waits to be stopped.
script='source "$0/scripts/lib/common.sh"
    start_wine_session
    echo "$ZT_WINE_SESSION" >"$1/session"
    take_lane
    sleep 1000 &
    touch "$1/ready"
    [[ $2 == return ]] || wait $!'

# ends HOW SIGNAL: runs the script in a folder of its own and ends it that way.
ends() {
    local folder=$work/$1 pid waited
    mkdir "$folder"
    env -u ZT_WINE_SESSION ZT_TEST_JOBS=1 bash -c "$script" "$root" "$folder" "$1" \
        >"$folder/log" 2>&1 &
    pid=$!
    for ((waited = 0; waited < 600; ++waited)); do
        [[ ! -f $folder/ready ]] || break
        sleep 0.1
    done
    [[ -f $folder/ready ]] || { echo "$1: the lane did not start"; cat "$folder/log"; return 1; }
    [[ $1 == return ]] || kill "-$2" "$pid"
    wait "$pid" 2>/dev/null

    local session mark=ZT_WINE_SESSION=$(<"$folder/session") left
    session=${mark#*=}
    for ((waited = 0; waited < 300; ++waited)); do
        left=$(grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3)
        [[ -n $left || -d $session ]] || { echo "$1: nothing left"; return 0; }
        sleep 0.1
    done
    echo "$1: left behind:"
    [[ ! -d $session ]] || echo "  the folder $session"
    for pid in $left; do
        echo "  $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
    kill -KILL $left 2>/dev/null
    rm -rf "$session"
    return 1
}

# Without job control a shell starts its background jobs deaf to INT. A subshell has none, so
# the four run one after the other.
set -m
status=0
ends return - || status=1
ends interrupted INT || status=1
ends terminated TERM || status=1
ends killed KILL || status=1
exit $status
