#!/bin/sh
# A study window, then the "Aujourd'hui" window, through the desktop's accessibility bus (AT-SPI),
# as a screen reader reads them:
# the built program on a private X server and a private session bus, read by
# accessibility_read.py with pyatspi.
# Usage: accessibility_test.sh PROGRAM
set -eu
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/program.sh"
export LC_ALL=C.UTF-8
xserver=
trap '[ -z "$xserver" ] || kill "$xserver" 2>/dev/null || :' EXIT

cp "$here/Jean Dupont.bio" .
# The study's own days, to read the table against.
"$program" "Jean Dupont.bio" --export days.csv
# Persons to read in "Aujourd'hui", one of them without a name, and their day; the study's own
# person is registered already.
printf 'BSBDBDCP\r\n3\r\nAnne\r\n14\r\n7\r\n1985\r\n\r\n29\r\n2\r\n1980\r\n' >Ondaris.dat
printf 'Jean Dupont\r\n17\r\n5\r\n1980\r\n' >>Ondaris.dat
"$program" --today --json >today.json
mkdir -p "$XDG_CONFIG_HOME/Velmora"
printf '[Settings]\nSplash=0\n' >"$XDG_CONFIG_HOME/Velmora/Ondaris.conf"

start_x 1280x1024x24 || { echo "FAIL: no X server" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Under AddressSanitizer, libxkbcommon-x11 hands strndup a name that a bounded read may end
# without a terminator, which the strict string checks take for an overflow: not ours to mend.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
# The readers share a module: no byte code of it left in the sources.
export PYTHONDONTWRITEBYTECODE=1

# The session bus starts the accessibility bus when the program or the reader asks for it.
status=0
dbus-run-session -- sh -c '
    "$1" "Jean Dupont.bio" &
    program=$!
    status=0
    /usr/bin/python3 "$2" days.csv "Identification : Jean Dupont (Samedi 17/05/1980)" || status=$?
    gdbus call --session --dest fr.velmora.ondaris --object-path /fr/velmora/ondaris \
        --method org.freedesktop.Application.ActivateAction "'"'today'"'" "[]" "{}" >/dev/null ||
        status=1
    /usr/bin/python3 "$3" today.json || status=$?
    kill "$program"
    exit $status' sh "$program" "$here/accessibility_read.py" "$here/today_read.py" \
    >bus.log 2>&1 || status=$?
# The buses' own chatter left out.
grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
    -e 'SpiRegistry daemon' bus.log >&2 || :
exit $status
