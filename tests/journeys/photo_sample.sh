#!/usr/bin/env bash
# The photo mode's test screen: the whole screen (read back at the end of the frame, menus included), one camera and
# a list of cameras each give a kept picture; the gallery pages through the three; clearing empties the folder and
# Escape ends the program (the last wait is never answered).
source "$(dirname "$0")/journey.sh"
draws_offscreen
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content
FOLDER="$PROFILE/pictures/Haulyard"

drive 0 --scene samples/PhotoSample --clock 2026-03-05T14:30:00 <<'SCRIPT'
wait 0.5
=> true
tap ScreenshotDemo/Buttons/Screen
=> true
wait 0.5
=> true
tap MobileScreenshotAutoShow/Keep
=> true
wait 2
=> true
tap ScreenshotDemo/Buttons/OneCamera
=> true
wait 0.5
=> true
tap MobileScreenshotAutoShow/Keep
=> true
wait 2
=> true
tap ScreenshotDemo/Buttons/Cameras
=> true
wait 0.5
=> true
tap MobileScreenshotAutoShow/Keep
=> true
wait 2
=> true
get ScreenshotDemo/Gallery/Badge/Count:Text text
=> "3"
tap ScreenshotDemo/Gallery
=> true
wait 0.5
=> true
get MobileScreenshotScrollView/PageIndex:Text text
=> "1 / 3"
tap MobileScreenshotScrollView/Left
=> true
wait 1
=> true
get MobileScreenshotScrollView/PageIndex:Text text
=> "3 / 3"
SCRIPT
if [[ $(ls "$FOLDER" | wc -l) != 3 ]]; then
  failures=$((failures + 1))
  echo "expected three pictures, found: $(ls "$FOLDER")"
fi
if grep -E " error: " "$PROFILE/stderr"; then
  failures=$((failures + 1))
fi

drive 0 --scene samples/PhotoSample <<'SCRIPT'
tap ScreenshotDemo/Buttons/Clear
=> true
wait 0.2
=> true
key Escape down
=> true
key Escape up
=> true
wait 0.5
SCRIPT
if [[ -n $(ls "$FOLDER") ]]; then
  failures=$((failures + 1))
  echo "clearing left pictures"
fi
finish
