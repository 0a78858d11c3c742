#!/bin/bash
# Terminals other than a plain 80x25 colour one (tmux): a 24-row pane runs the
# program with the title row left out, so that the message line and the key
# bar stay in view; TERM=dumb (no cursor addressing) is refused as a type the
# program cannot use; NO_COLOR gives the monochrome attributes.
# Argument: the program directory of the build.
source "$(dirname "$0")/session.bash" "$1" terms
row() { screen | sed -n "$1p"; }
# Ends the session's server and waits until it is gone, so the next start
# gets a server of its own.
restart() {
  tmux -L "$socket" kill-server 2>/dev/null
  server_gone() { ! tmux -L "$socket" has-session 2>/dev/null; }
  poll server_gone || fail "the tmux server did not end"
}

# 80x24: a pane cannot grow, so the 25 rows are shown from row 2 on.
tmux -L "$socket" -f /dev/null new-session -d -s t -x 80 -y 24 \
  "NY94_NOW='1995-04-15 10:30' '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"
tmux -L "$socket" set -g status off >/dev/null
wait_for "MAIN MENU"
row 23 | grep -qF "System options have been set to defaults" || fail "the message line is not on the 23rd row"
[[ "$(row 24)" == "F1 Help "*"F0Return" ]] || fail "the key bar is not on the last row: $(row 24)"
keys 1
wait_for "TAX RETURN MENU"
keys 1
wait_for "PG  1 of"
row 23 | grep -qF "PG  1 of 11" || fail "the page number is not on the message line"
keys J O H N
wait_for "JOHN"
quit_unsaved

# No cursor addressing: refused with the message of an unknown type.
restart
start "TERM=dumb '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"
wait_for "exit=8"
screen | grep -qF 'ny94: cannot use the terminal type "dumb".' || fail "TERM=dumb was not refused"

# NO_COLOR: attributes only (bold, reverse), no colours.
restart
start "NO_COLOR=1 '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"
wait_for "MAIN MENU"
tmux -L "$socket" capture-pane -e -p -t t > "$root/colours"
grep -qE $'\e\\[[0-9;]*(3[0-7]|4[0-7]|9[0-7]|10[0-7])m' "$root/colours" && fail "NO_COLOR still shows colours"
grep -qE $'\e\\[[0-9;]*7m' "$root/colours" || fail "no reverse video: not the monochrome attributes"
keys F10
wait_for "exit=0"
echo "ok"
