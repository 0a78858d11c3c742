#!/bin/bash
# The program in a real terminal (tmux, 80x25): the main menu as a user sees
# it, a walk into the return menu and back, and the closing screen with exit
# code 0.  Argument: the program directory of the build.
source "$(dirname "$0")/session.bash" "$1" menu

start "cd /; NY94_NOW='1995-04-15 10:30' '$work/ny94' x; echo \"exit=\$?\"; sleep 30"

# Started from another directory with a pre-pressed key that is no menu key.
wait_for "VO94PRO."
wait_for "Invalid value"
line1=$(screen | sed -n 1p)
[[ "$line1" == VO94PRO.????" 00000"* ]] || fail "title line: $line1"
[[ "$line1" == *"04/15/95 10:30" ]] || fail "clock: $line1"
bar=$(screen | sed -n 25p)
[[ "$bar" == "F1"*"F0Return" ]] || fail "key bar: $bar"

keys 1
wait_for "IT-203"
screen | grep -qF "Invalid value" && fail "the message outlived the next key"
keys 3
wait_for "First load a tax return into memory"
keys Escape
# The main menu is drawn anew; the clock comes back on its title line.
wait_gone "TAX RETURN MENU"
wait_for "04/15/95 10:30"
line1=$(screen | sed -n 1p)
[[ "$line1" == *"04/15/95 10:30" ]] || fail "clock after the redraw: $line1"
keys F10
wait_for "THANK YOU for using Kelvor"
wait_for "exit=0"
screen | sed -n 19p | grep -qF "REMEMBER TO BACKUP YOUR TAX RETURN DATA FILES." || fail "closing screen"
[ -f "$work/VO94.OPT" ] || fail "options not written"
echo "ok"
