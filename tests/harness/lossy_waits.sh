#!/usr/bin/env bash
# lossy_waits.sh SOURCE-ROOT: no code includes the run-time's barrier, latch or semaphore. On Windows
# this run-time builds them on a shared condition variable that can lose a wake-up, so a thread
# that waits on one may sleep for ever (see tests/support/rendezvous.h).
set -uo pipefail
root=$1
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(barrier|latch|semaphore)>'
if grep -rnE --include='*.cpp' --include='*.h' "$pattern" \
    "$root"/src "$root"/platform "$root"/tests "$root"/bench "$root"/examples; then
    echo "Wait with a mutex and a condition variable, a Windows event, or support/rendezvous.h"
    exit 1
fi
echo "No code includes <barrier>, <latch> or <semaphore>"
