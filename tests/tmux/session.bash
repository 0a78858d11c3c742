# Shared by the tmux checks (sourced, not a test itself): a copy of the
# program directory in a temporary directory, a tmux server of its own, and
# helpers to read the screen and wait for text on it.  The temporary
# directory is drive C: and the program directory C:\NY94, so the program's
# DOS paths do not depend on what the system's temp directory is called.
#   source session.bash PROGRAM_DIR NAME
set -u
program_dir=$1
root=$(mktemp -d)
work="$root/NY94"
mkdir "$work"
export NY94_DRIVES="C=$root"
socket="ny94-$2-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$root"' EXIT

for f in "$program_dir"/*; do
  case "$(basename "$f")" in ny94tool|VO94.OPT) ;; *) cp "$f" "$work/" ;; esac
done

fail() { echo "FAIL: $*"; echo "--- screen ---"; tmux -L "$socket" capture-pane -p -t t; exit 1; }
screen() { tmux -L "$socket" capture-pane -p -t t; }
wait_for() {
  for _ in $(seq 1 50); do screen | grep -qF -- "$1" && return 0; sleep 0.1; done
  fail "did not see: $1"
}
wait_gone() {
  for _ in $(seq 1 50); do screen | grep -qF -- "$1" || return 0; sleep 0.1; done
  fail "still see: $1"
}
# Starts the command in an 80x25 session.
start() {
  tmux -L "$socket" -f /dev/null new-session -d -s t -x 80 -y 25 "$1"
  tmux -L "$socket" set -g status off >/dev/null
}
