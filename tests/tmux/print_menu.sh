#!/bin/bash
# Printing in a real terminal (tmux, 80x25): F7 from form entry, the print
# menu, the printer set-up and the option screens, the complete return
# printed to a print file, and back in the form.  A one-page layout of the
# IT-201 stands in for the real one.  Argument: the program directory.
source "$(dirname "$0")/session.bash" "$1" print

printf '//1\xe41IT-201 PRINTED FOR \xe3NAME*\xdd\xf0' > "$work/IT201.P94"
start "cd '$work'; NY94_NOW='1995-04-15 10:30' ./ny94 -i; echo \"exit=\$?\"; sleep 30"
wait_for "MAIN MENU"

keys 1
wait_for "TAX RETURN MENU"
keys 1
wait_for "First name"
keys JOHN Enter
keys F7
wait_for "PRINT MENU"
screen | grep -qF "Epson 24-pin" || fail "printer name"
screen | grep -qF "Draft; Substitute; to Prn" || fail "options summary"

keys 1
wait_for "PRINTER SET-UP"
screen | grep -qF "Default Codes" || fail "code source"
screen | grep -qF "LPT1" || fail "port"
keys 1
wait_for "PRINTER TYPE"
keys 5
wait_for "HP Laserjet"
screen | grep -qF "N/A" || fail "HP code source"
keys 2
wait_for "Can't change control codes on HP printer"
keys Escape
wait_for "PRINT MENU"

keys 2
wait_for "PRINT OPTIONS  (1 of 2)"
keys PgDn
wait_for "PRINT OPTIONS  (2 of 2)"
keys Down Down Down N F2
wait_for "to File"
keys 5
wait_for "IT-201 Resident Return    ["
grep -qF "IT-201 PRINTED FOR , JOHN" "$work/TAX.LDT" || fail "print file: $(cat -v "$work/TAX.LDT")"
head -c 40 "$work/TAX.LDT" | grep -qF $'\x1b(s0p10h0s0b3T' || fail "HP page set-up at the page start"

keys F10
wait_for "OK to quit without saving tax return?"
keys Y
wait_for "MAIN MENU"
keys Q
wait_for "exit=0"
grep -q "^p" "$work/VO94.OPT" || fail "the PDF record of the options file"
echo "ok"
