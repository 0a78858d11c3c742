#!/bin/bash
# The configuration and the other programs in a real terminal (tmux, 80x25):
# a data directory typed in lower case is kept in upper case and listed
# after a restart; F3 on the colours screen gives the monochrome screens; a
# missing program gives message 17 and the menu stays; the federal program
# (a script in the package directory set up on screen) is started in this
# one's place and gets the terminal.  Argument: the program directory.
source "$(dirname "$0")/session.bash" "$1" config
# The DOS path of a host path below the session's drive C:, in lower case.
dos() { echo "c:${1#"$root"}" | tr '/' '\\' | tr 'A-Z' 'a-z'; }

mkdir -p "$work/data" "$work/pkg"
# A return file as the listing reads it: its header record.
printf ')\000H04/15/9510:30John Smith                   ' > "$work/data/SMITHJ.NY4"
cat > "$work/pkg/tax94.exe" <<'SCRIPT'
#!/bin/sh
echo "federal program here"
read answer
echo "got $answer"
SCRIPT
chmod +x "$work/pkg/tax94.exe"

start "cd /; NY94_NOW='1995-04-15 10:30' '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"
wait_for "MAIN MENU"

# The data directory in lower case.
keys 4
wait_for "SYSTEM CONFIGURATION"
keys 1
wait_for "DIRECTORIES AND SWITCHES"
keys C-End
type_text "$(dos "$work/data")"
keys Enter F10
wait_for "SYSTEM CONFIGURATION"

# Colours: F3 fills in the monochrome numbers; leaving shows them.
keys 2
wait_for "SCREEN COLORS"
screen_colours | grep -qF $'\e[44m' || fail "the colour screens have a blue background"
keys F3 F10
wait_for "SYSTEM CONFIGURATION"
wait_gone_colours $'\e[44m'
keys Escape
wait_for "MAIN MENU"

# Other programs: entry 1 has no program.
keys 6
wait_for "OTHER PROGRAMS"
keys 1
wait_for "Program not found."
screen | grep -qF "OTHER PROGRAMS" || fail "the menu stays after message 17"
# The federal program's directory, set up on screen; F starts it.
keys I
wait_for "INSTALL OTHER PROGRAMS"
keys C-End
type_text "$(dos "$work/pkg")"
keys F10
wait_for "OTHER PROGRAMS"
keys F
wait_for "federal program here"
screen | grep -qF "OTHER PROGRAMS" && fail "the program's screen is still shown"
type_text "hello"
keys Enter
wait_for "got hello"
wait_for "exit=0"

grep -qaxF "B$(dos "$work/data" | tr 'a-z' 'A-Z')" "$work/VO94.OPT" || fail "data directory in upper case: $(grep -a '^B' "$work/VO94.OPT")"
grep -qaxF "E00071507071500071515" "$work/VO94.OPT" || fail "monochrome colours kept: $(grep -a '^E' "$work/VO94.OPT")"
[ -e "$work/TEMP!.S94" ] && fail "the temp work file was left behind"

# Started again: the return picker lists the return of the new directory.
tmux -L "$socket" kill-session -t t
start "cd /; NY94_NOW='1995-04-15 10:30' '$work/ny94'; echo \"exit=\$?\"; sleep 30"
wait_for "MAIN MENU"
keys 1
wait_for "TAX RETURN MENU"
keys 2
wait_for "SMITHJ"
screen | grep -qF "John Smith" || fail "the listing shows the description"
keys Escape
wait_for "TAX RETURN MENU"
keys Escape
wait_for "MAIN MENU"
keys Q
wait_for "exit=0"
echo "ok"
