#!/bin/bash
# Form entry in a real terminal (tmux, 80x25): a new IT-201, a name and a
# social security number typed as digits, a page down, the quit question.
# Argument: the program directory of the build.
source "$(dirname "$0")/session.bash" "$1" entry

start "NY94_NOW='1995-04-15 10:30' '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"

wait_for "MAIN MENU"
keys 1
wait_for "TAX RETURN MENU"
keys 1
wait_for "PG  1 of"
keys J O H N Tab S M I T H Tab 1 2 3 4 5 6 7 8 9 Tab
wait_for "123-45-6789"
screen | grep -qF "JOHN" || fail "the name"
keys PageDown
wait_for "PG  2 of"
keys F10
wait_for "OK to quit without saving tax return?"
keys y
wait_for "MAIN MENU"
keys F10
wait_for "exit=0"
echo "ok"
