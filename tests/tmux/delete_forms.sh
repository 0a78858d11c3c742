#!/bin/bash
# Deleting forms in a real terminal (tmux, 80x25): a new IT-201 with the
# IT-201-ATT (from the forms list), the IT-112-R under it and a statement on
# one of its lines; Alt+D deletes the IT-201-ATT, which takes the other two
# with it: the jump list (Alt+R) then shows the main return alone and the
# forms list (F8) no longer shows the IT-201-ATT in use.
# Argument: the program directory of the build.
source "$(dirname "$0")/session.bash" "$1" delete
# Whether the forms list draws the IT-201-ATT in the "in use" colour (its
# title in bright white, where a form without copies has black).
att_in_use() { screen_colours | grep -qF $'\e[97mIT-201-ATT Credits'; }

start "NY94_NOW='1995-04-15 10:30' '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"

new_it201

# The forms list: typing the name finds the IT-201-ATT; Enter makes it.
keys F8
wait_for "Forms and Schedules"
keys I T 2 0 1 A Enter
wait_for "IT-201-ATT"
# Its first line carries the IT-112-R; its second a statement with one line.
keys F6
wait_for "IT-112-R"
keys F10
wait_for "IT-201-ATT"
keys Tab F6
wait_for "Supporting Statement"
keys Enter C A R R Y O V E R Enter 5 0 0 Enter
keys F10
wait_for "IT-201-ATT"
keys F10
wait_for "Forms and Schedules"
keys Escape
wait_gone "Forms and Schedules"

keys F8
wait_for "Forms and Schedules"
att_in_use || fail "the forms list shows the IT-201-ATT in use"
keys Escape
wait_gone "Forms and Schedules"

# Alt+R lists the four copies.
keys M-r
wait_for "Attached to"
for t in "IT-112-R" "IT-201-ATT" "Supporting Statement"; do
  screen | grep -qF "$t" || fail "the jump list before: $t"
done
keys Escape
wait_gone "Attached to"

# Alt+D: rows are the main return, the IT-112-R, the IT-201-ATT and the
# statement; mark the IT-201-ATT and confirm.
keys M-d
wait_for "DELETE FORMS"
keys Down Down Space Enter
wait_for "Are you sure you want to delete?"
keys y
wait_for "PG  1 of"

keys M-r
wait_for "Attached to"
for t in "IT-112-R" "IT-201-ATT" "Supporting Statement"; do
  screen | grep -qF "$t" && fail "the jump list after: $t is still there"
done
screen | grep -qF "IT-201 Resident Return" || fail "the main return is listed"
keys Escape
wait_gone "Attached to"

keys F8
wait_for "Forms and Schedules"
att_in_use && fail "the forms list still shows the IT-201-ATT in use"
keys Escape
wait_gone "Forms and Schedules"

quit_unsaved
echo "ok"
