#!/usr/bin/env bash
# The flying gift in the level scene: in a Career run it flies after two minutes with its own tune, its video fills
# the tank, and the Career's music comes back. A level outside the Career has no tank, and no gift flies there; its
# fail panel offers the level skip, whose video opens and starts the next level.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../../content" && pwd)

drive 0 --scene ingame --pref NowTypeIndex=1 --pref UserData_money=3000 <<'SCRIPT'
wait 3
=> true
call @AudioManager CurrentPlaylistName
=> "Career"
call @OilAdder DecreasePLayerLife 70
=> true
wait 114
=> true
get FlyReward/FlyGift activeSelf
=> false
wait 4
=> true
get FlyReward/FlyGift activeSelf
=> true
call @AudioManager CurrentPlaylistName
=> "GIFT"
tap FlyReward/FlyGift
=> true
wait 1
=> true
call @TimeManager scale
=> 0.0
tap FlyReward/GiftDialog/Panel/Yes
=> true
wait 6
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 2.5
=> true
get Canvas/Fuel/Percent:Text text
=> "100%"
get FlyReward/FlyGift activeSelf
=> false
call @AudioManager CurrentPlaylistName
=> "Career"
call @TimeManager scale
=> 1.0
SCRIPT

drive 0 --scene ingame --pref NowTypeIndex=0 --pref UserData_nowlevel=2 --pref level2_isunlcok=1 <<'SCRIPT'
wait 2.2
=> true
until Tip2_1
=> true
tap Tip2_1
=> true
wait 122
=> true
get FlyReward/FlyGift activeSelf
=> false
call @AudioManager CurrentPlaylistName
=> "InGame"
call Referee:CarParkGameRule ShowFailUI
=> true
wait 1.5
=> true
tap SampleInterstitial/Card/AdClose
=> true
wait 1
=> true
pref level3_isunlcok
=> null
tap Canvas/Fail/SkipLevelButton
=> true
wait 6
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 1
=> true
pref UserData_nowlevel
=> 3
pref level3_isunlcok
=> 1
until scene Loading
=> true
until scene ingame
=> true
wait 2
=> true
get Canvas/Level:Text text
=> "LEVEL3"
SCRIPT
if grep -E " error: " "$PROFILE/stderr"; then
  failures=$((failures + 1))
  echo "the gift or the level skip logged an error"
fi
finish
