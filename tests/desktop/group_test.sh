#!/bin/sh
# A group end to end with the built program: its example read on the command line, its page
# exported in every format the page has and its pairs in CSV, its content in JSON, then the
# example opened in the window on a private X server, the page and the grid of pairs shown.
# Usage: group_test.sh PROGRAM EXAMPLES
set -eu
program=$1
examples=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/program.sh"
export LC_ALL=C.UTF-8
xserver=
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || :; [ -z "$xserver" ] || kill "$xserver" 2>/dev/null || :' EXIT

cp "$examples/exemple.grp" famille.grp
for format in pdf png svg csv; do
    "$program" --export "page.$format" famille.grp || fail "--export page.$format"
done
file -b page.pdf | grep -q '^PDF document' || fail "page.pdf is not a PDF"
file -b page.png | grep -q '^PNG image data' || fail "page.png is not a PNG"
grep -q '<svg' page.svg || fail "page.svg is not an SVG drawing"
# A header and the 28 pairs of eight members, each line ended by CR LF.
[ "$(wc -l <page.csv)" -eq 29 ] || fail "page.csv has $(wc -l <page.csv) lines"
head -n 1 page.csv | grep -q 'Personne 1;Personne 2;Intellectuel;Sentimental;Physique;Moyenne' ||
    fail "page.csv's header is '$(head -n 1 page.csv)'"
"$program" --export page.ics famille.grp 2>ics.err && fail "a group exported as a calendar"
grep -q "Une étude Groupe n'a pas de date de départ" ics.err || fail "ics refusal: $(cat ics.err)"

"$program" --info --json famille.grp >famille.json || fail "--info --json"
python3 - famille.json <<'PY' || fail "famille.json"
import json, sys
group = json.load(open(sys.argv[1]))
assert group["type"] == "Groupe", group["type"]
assert len(group["persons"]) == 8
assert len(group["pairs"]) == 28
assert all(1 <= p["person1"] < p["person2"] <= 8 for p in group["pairs"])
for best in group["bestPartners"]:
    mine = [p for p in group["pairs"] if best["person"] in (p["person1"], p["person2"])]
    top = max(p["scoreAverage"] for p in mine)
    assert best["scoreAverage"] == top and best["partner"] != best["person"], best
PY

mkdir -p "$XDG_CONFIG_HOME/Velmora"
printf '[Settings]\nSplash=0\n' >"$XDG_CONFIG_HOME/Velmora/Ondaris.conf"
start_x 1280x1024x24 || { echo "FAIL: no X server" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
# Under AddressSanitizer, libxkbcommon-x11 hands strndup a name that a bounded read may end
# without a terminator, which the strict string checks take for an overflow: not ours to mend.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" "$program" famille.grp &
pid=$!
wait_for 'xwininfo -root -tree 2>/dev/null | grep -q "famille.grp"' ||
    fail "no window shows famille.grp"
kill -TERM "$pid"
wait_for '! kill -0 "$pid" 2>/dev/null' || fail "SIGTERM did not end the program"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || fail "the program ended with $code"
exit $status
