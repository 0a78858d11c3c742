#!/bin/bash
# The federal import in a real terminal (tmux, 80x25): F3 in form entry on a
# new IT-201 lists the federal return files of the federal return directory,
# Enter imports the chosen one, and the return is recomputed to its result line.
# Argument: the program directory of the build.
source "$(dirname "$0")/session.bash" "$1" federal

cat > "$work/smith.json" <<'JSON'
{"name": "ANN SMITH", "forms": [
  {"form": "1040", "fields": {"first_name": "ANN", "last_name": "SMITH", "filing_status": "1",
    "exemptions": 1, "wages": 41000}},
  {"form": "W2", "fields": {"owner": "1", "amount": 41000, "state": "NY", "state_tax": 2100}}]}
JSON
"$program_dir/ny94tool" federal "$work/smith.json" "$work/SMITH.R94" || fail "ny94tool federal"

start "NY94_NOW='1995-04-15 10:30' '$work/ny94' -i; echo \"exit=\$?\"; sleep 30"
new_it201
keys F3
wait_for "SMITH"
keys Enter
wait_for "ANN"
wait_for "TAX = "
screen | grep -qF "[SMITH" || fail "the return takes the federal file's name"
screen | grep -qF "BALANCE DUE =     299.00" || fail "the result line after the recalculation"
quit_unsaved
echo "ok"
