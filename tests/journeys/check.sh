#!/usr/bin/env bash
# haulyard-dev check: the small content passes; a broken copy fails with one line for each fault.
source "$(dirname "$0")/journey.sh"

# check STATUS EXPECTED-ANSWER CONTENT
check() {
  local status=$1 expected=$2 content=$3 actual got
  set +e
  actual=$("$DEV" --profile "$PROFILE/p" --content "$content" check 2>"$PROFILE/stderr")
  got=$?
  set -e
  # The types that this small folder leaves unused depend on what the game registers, so they are not compared.
  actual=$(sed -E 's/,"unused":\[[^]]*\]//' <<<"$actual")
  if [[ "$actual" != "$expected" || $got != "$status" ]]; then
    failures=$((failures + 1))
    echo "check of $content: status $got (expected $status)"
    diff <(echo "$expected") <(echo "$actual") || true
    tail -5 "$PROFILE/stderr"
  fi
}

check 0 '{"ok":true,"scenes":2,"templates":1,"records":1,"errors":[]}' "$CONTENT"

cp -r "$CONTENT" "$PROFILE/broken"
echo '["First", "Second", "Gone"]' >"$PROFILE/broken/scenes/scenes.json"
echo '{"name": "Bad", "components": [{"type": "Nope"}, {"type": "Transform", "localScale": "big"}]}' \
  >"$PROFILE/broken/templates/Bad.json"
echo '{"objects": [{"template": "Missing"}]}' >"$PROFILE/broken/scenes/Second.json"
echo '{"name": "Plain"}' >"$PROFILE/broken/templates/Plain.json"
echo '{"name": "WidgetDatabase", "components": [{"type": "WidgetDatabase", "database": [{"Id": "InfoContact",
  "perfabPath": "Plain"}]}]}' >"$PROFILE/broken/templates/WidgetDatabase.json"
echo '{"level1": {"schema": "LevelData", "Time": "long", "Tme": 180}}' >"$PROFILE/broken/data/game_data.json"
set +e
answer=$("$DEV" --profile "$PROFILE/p" --content "$PROFILE/broken" check 2>/dev/null)
status=$?
set -e
# One error for each fault, each naming its file (the wording of the loader's own messages may change).
for part in '"ok":false' '"scenes/scenes.json: no file scenes/Gone.json for the scene Gone"' \
  '"scenes/Second.json: .*Missing.*could not be loaded"' '"templates/Bad.json: Bad: [^"]*Nope"' \
  '"templates/Bad.json: Bad: Transform.localScale: [^"]*"' '"data/game_data.json: level1.Time: [^"]*"' \
  '"data/game_data.json: level1.Tme: [^"]*"' \
  '"templates/WidgetDatabase.json: the screen InfoContact opens the template Plain, which has no Widget on its root"'; do
  grep -q -- "$part" <<<"$answer" || { failures=$((failures + 1)); echo "no $part in $answer"; }
done
((status == 1)) || { failures=$((failures + 1)); echo "check of broken content gave status $status"; }

finish
