#!/bin/bash
# Form entry in a real terminal (tmux, 80x25): a new IT-201, a name and a
# social security number typed as digits, a page down (the version label
# stays on row 1), the quit question.
# Argument: the program directory of the build.
source "$(dirname "$0")/session.bash" "$1" entry

start "NY94_NOW='1995-04-15 10:30' '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"

new_it201
keys J O H N Tab S M I T H Tab 1 2 3 4 5 6 7 8 9 Tab
wait_for "123-45-6789"
screen | grep -qF "JOHN" || fail "the name"
keys PageDown
wait_for "PG  2 of"
[[ "$(screen | sed -n 1p)" == VO94PRO.* ]] || fail "row 1 lost the version label on page 2"
quit_unsaved
echo "ok"
