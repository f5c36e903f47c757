#!/usr/bin/env bash
# The daily bonus: it opens by itself on the day's first garage visit; the claim pays day 1 once and then offers the
# video extra, which pays once and leaves a come-back-tomorrow notice. The next day moves the calendar to day 2; a
# missed day starts it again at day 1.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene Garage --clock 2026-03-01T09:00:00 <<'SCRIPT'
wait 3
=> true
get Canvas/DailyPanel activeSelf
=> true
pref UserData_money
=> null
tap Canvas/DailyPanel/Panel/Claim
=> true
wait 2
=> true
pref HasGotReward
=> 1
pref UserData_money
=> 2200
buttons
=> [{"path":"Canvas/DailyPanel/Panel/Close","label":"Close"},{"path":"Canvas/DailyPanel/Panel/WatchMore","label":"DOUBLE IT"}]
tap Canvas/DailyPanel/Panel/WatchMore
=> true
until SampleRewardedVideo/Card/AdClose
=> true
wait 6
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 2
=> true
pref HasGotADsReward
=> 1
pref UserData_money
=> 2600
get Canvas/DailyPanel/Panel/Tomorrow activeSelf
=> true
tap Canvas/DailyPanel/Panel/Close
=> true
wait 1
=> true
clock 86400
=> true
tap Canvas/TopRow/Daily
=> true
wait 1
=> true
pref DayNumber
=> 1
get Canvas/DailyPanel/Panel/Days/Day2/DayText:Text text
=> "Today"
tap Canvas/DailyPanel/Panel/Claim
=> true
wait 2
=> true
pref UserData_money
=> 2900
tap Canvas/DailyPanel/Panel/Close
=> true
wait 1
=> true
clock 172800
=> true
tap Canvas/TopRow/Daily
=> true
wait 1
=> true
pref DayNumber
=> 0
get Canvas/DailyPanel/Panel/Days/Day1/DayText:Text text
=> "Today"
SCRIPT
if grep -E " error: " "$PROFILE/stderr"; then
  failures=$((failures + 1))
  echo "the daily bonus logged an error"
fi
finish
