# Helpers for journeys: scripts that play the real haulyard-dev. Sourced with the program as the first argument.
#
#   drive STATUS [OPTIONS...] <<'SCRIPT'
#   wait 1
#   => true
#   SCRIPT
#
# runs `haulyard-dev drive OPTIONS... -` on the journey's profile with the script's commands, and compares its
# answers with the lines that begin "=> " and its exit status with STATUS. The content is $CONTENT: the small one
# beside the journeys unless a journey sets another.
set -euo pipefail
DEV=$1
PROFILE=$(mktemp -d "${TMPDIR:-/tmp}/haulyard-journey-XXXXXX")
trap 'rm -rf "$PROFILE"' EXIT
CONTENT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/content
failures=0

# For journeys that draw (screenshots): the software graphics driver keeps some of what it allocates until it is
# unloaded at exit, where a sanitizer's leak report can no longer name it, so such runs do not look for leaks. Our own
# leaks are looked for by the unit tests and by the journeys that do not draw.
draws_offscreen() {
  if [[ -n "${ASAN_OPTIONS:-}" ]]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
}

drive() {
  local status=$1
  shift
  local script commands expected actual got
  script=$(cat)
  commands=$(grep -v '^=> ' <<<"$script" || true)
  expected=$(sed -n 's/^=> //p' <<<"$script")
  set +e
  actual=$("$DEV" --profile "$PROFILE" --content "$CONTENT" drive "$@" - <<<"$commands" 2>"$PROFILE/stderr")
  got=$?
  set -e
  if [[ "$actual" != "$expected" || $got != "$status" ]]; then
    failures=$((failures + 1))
    echo "journey step failed (status $got, expected $status)"
    diff <(echo "$expected") <(echo "$actual") || true
    echo "--- standard error:"
    tail -20 "$PROFILE/stderr"
  fi
}

# win_level N: the test driver (haulyard-dev autoplay) plays Mission level N from its start on the journey's profile,
# with a player's inputs alone, and must win it.
win_level() {
  local line got
  set +e
  line=$("$DEV" --profile "$PROFILE" --content "$CONTENT" autoplay --level "$1" 2>"$PROFILE/stderr")
  got=$?
  set -e
  if [[ $got != 0 ]] || ! grep -q '"won":true' <<<"$line"; then
    failures=$((failures + 1))
    echo "autoplay --level $1: status $got, line: $line"
    tail -20 "$PROFILE/stderr"
  fi
}

finish() {
  if ((failures)); then
    echo "$failures step(s) failed"
    exit 1
  fi
}
