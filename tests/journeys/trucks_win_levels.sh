#!/usr/bin/env bash
# The largest truck, a mining hauler nearly twice as long and as tall as the first, wins every level and Career map
# that exists, driven with a player's inputs alone: its bed takes the loader's pour and the belt's goods, it parks,
# backs up and tips.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

set +e
lines=$("$DEV" --profile "$PROFILE" --content "$CONTENT" autoplay --all --truck car8 2>"$PROFILE/stderr")
status=$?
set -e
if [[ $status != 0 || -z "$lines" ]] || grep -qv '"won":true' <<<"$lines"; then
  failures=$((failures + 1))
  echo "autoplay --all --truck car8: status $status, lines:"
  echo "$lines"
  tail -20 "$PROFILE/stderr"
fi

finish
