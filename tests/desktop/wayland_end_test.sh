#!/bin/sh
# On a Wayland desktop the compositor's end (a crash of the desktop's shell) ends every program:
# the built program, on a headless Weston of its own with Qt's Wayland platform, keeps its work
# then as it does when an X display goes away: the names list is written.
# Usage: wayland_end_test.sh PROGRAM
set -eu
export LC_ALL=C.UTF-8
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/program.sh"
log=$PWD/program.log
pid=
weston=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || :; [ -z "$weston" ] || kill -KILL "$weston" 2>/dev/null || :' EXIT

mkdir -p "$XDG_CONFIG_HOME/Velmora" studies
printf '[Settings]\nSplash=0\n' >"$settings"
cp "$here/Jean Dupont.bio" studies/
unset DISPLAY

weston --backend=headless-backend.so --socket=ondaris-test --idle-time=0 \
    --no-config >weston.log 2>&1 &
weston=$!
wait_for '[ -S "$XDG_RUNTIME_DIR/ondaris-test" ]' || { echo "FAIL: Weston did not start" >&2; cat weston.log >&2; exit 1; }

code=0
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=ondaris-test "$program" "studies/Jean Dupont.bio" \
    2>"$log" &
pid=$!
wait_for 'opened "Jean Dupont.bio"' || fail "the study did not open under Wayland"
[ ! -e Ondaris.dat ] || fail "the names list was written before the end"
kill -KILL "$weston"
wait "$weston" 2>/dev/null || :
weston=
wait "$pid" || code=$?
pid=
[ $code -ne 0 ] || fail "the program went on as if its compositor were there"
grep -qF 'Jean Dupont' Ondaris.dat 2>/dev/null ||
    fail "the compositor's end lost the names list (exit $code)"
exit $status
