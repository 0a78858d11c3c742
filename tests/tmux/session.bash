# Shared by the tmux checks (sourced, not a test itself): a copy of the
# program directory in a temporary directory, a tmux server of its own, and
# helpers that send keys and wait for what the script expects to see.  The
# temporary directory is drive C: and the program directory C:\NY94, so the
# program's DOS paths do not depend on what the system's temp directory is
# called.
#   source session.bash PROGRAM_DIR NAME
#
# Keys:   keys K...      sends the keys and waits until the screen or the
#                        cursor changed
#         send K...      sends the keys and does not wait (a key that may
#                        change nothing visible; a wait_for follows)
#         type_text T    types T literally and waits for the screen to change
# Screen: wait_for T, wait_gone T, screen, screen_colours, fail MESSAGE
# Every wait gives up after $timeout seconds and fails with the screen shown.
set -u
program_dir=$1
root=$(mktemp -d)
work="$root/NY94"
mkdir "$work"
export NY94_DRIVES="C=$root"
# A lone Esc acts once this many milliseconds pass without a key after it;
# the scripts send Esc alone, so they wait less than a preparer's default
# (statement_lines.sh, which types Esc and a key with a pause, keeps it).
export NY94_ALT_WAIT=${NY94_ALT_WAIT:-150}
socket="ny94-$2-$$"
timeout=${NY94_TMUX_TIMEOUT:-10}
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$root"' EXIT

for f in "$program_dir"/*; do
  case "$(basename "$f")" in ny94tool|VO94.OPT) ;; *) cp "$f" "$work/" ;; esac
done

screen() { tmux -L "$socket" capture-pane -p -t t; }
# The screen with its colours as escape sequences.
screen_colours() { tmux -L "$socket" capture-pane -e -p -t t; }
fail() { echo "FAIL: $*"; echo "--- screen ---"; screen; exit 1; }

# Polls COMMAND (a function of no arguments that succeeds when the awaited
# state is there) every 20 ms until it succeeds or the time-out passes.
poll() {
  local deadline=$((SECONDS + timeout + 1))
  while ((SECONDS < deadline)); do
    "$1" && return 0
    sleep 0.02
  done
  return 1
}

wait_for() {
  local text=$1
  seen() { screen | grep -qF -- "$text"; }
  poll seen || fail "did not see: $text"
}
wait_gone() {
  local text=$1
  gone() { ! screen | grep -qF -- "$text"; }
  poll gone || fail "still see: $text"
}
# Waits until the coloured screen holds (or, with !, no longer holds) TEXT.
wait_for_colours() {
  local text=$1
  seen_coloured() { screen_colours | grep -qF -- "$text"; }
  poll seen_coloured || fail "did not see in colour: $(printf %q "$text")"
}
wait_gone_colours() {
  local text=$1
  gone_coloured() { ! screen_colours | grep -qF -- "$text"; }
  poll gone_coloured || fail "still see in colour: $(printf %q "$text")"
}

# What a key can change: the screen with its colours, and the cursor.
snapshot() { screen_colours; tmux -L "$socket" display -p -t t '#{cursor_y} #{cursor_x}'; }
# Sends, then waits for the screen or the cursor to differ from before.
changed_after() {
  local before
  before=$(snapshot)
  tmux -L "$socket" send-keys -t t "$@"
  differs() { [[ "$(snapshot)" != "$before" ]]; }
  poll differs || fail "the screen did not change after: $*"
}
keys() { changed_after "$@"; }
type_text() { changed_after -l "$1"; }
send() { tmux -L "$socket" send-keys -t t "$@"; }

# Starts the command in an 80x25 session.
start() {
  tmux -L "$socket" -f /dev/null new-session -d -s t -x 80 -y 25 "$1"
  tmux -L "$socket" set -g status off >/dev/null
}
# From the main menu to page 1 of a new IT-201.
new_it201() {
  wait_for "MAIN MENU"
  keys 1
  wait_for "TAX RETURN MENU"
  keys 1
  wait_for "PG  1 of"
}
# Leaves form entry without saving and the program from the main menu.
quit_unsaved() {
  keys F10
  wait_for "OK to quit without saving tax return?"
  keys y
  wait_for "MAIN MENU"
  keys F10
  wait_for "exit=0"
}
