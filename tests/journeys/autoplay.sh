#!/usr/bin/env bash
# haulyard-dev autoplay: the level sample is won with the keys alone, one JSON line a run; a level that cannot be
# started is a lost run, and a lost run makes the status 1. (scripts/test has it win every level of the game.)
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

# autoplay STATUS PATTERN ARGS...: each answer line must match PATTERN.
autoplay() {
  local status=$1 pattern=$2 actual got
  shift 2
  set +e
  actual=$("$DEV" --profile "$PROFILE/p" --content "$CONTENT" autoplay "$@" 2>"$PROFILE/stderr")
  got=$?
  set -e
  rm -rf "$PROFILE/p"
  if [[ $got != "$status" ]] || [[ -z "$actual" ]] || grep -qv -- "$pattern" <<<"$actual"; then
    failures=$((failures + 1))
    echo "autoplay $*: status $got (expected $status), lines:"
    echo "$actual"
    tail -10 "$PROFILE/stderr"
  fi
}

autoplay 0 '^{"level":40,"won":true,"seconds":[0-9.]*,"stars":[1-3]}$' --level 40 --scene samples/LevelSample
autoplay 1 '^{"level":99,"won":false,"seconds":0.0,"stars":0,"reason":"there is no record level99"}$' --level 99
finish
