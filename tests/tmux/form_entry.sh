#!/bin/bash
# Form entry in a real terminal (tmux, 80x25): a new IT-201, a name and a
# social security number typed as digits, a page down, the quit question.
# Argument: the program directory of the build.
set -u
program_dir=$1
work=$(mktemp -d)
socket="ny94-entry-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT

for f in "$program_dir"/*; do
  case "$(basename "$f")" in ny94tool|VO94.OPT) ;; *) cp "$f" "$work/" ;; esac
done

fail() { echo "FAIL: $*"; echo "--- screen ---"; tmux -L "$socket" capture-pane -p -t t; exit 1; }
screen() { tmux -L "$socket" capture-pane -p -t t; }
wait_for() {
  for _ in $(seq 1 50); do screen | grep -qF -- "$1" && return 0; sleep 0.1; done
  fail "did not see: $1"
}
keys() { tmux -L "$socket" send-keys -t t "$@"; sleep 0.2; }

tmux -L "$socket" -f /dev/null new-session -d -s t -x 80 -y 25 \
  "NY94_NOW='1995-04-15 10:30' $work/ny94 -i; echo \"exit=\$?\"; sleep 30"
tmux -L "$socket" set -g status off >/dev/null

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
