#!/usr/bin/env bash
# The prize wheel: the first spin is free and lands on the forced first prize, 1000 coins, which is paid once the
# wheel has stopped; the free button is gone afterwards. With no video to be had the video spin says so.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene Garage --clock 2026-03-01T09:00:00 --pref IsFirstEnter_TodayData=60 <<'SCRIPT'
wait 3
=> true
tap Canvas/TopRow/Spin
=> true
wait 1
=> true
tap Canvas/SpinPrizeWheelPanel/Panel/Side/FreeSpin
=> true
wait 5.2
=> true
get Canvas/SpinPrizeWheelPanel/Panel/Stage:LotteryWheelControl _inAction
=> false
pref HasGetRewardIndex
=> null
wait 1.5
=> true
pref HasGetRewardIndex
=> 1
pref HaveHasGotFirstFree
=> 1
pref UserData_money
=> 3000
get Canvas/SpinPrizeWheelPanel/Panel/Side/FreeSpin activeSelf
=> false
SCRIPT

drive 0 --scene Garage --set ads.mode=no-fill --clock 2026-03-01T09:00:00 --pref IsFirstEnter_TodayData=60 <<'SCRIPT'
wait 3
=> true
tap Canvas/TopRow/Spin
=> true
wait 1
=> true
get Canvas/SpinPrizeWheelPanel/Panel/Side/VideoSpin/NoVideo activeSelf
=> true
tap Canvas/SpinPrizeWheelPanel/Panel/Side/VideoSpin
=> true
wait 1
=> true
get Canvas/FWindow/Dialog/Panel/Info:Text text
=> "No Ad Available \n PLEASE CHECK YOUR INTERNET CONNECTION."
SCRIPT
# The paint prize unlocks its own paint, once: its sector then shows its backup, cash.
drive 0 --scene Garage --clock 2026-03-01T09:00:00 --pref IsFirstEnter_TodayData=60 <<'SCRIPT'
wait 3
=> true
tap Canvas/TopRow/Spin
=> true
wait 1.5
=> true
get Canvas/SpinPrizeWheelPanel/Panel/Stage/Wheel/Cells/Lottery12/Name:Text text
=> "Mule paint"
pref car1_Paint5_isunlcok
=> null
call @LotteryReward StartActionAt 11
=> true
wait 8
=> true
pref car1_Paint5_isunlcok
=> 1
pref car1_Paint4_isunlcok
=> null
get Canvas/SpinPrizeWheelPanel/Panel/Stage/Wheel/Cells/Lottery12/Name:Text text
=> "600"
SCRIPT
if grep -E " error: " "$PROFILE/stderr"; then
  failures=$((failures + 1))
  echo "the prize wheel logged an error"
fi
finish
