#!/bin/bash
# The calculator in a real terminal (tmux, 80x25): "+" on the wages line of
# a new IT-201, 3 + 4 * 2 = worked left to right, F9 stores 14.00 into the
# line, the return then asks to be saved.
# Argument: the program directory of the build.
source "$(dirname "$0")/session.bash" "$1" calculator

start "NY94_NOW='1995-04-15 10:30' '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"

new_it201
keys M-3
wait_for "PG  3 of"
keys +
wait_for "CALCULATOR"
wait_for "Save R"
keys 3 + 4 '*' 2 =
wait_for "14.00"
keys F9
wait_for "PG  3 of"
screen | grep -q "CALCULATOR" && fail "the calculator is still open"
screen | grep -qF "14.00" || fail "wages of 14.00"
quit_unsaved
echo "ok"
