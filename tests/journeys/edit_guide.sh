#!/usr/bin/env bash
# Every example of the scene tools' guide runs to its end on the guide's own yard.
source "$(dirname "$0")/journey.sh"
draws_offscreen
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)
DEV=$(cd "$(dirname "$DEV")" && pwd)/$(basename "$DEV")  # the examples run in the profile folder
GUIDE=$(cd "$(dirname "$0")/../../docs" && pwd)/scene-tools.md

python3 - "$GUIDE" "$PROFILE" <<'PY'
import sys
blocks, current, kind = [], None, None
for line in open(sys.argv[1]):
    if line.startswith("```"):
        if current is None:
            current, kind = [], line[3:].strip()
        else:
            blocks.append((kind, "".join(current)))
            current = None
    elif current is not None:
        current.append(line)
yard = [text for kind, text in blocks if kind == "json"]
scripts = [text for kind, text in blocks if kind == "" and text.startswith(("add", "set", "call"))]
open(sys.argv[2] + "/yard.json", "w").write(yard[0])
for i, text in enumerate(scripts):
    open(sys.argv[2] + "/example%d.txt" % i, "w").write(text)
print(len(scripts), "examples")
PY
for example in "$PROFILE"/example*.txt; do
  cp "$PROFILE/yard.json" "$PROFILE/copy.json"
  set +e
  (cd "$PROFILE" && "$DEV" --profile "$PROFILE/p" --content "$CONTENT" edit copy.json "$example" >"$PROFILE/answers" \
    2>"$PROFILE/stderr")
  got=$?
  set -e
  rm -rf "$PROFILE/p"
  if [[ $got != 0 ]] || grep -q '"error"' "$PROFILE/answers"; then
    failures=$((failures + 1))
    echo "$(basename "$example"): status $got"
    tail -3 "$PROFILE/answers"
  fi
done
finish
