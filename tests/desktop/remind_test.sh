#!/bin/sh
# The reminder of the critical days on a session bus of its own (run under dbus-run-session),
# with a real notification server under Xvfb: one notification naming who has a critical day
# today or tomorrow, whose action opens the "Aujourd'hui" window of the program, started for it;
# nothing posted when nobody has one; a word and exit 1 without a server.
# Usage: remind_test.sh PROGRAM
set -eu
export LC_ALL=C.UTF-8
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/program.sh"
pids=
trap 'for pid in $pids; do kill "$pid" 2>/dev/null || :; done' EXIT

# Anne, an unnamed person born on a leap day, and Zoé; on 02/05/2024 Zoé's intellectual cycle
# and the leap-day person's physical one have their critical days (the program's --today says
# which, and is checked against the page elsewhere).
printf 'BSBDBDCP\r\n3\r\nAnne\r\n14\r\n7\r\n1985\r\n\r\n29\r\n2\r\n1980\r\nZo\351\r\n3\r\n2\r\n1990\r\n' \
    >Ondaris.dat
day=02/05/2024
"$program" --today --date "$day" >today.txt || fail "--today exited $?"
grep -q '^Zoé (03/02/1990) : .* ; critique : Intellectuel' today.txt ||
    fail "Zoé has no critical day on $day: $(cat today.txt)"

# Without a notification server: said, exit 1, whatever the bus.
code=0
DBUS_SESSION_BUS_ADDRESS=unix:path=$PWD/absent "$program" --remind --date "$day" 2>remind.err ||
    code=$?
[ $code -eq 1 ] || fail "--remind without a bus gave exit $code"
grep -q "Aucun serveur de notifications" remind.err || fail "--remind said: $(cat remind.err)"

start_x 1280x1024x24 || { echo "FAIL: no X server" >&2; exit 1; }
pids=$xserver
export QT_QPA_PLATFORM=xcb
# Under AddressSanitizer, libxkbcommon-x11 hands strndup a name that a bounded read may end
# without a terminator, which the strict string checks take for an overflow: not ours to mend.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
mkdir -p "$XDG_CONFIG_HOME/dunst"
printf '[global]\n    timeout = 0\n' >"$XDG_CONFIG_HOME/dunst/dunstrc"
dunst >dunst.log 2>&1 &
pids="$pids $!"
# Asked before dunst owns its name, the bus would start another one, without the display.
owned() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" | grep -q true
}
wait_for 'owned org.freedesktop.Notifications' || fail "dunst did not start"
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
    >notify.log 2>&1 &
pids="$pids $!"
sleep 0.5

# Nobody has a critical day: nothing is posted.
quiet=
for d in 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28; do
    if table=$("$program" --today --date "$d/06/2024") &&
        ! printf '%s\n' "$table" | grep -q 'critique\|demain'; then
        quiet=$d/06/2024
        break
    fi
done
[ -n "$quiet" ] || fail "no day of June 2024 without a critical day"
code=0
timeout 10 "$program" --remind --date "$quiet" || code=$?
[ $code -eq 0 ] || fail "--remind on a quiet day gave exit $code"
[ "$(dunstctl count displayed)" -eq 0 ] || fail "--remind posted on a quiet day"

# A day with critical days: one notification, naming the persons and their cycles.
"$program" --remind --date "$day" 2>remind.err &
remind=$!
pids="$pids $remind"
wait_for '[ "$(dunstctl count displayed)" -eq 1 ]' || fail "no notification was displayed"
wait_for 'grep -q "Jours critiques" notify.log' || fail "the Notify call was not seen"
grep -q 'Aujourd.hui : .*Zoé (Intellectuel)' notify.log ||
    fail "the notification does not name Zoé: $(cat notify.log)"
grep -q 'Demain : ' notify.log || fail "the notification does not name tomorrow's: $(cat notify.log)"
kill -0 "$remind" 2>/dev/null || fail "--remind did not wait for its notification"

# Its action opens the "Aujourd'hui" window of a program started for it.
dunstctl action 0
wait_for '[ -n "$(shown "^Aujourd.hui$")" ]' || fail "the action did not open the window"
code=0
wait "$remind" || code=$?
[ $code -eq 0 ] || fail "--remind gave exit $code after its action: $(cat remind.err)"
started=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID fr.velmora.ondaris 2>/dev/null |
    sed -n 's/.*uint32 \([0-9]*\).*/\1/p')
[ -n "$started" ] && pids="$pids $started"

# Asked again while the program runs, the same window comes forward in that same program.
gdbus call --session --dest fr.velmora.ondaris --object-path /fr/velmora/ondaris \
    --method org.freedesktop.Application.ActivateAction "'today'" "[]" "{}" >answer.txt 2>&1 ||
    fail "ActivateAction today failed: $(cat answer.txt)"
[ "$(shown "^Aujourd.hui$" | wc -l)" -eq 1 ] || fail "a second window was opened"
exit $status
