#!/usr/bin/env bash
# The garage on a fresh profile, by taps: a paint bought with money, an upgrade refused for want of money, the second
# truck unlocked by a rewarded video, the seventh refused for want of gold; then, after a restart, all of it is still
# there, the gold way pays once there is gold, the garage opens on the player's chosen truck, and money buys an
# upgrade level. Short of cash, the player is offered the shop, which is also a scene of its own. The daily bonus,
# which opens by itself on the first garage visit of a day, counts as seen.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

no_errors() {
  if grep -E " error: " "$PROFILE/stderr"; then
    failures=$((failures + 1))
    echo "the garage logged an error"
  fi
}

drive 0 --scene Garage --clock 2026-03-01T09:00:00 --pref IsFirstEnter_TodayData=60 <<'SCRIPT'
call @SDKManager Instance
=> "SDKManager:SDKManager"
wait 5
=> true
get Canvas/TopRow/Money/Value:Text text
=> "2000"
tap Canvas/States/PaintCustom
=> true
wait 1
=> true
pref car1_temppaint
=> "car1_Paint2"
get Canvas/UnlockItemSlot/UnlockItemPopup/Info:Text text
=> "Do you wanna unlock this paint?"
tap Canvas/UnlockItemSlot/UnlockItemPopup/ItemWidget/Ways/Coin
=> true
wait 0.5
=> true
pref UserData_money
=> 0
pref car1_Paint2_isunlcok
=> 1
pref car1_nowpaint
=> "car1_Paint2"
get Spin/BusSpace/car1:PartyBus bodyTexture
=> "car1_Paint2"
tap Canvas/PaintPanel/Done
=> true
wait 1
=> true
tap Canvas/States/UpgradeCustom
=> true
wait 1
=> true
tap Canvas/UpgradePanel/Card/UpgradeWidget/Ways/Coin
=> true
wait 0.5
=> true
get Canvas/FWindow/Dialog/Panel/Info:Text text
=> "Not enough cash!\nDo you want to buy some?"
tap Canvas/FWindow/Dialog/Panel/Yes
=> true
wait 1
=> true
buttons
=> [{"path":"Canvas/CompositeShops/Panel/Close","label":"Close"},{"path":"Canvas/CompositeShops/Panel/CashTab","label":"CASH"},{"path":"Canvas/CompositeShops/Panel/GoldTab","label":"GOLD"},{"path":"Canvas/CompositeShops/Panel/CashPage/FreeCoins/WatchAd","label":"1000"}]
tap CompositeShops/Panel/Close
=> true
wait 1
=> true
pref car1_nowLevel
=> null
tap Canvas/States/Overview
=> true
wait 1
=> true
tap Canvas/OverviewPanel/Right
=> true
wait 1
=> true
get Canvas/TopRow/Title/TruckNumber/Index:Text text
=> "2"
tap Canvas/CarLock/PlayShield/TruckWidget/Ways/Video
=> true
until AdClose
=> true
wait 30
=> true
tap AdClose
=> true
wait 1
=> true
pref car2_isunlcok
=> 1
pref carUnlock2_goodCount
=> 0
call Canvas/Garage:Garage JumpToCar 6
=> 6
wait 1
=> true
tap Canvas/CarLock/PlayShield/TruckWidget/Ways/Gold
=> true
wait 0.5
=> true
get Canvas/FWindow/Dialog/Panel/Info:Text text
=> "Not enough gold!"
tap Canvas/FWindow/Dialog/Panel/Ok
=> true
pref car7_isunlcok
=> null
pref UserData_gold
=> null
SCRIPT
no_errors

drive 0 --scene Garage --clock 2026-03-01T09:00:00 --pref IsFirstEnter_TodayData=60 --pref UserData_gold=300 <<'SCRIPT'
wait 2
=> true
get Spin/BusSpace/car1:PartyBus bodyTexture
=> "car1_Paint2"
pref UserData_money
=> 0
call Canvas/Garage:Garage JumpToCar 1
=> 1
wait 1
=> true
get Canvas/CarLock:UITween isShow
=> false
call Canvas/Garage:Garage JumpToCar 6
=> 6
wait 1
=> true
get Canvas/CarLock:UITween isShow
=> true
tap Canvas/CarLock/PlayShield/TruckWidget/Ways/Gold
=> true
wait 0.5
=> true
pref car7_isunlcok
=> 1
pref UserData_gold
=> 0
pref carUnlock7_goodCount
=> 0
SCRIPT
no_errors

# It opens on the chosen truck; a double tap on the truck in the overview gives the close look.
drive 0 --scene Garage --clock 2026-03-01T09:00:00 --pref IsFirstEnter_TodayData=60 --pref 'UserData_nowcar="car3"' <<'SCRIPT'
wait 2
=> true
get Canvas/TopRow/Title/TruckNumber/Index:Text text
=> "3"
pref car7_isunlcok
=> 1
tap Canvas/States/Overview
=> true
wait 1
=> true
tap Canvas/TruckArea
=> true
wait 0.1
=> true
tap Canvas/TruckArea
=> true
wait 1
=> true
get @Garage currentState
=> "Detail"
SCRIPT
no_errors

drive 0 --scene Garage --clock 2026-03-01T09:00:00 --pref IsFirstEnter_TodayData=60 --pref UserData_money=1000 --pref 'UserData_nowcar="car1"' <<'SCRIPT'
wait 2
=> true
get Canvas/UpgradePanel/Card/UpgradeBar/Value:Text text
=> "0/5"
tap Canvas/UpgradePanel/Card/UpgradeWidget/Ways/Coin
=> true
wait 1
=> true
pref car1_nowLevel
=> 1
pref UserData_money
=> 0
get Canvas/UpgradePanel/Card/UpgradeBar/Value:Text text
=> "1/5"
get Canvas/UpgradePanel/Card/SpeedBar/Value:Text text
=> "51"
SCRIPT
no_errors

# The shop scene opens on its cash tab; closing it and going back leads to the garage.
drive 0 --scene Shop <<'SCRIPT'
wait 1
=> true
get CompositeShops/Panel/CashPage/Balance/Value:Text text
=> "0"
tap CompositeShops/Panel/Close
=> true
wait 1
=> true
tap Canvas/TopRow/Back
=> true
until scene Garage
=> true
SCRIPT
no_errors

# With no video to be had the truck's video way says so before it is tapped.
drive 0 --scene Garage --clock 2026-03-01T09:00:00 --pref IsFirstEnter_TodayData=60 --set ads.mode=no-fill <<'SCRIPT'
wait 3
=> true
tap Canvas/States/Overview
=> true
wait 1
=> true
tap Canvas/OverviewPanel/Right
=> true
wait 1
=> true
get Canvas/CarLock/PlayShield/TruckWidget/Ways/Video/NoVideo activeSelf
=> true
get Canvas/CarLock/PlayShield/TruckWidget/Ways/Video/Label activeSelf
=> false
SCRIPT
no_errors

finish
