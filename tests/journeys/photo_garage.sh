#!/usr/bin/env bash
# The garage's photo mode on a fresh profile, by taps: a picture of the truck is kept and flies to the badge, a
# second one is discarded and its file goes; the count survives a restart and the gallery clears it. A file that is
# no picture and a picture removed behind the game's back leave the gallery paging, a picture folder that cannot be
# written never reports a picture as saved, and clearing all empties the folder.
source "$(dirname "$0")/journey.sh"
draws_offscreen
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content
FOLDER="$PROFILE/pictures/Haulyard"
# The day's calendar already seen (day 64 of the year), so that nothing covers the top row.
GARAGE="--clock 2026-03-05T14:30:00 --pref IsFirstEnter_TodayData=64"

check() {
  if ! eval "$1"; then
    failures=$((failures + 1))
    echo "check failed: $2"
  fi
}

no_errors() {
  if grep -E " error: " "$PROFILE/stderr"; then
    failures=$((failures + 1))
    echo "the photo mode logged an error"
  fi
}

drive 0 --scene Garage $GARAGE <<'SCRIPT'
wait 1
=> true
tap Canvas/TopRow/Photo
=> true
wait 0.5
=> true
tap PhotoBar/Capture
=> true
wait 0.5
=> true
get PhotoBar/Capture:Button interactable
=> false
tap MobileScreenshotAutoShow/Keep
=> true
wait 2
=> true
get PhotoBar/Capture:Button interactable
=> true
get PhotoBar/Gallery/Badge/Count:Text text
=> "1"
tap PhotoBar/Capture
=> true
wait 1.5
=> true
tap MobileScreenshotAutoShow/Discard
=> true
wait 2
=> true
pref MobileScreenshotBrowerButton_ElementCount
=> 1
SCRIPT
no_errors
check '[[ $(ls "$FOLDER" | wc -l) == 1 ]]' "one picture kept, the discarded one deleted"
kept=$(ls "$FOLDER")
check '[[ $kept =~ ^20260305143[0-9]{3}\.jpg$ ]]' "the picture is named by its time: $kept"
# Another program reads it: a JPEG of the screen's size, the sky (blue) above the yard.
check 'python3 - "$FOLDER/$kept" <<'"'"'PY'"'"'
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:2] == b"\xff\xd8", "no JPEG"
i = 2
while data[i + 1] not in (0xC0, 0xC2):
    i += 2 + struct.unpack(">H", data[i + 2:i + 4])[0]
height, width = struct.unpack(">HH", data[i + 5:i + 9])
assert (width, height) == (1280, 720), (width, height)
PY' "the picture opens as a 1280x720 JPEG"

# After a restart the badge still counts it; the gallery opens on it and clears the count. A file that is no picture
# comes first (newest name) and shows no picture.
echo "a note, not a picture" >"$FOLDER/20991231235959.jpg"
drive 0 --scene Garage $GARAGE <<'SCRIPT'
wait 1
=> true
tap Canvas/TopRow/Photo
=> true
wait 0.5
=> true
get PhotoBar/Gallery/Badge/Count:Text text
=> "1"
tap PhotoBar/Gallery
=> true
wait 0.5
=> true
get MobileScreenshotScrollView/PageIndex:Text text
=> "1 / 2"
pref MobileScreenshotBrowerButton_ElementCount
=> 0
SCRIPT
check 'grep -q "cannot show the picture .*20991231235959.jpg" "$PROFILE/stderr"' "the note is named as no picture"
no_errors

# While the gallery is open the kept picture is removed behind the game's back: paging and a new opening go on.
coproc DRIVE { "$DEV" --profile "$PROFILE" --content "$CONTENT" drive --scene Garage $GARAGE - 2>"$PROFILE/stderr"; }
say() {
  local answer
  echo "$1" >&"${DRIVE[1]}"
  read -r answer <&"${DRIVE[0]}"
  if [[ "$answer" != "$2" ]]; then
    failures=$((failures + 1))
    echo "$1: got $answer, expected $2"
  fi
}
say "wait 1" true
say "tap Canvas/TopRow/Photo" true
say "wait 0.5" true
say "tap PhotoBar/Gallery" true
say "wait 0.5" true
rm "$FOLDER/$kept"
say "tap MobileScreenshotScrollView/Right" true
say "wait 1" true
say "get MobileScreenshotScrollView/PageIndex:Text text" '"2 / 2"'
say "drag MobileScreenshotScrollView/PageArea -500 0" true
say "wait 1" true
say "get MobileScreenshotScrollView/PageIndex:Text text" '"1 / 2"'
say "tap MobileScreenshotScrollView/Left" true
say "wait 1" true
say "get MobileScreenshotScrollView/PageIndex:Text text" '"2 / 2"'
say "tap MobileScreenshotScrollView/Close" true
say "wait 0.5" true
say "tap PhotoBar/Gallery" true
say "wait 0.5" true
say "get MobileScreenshotScrollView/PageIndex:Text text" '"1 / 1"'
exec {DRIVE[1]}>&-
wait "$DRIVE_PID" || {
  failures=$((failures + 1))
  echo "the game did not end well"
}
no_errors
# The picture folder replaced by a file: the capture fails, says so, and never reports a picture as saved.
mv "$FOLDER" "$PROFILE/pictures/kept"
touch "$FOLDER"
drive 0 --scene Garage $GARAGE <<'SCRIPT'
wait 1
=> true
tap Canvas/TopRow/Photo
=> true
wait 0.5
=> true
tap PhotoBar/Capture
=> true
wait 1
=> true
get PhotoBar/Capture:Button interactable
=> true
pref MobileScreenshotBrowerButton_ElementCount
=> 0
tap PhotoBar/Capture
=> true
wait 0.5
=> true
SCRIPT
check 'grep -q "error: cannot save the picture" "$PROFILE/stderr"' "the failed save is logged"
check '! grep -q "Save Screenshot" "$PROFILE/stderr"' "a failed save is never reported as saved"
rm "$FOLDER"
mv "$PROFILE/pictures/kept" "$FOLDER"

# Clearing all empties the folder (the note and a new picture), and the gallery shows its tip.
drive 0 --scene Garage $GARAGE <<'SCRIPT'
wait 1
=> true
tap Canvas/TopRow/Photo
=> true
wait 0.5
=> true
tap PhotoBar/Capture
=> true
wait 0.5
=> true
tap MobileScreenshotAutoShow/Keep
=> true
wait 2
=> true
tap PhotoBar/Gallery
=> true
wait 0.5
=> true
tap MobileScreenshotScrollView/ClearAll
=> true
wait 0.5
=> true
get MobileScreenshotScrollView/PageIndex:Text text
=> "0 / 0"
get MobileScreenshotScrollView/EmptyListTip/Text:Text text
=> "No pictures yet. Take one with the camera button."
SCRIPT
no_errors
check '[[ -z $(ls "$FOLDER") ]]' "clearing all leaves no file"
finish
