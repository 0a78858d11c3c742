#!/bin/bash
# The letters in a real terminal (tmux, 80x25): F5 and C on a new IT-201
# for John Smith, the set-up and sections menus, a line added to the
# closing paragraph and saved with F2, the client letter built with it and
# shown in the editor, page 8 by PgUp, the keyword screens by F5.
# Argument: the program directory of the build.
source "$(dirname "$0")/session.bash" "$1" letters

start "NY94_NOW='1995-03-07 10:30' '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"

new_it201
keys JOHN Enter SMITH Enter
keys F5
wait_for "FORM ENTRY MENU"
keys c
wait_for "LETTERS MENU"
keys 1
wait_for "SET-UP MENU"
keys 3
wait_for "LETTER SECTIONS"
keys 9
wait_for "EDITING: Closing Paragraph"
screen | grep -qF "F2 Save" || fail "F2 Save in the key bar"
keys F4
keys "Call us at %PPHONE with any question."
keys F2 Escape
wait_for "LETTER SECTIONS"
grep -q "^Call us at %PPHONE with any question.$" "$work/VO94LTR.J" || fail "the section was not saved"
keys Escape
wait_for "SET-UP MENU"
keys Escape
wait_for "LETTERS MENU"
keys 2
wait_for "CLIENT CORRESPONDENCE"
keys 5
wait_for "Letter must first be created"
keys 1
wait_for "EDITING: Client Instruction Letter"
wait_for "Dear Client:"
screen | grep -qF "SMITH, JOHN" || fail "the name line"
screen | grep -qF "F2 Save" && fail "F2 Save while showing the letter"
screen | grep -qF "March 07, 1995" || fail "the date"
keys PageDown
wait_for " 30"
keys PageUp PageUp
wait_for " 106"
keys F5
wait_for "LETTER KEYWORDS  (1 of 2)"
keys x
wait_for "LETTER KEYWORDS  (2 of 2)"
keys x
wait_for "EDITING: Client Instruction Letter"
keys Escape
wait_for "CLIENT CORRESPONDENCE"
keys q
wait_for "LETTERS MENU"
keys Escape
wait_for "PG  1 of"
quit_unsaved
echo "ok"
