#!/usr/bin/env bash
# A rewarded clip watched through a game button: the button shows that a video is ready, a clip closed early pays
# nothing, a clip watched to its end pays once; with no fill the button says so and its tap only brings the tip.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene samples/ServiceSample <<'SCRIPT'
until Canvas/VideoReady
=> true
tap Canvas/WatchVideo
=> true
until SampleRewardedVideo/Card/AdClose
=> true
wait 1
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 0.5
=> true
get Canvas/Rewarded activeSelf
=> false
until Canvas/VideoReady
=> true
tap Canvas/WatchVideo
=> true
wait 5.5
=> true
tap SampleRewardedVideo/Card/AdClose
=> true
wait 0.5
=> true
get Canvas/Rewarded activeSelf
=> true
SCRIPT
rewards=$(grep -c "MediationAdsManagers.RewardedVideoAdRewardedEvent" "$PROFILE/stderr" || true)
[[ $rewards == 1 ]] || { failures=$((failures + 1)); echo "the clips paid $rewards times, not once"; }

drive 0 --scene samples/ServiceSample --set ads.mode=no-fill <<'SCRIPT'
wait 3
=> true
get Canvas/NoVideo activeSelf
=> true
get Canvas/VideoReady activeSelf
=> false
tap Canvas/WatchVideo
=> true
until Dialog/Panel/Ok
=> true
buttons
=> [{"path":"Dialog/Panel/Ok","label":"OK"},{"path":"Dialog/Panel/Close","label":"Close"}]
tap Dialog/Panel/Ok
=> true
wait 0.5
=> true
get Canvas/Rewarded activeSelf
=> false
SCRIPT


finish
