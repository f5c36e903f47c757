#!/usr/bin/env bash
# Each start-up failure of the real program: its status and one line on standard error that names the cause.
source "$(dirname "$0")/journey.sh"

# fails STATUS TEXT [OPTIONS...]: the program ends with STATUS and its last line of standard error is
# "haulyard-dev: ..." holding TEXT.
fails() {
  local status=$1 text=$2 got last
  shift 2
  set +e
  "$DEV" "$@" </dev/null >/dev/null 2>"$PROFILE/stderr"
  got=$?
  set -e
  last=$(tail -1 "$PROFILE/stderr")
  if [[ $got != "$status" || "$last" != "haulyard-dev: "*"$text"* ]] ||
    (($(grep -c '^haulyard-dev: ' "$PROFILE/stderr") != 1)); then
    failures=$((failures + 1))
    echo "expected status $status and a message with '$text' from: $*"
    echo "got status $got:"
    cat "$PROFILE/stderr"
  fi
}

mkdir -p "$PROFILE/content/data" "$PROFILE/p"
echo '{"level1": {' >"$PROFILE/content/data/game_data.json"
echo x >"$PROFILE/file"

fails 2 "--bogus" --bogus drive -
fails 2 "--size" --size big drive -
fails 2 "--clock" --clock yesterday drive -
fails 2 "--seed" --seed -3 drive -
fails 1 "--set ads.mode=sometimes" --profile "$PROFILE/p" --set ads.mode=sometimes drive -
fails 1 "--pref money=lots" --profile "$PROFILE/p" --pref money=lots drive -
fails 1 "$PROFILE/content/data/game_data.json" --profile "$PROFILE/p" --content "$PROFILE/content" drive -
fails 1 "--content: no folder $PROFILE/none" --profile "$PROFILE/p" --content "$PROFILE/none" drive -
fails 1 "$PROFILE/file/p" --profile "$PROFILE/file/p" drive -

# A full disk under the log or the preferences.
mkdir -p "$PROFILE/fulllog" "$PROFILE/fullprefs"
ln -s /dev/full "$PROFILE/fulllog/haulyard.log"
ln -s /dev/full "$PROFILE/fullprefs/preferences.db"
fails 1 "$PROFILE/fulllog/haulyard.log: No space left on device" --profile "$PROFILE/fulllog" --content "$CONTENT" drive -
fails 1 "$PROFILE/fullprefs/preferences.db" --profile "$PROFILE/fullprefs" --content "$CONTENT" drive -

# A scene with a field that its component does not have.
cp -r "$CONTENT" "$PROFILE/broken"
echo '{"objects": [{"name": "A", "components": [{"type": "Transform", "wingspan": 3}]}]}' \
  >"$PROFILE/broken/scenes/First.json"
fails 1 "First" --profile "$PROFILE/p" --content "$PROFILE/broken" drive -
fails 1 "wingspan" --profile "$PROFILE/p" --content "$PROFILE/broken" drive -
fails 1 "the scene Third is not in scenes/scenes.json" --profile "$PROFILE/p" --content "$CONTENT" drive --scene Third -
fails 1 "cannot read the script $PROFILE/none.txt" --profile "$PROFILE/p" drive "$PROFILE/none.txt"

# A second copy on a profile that is in use. The first copy holds the profile once it answers its first command
# (earlier runs on this profile left their own lines in its log, so the log cannot tell).
mkfifo "$PROFILE/hold"
"$DEV" --profile "$PROFILE/p" --content "$CONTENT" drive - <"$PROFILE/hold" >"$PROFILE/first.out" 2>/dev/null &
first=$!
exec 3>"$PROFILE/hold"
echo "wait 0" >&3
for _ in $(seq 300); do
  grep -q '^true$' "$PROFILE/first.out" && break
  sleep 0.1
done
fails 1 "another copy of the game (haulyard or haulyard-dev) is using the profile $PROFILE/p" --profile "$PROFILE/p" --content "$CONTENT" drive -
exec 3>&-
wait "$first"

# A damaged preferences file is moved aside and the game starts.
head -c 8192 /dev/urandom >"$PROFILE/preferences.db"
drive 0 --pref money=1 <<'SCRIPT'
pref money
=> 1
SCRIPT
ls "$PROFILE" | grep -q '^preferences.db.damaged' || { failures=$((failures + 1)); echo "no damaged file set aside"; }
grep -q "warning: .*preferences.db" "$PROFILE/stderr" || { failures=$((failures + 1)); echo "no log line on the damaged file"; }

finish
