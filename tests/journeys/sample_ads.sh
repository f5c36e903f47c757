#!/usr/bin/env bash
# The sample ads of the shipped game: an interstitial covers the title screen, takes every tap and goes at once with
# its close control; a banner loaded while nobody wants it stays hidden until asked for, and a tap on it opens its
# page over the game, which its close control takes away.
# With no fill, nothing shows and nothing waits. Ads the player switched off stay off in the next run.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene Cover <<'SCRIPT'
until Canvas/Menu/Play
=> true
call @MediationAdsManagers Instance
=> "MediationAdsManagers:MediationAdsManagers"
wait 0.5
=> true
call @MediationAdsManagers IsInterstitialAdReady
=> true
call @MediationAdsManagers IsInShowingBanner
=> false
call @MediationAdsManagers ShowInterstitialAds
=> true
until AdClose
=> true
buttons
=> [{"path":"SampleInterstitial/Card","label":"SAMPLE AD"},{"path":"SampleInterstitial/Card/AdClose","label":"CLOSE"}]
tap AdClose
=> true
wait 0.5
=> true
buttons
=> [{"path":"Canvas/Menu/Play","label":"PLAY"},{"path":"Canvas/Corner/Settings","label":"Settings"},{"path":"Canvas/Corner/Help","label":"Help"}]
call @MediationAdsManagers IsInterstitialAdReady
=> true
call @MediationAdsManagers ShowBannerAd
=> true
wait 0.5
=> true
call @MediationAdsManagers IsInShowingBanner
=> true
until SampleBanner/Strip
=> true
tap SampleBanner/Strip
=> true
until SampleInterstitial/Card/AdClose
=> true
tap SampleInterstitial/Card/AdClose
=> true
wait 0.5
=> true
buttons
=> [{"path":"Canvas/Menu/Play","label":"PLAY"},{"path":"Canvas/Corner/Settings","label":"Settings"},{"path":"Canvas/Corner/Help","label":"Help"},{"path":"SampleBanner/Strip","label":"SAMPLE AD"}]
SCRIPT
for event in BannerAdClickedEvent BannerAdScreenPresentedEvent BannerAdScreenDismissedEvent; do
  grep -q "MediationAdsManagers.$event" "$PROFILE/stderr" || { failures=$((failures + 1)); echo "no $event"; }
done

drive 0 --scene Cover --set ads.mode=no-fill <<'SCRIPT'
call @MediationAdsManagers Instance
=> "MediationAdsManagers:MediationAdsManagers"
wait 5
=> true
call @MediationAdsManagers IsInterstitialAdReady
=> false
call @MediationAdsManagers IsRewardAdReady
=> false
call @MediationAdsManagers ShowInterstitialAds
=> true
wait 0.5
=> true
buttons
=> [{"path":"Canvas/Menu/Play","label":"PLAY"},{"path":"Canvas/Corner/Settings","label":"Settings"},{"path":"Canvas/Corner/Help","label":"Help"}]
SCRIPT

drive 0 --scene Cover <<'SCRIPT'
call @SDKManager Instance
=> "SDKManager:SDKManager"
call @SDKManager CloseAdMobeInterstitialAllTheTime
=> true
call @SDKManager CloseAdMobeBannerAllTheTime
=> true
SCRIPT

drive 0 --scene Cover <<'SCRIPT'
call @SDKManager Instance
=> "SDKManager:SDKManager"
wait 1
=> true
call @MediationAdsManagers IsInterstitialAdReady
=> true
get @SDKManager isAdmobInterstitialOpen
=> false
get @SDKManager isAdmobBannerOpen
=> false
SCRIPT

finish
