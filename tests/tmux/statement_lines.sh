#!/bin/bash
# Statement lines in a real terminal (tmux, 80x25): Esc then "'" (typed with a
# pause, as a preparer without an Alt key does) inserts a blank line at the
# cursor, Alt+` as the terminal sends it (Esc and "`" at once) deletes it, and
# the statement's total reaches line 17 of the IT-201.
# Argument: the program directory of the build.
source "$(dirname "$0")/session.bash" "$1" stmt
row() { screen | sed -n "$1p"; }
cursor() { tmux -L "$socket" display -p -t t '#{cursor_y} #{cursor_x}'; }

start "NY94_ALT_WAIT=500 NY94_NOW='1995-04-15 10:30' '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"

new_it201
keys PageDown
wait_for "PG  2 of"
keys PageDown
wait_for "FEDERAL INCOME AND ADJUSTMENTS"
# Line 17's amount: the last stop of the page.
send Home  # already on the first stop: nothing may move
for _ in $(seq 1 17); do keys Tab; done
[ "$(cursor)" = "19 65" ] || fail "the cursor is not on line 17's amount: $(cursor)"
keys F6
wait_for "Supporting Statement"
keys Enter F I R S T Enter 1 0 0 Enter S E C O N D Enter 2 0 0 Enter
wait_for "SECOND"
# Back to line 1's description.
keys BTab BTab BTab BTab
[ "$(cursor)" = "5 7" ] || fail "the cursor is not on line 1: $(cursor)"

# Esc alone waits for the key that may follow it, so the pause is the
# preparer's own and nothing on the screen marks its end.
send Escape
sleep 0.2
keys "'"
wait_for "3.   SECOND"
row 6 | grep -qF "1.   ______" || fail "line 1 is not blank after the insert"
row 7 | grep -qF "2.   FIRST" || fail "line 1 did not move down"

keys 'M-`'
wait_for "2.   SECOND"
row 6 | grep -qF "1.   FIRST" || fail "the blank line was not deleted"

keys F10
wait_for "See Statement"
row 20 | grep -qF "300.00" || fail "the total did not reach line 17"
quit_unsaved
echo "ok"
