#!/usr/bin/env bash
# The shipped game against the development promotion server: the start and install reports arrive signed, the
# promoted games and their pictures and video come, the server's switch turns paid banners off, and a second start
# finds every file in the game's cache and downloads nothing.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

SERVER_DIR="$PROFILE/server"
"$DEV" promo-server --port 0 --folder "$SERVER_DIR" --flag enable_cash_ad_banner=0 >"$PROFILE/server.out" 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null; wait $SERVER 2>/dev/null; rm -rf "$PROFILE"' EXIT
for _ in $(seq 100); do
  grep -q '^options:' "$PROFILE/server.out" 2>/dev/null && break
  sleep 0.1
done
ADDRESS=$(sed -n 's/^promotion server on //p' "$PROFILE/server.out")
if [[ -z "$ADDRESS" ]]; then
  echo "the promotion server did not start"
  cat "$PROFILE/server.out"
  exit 1
fi
POINT=(--set "promotion.address=$ADDRESS" --set "promotion.ca_file=$SERVER_DIR/promo_cert.pem"
  --set "promotion.secret_id=$(cat "$SERVER_DIR/secret_id")" --set "promotion.app_key=$(cat "$SERVER_DIR/app_key")")

# expect_lines PATTERN COUNT: the server printed COUNT lines that match.
expect_lines() {
  local got
  got=$(grep -c -E "$1" "$PROFILE/server.out" || true)
  if [[ $got != "$2" ]]; then
    failures=$((failures + 1))
    echo "expected $2 server lines matching '$1', got $got"
  fi
}

drive 0 "${POINT[@]}" <<'SCRIPT'
until scene Cover
=> true
wait 10
=> true
call @PromotSystemManagers promotGamesCount
=> 4
call @SDKManager IsInterstitialHouseAdReady
=> true
call @PromotSystemManagers IsPromotVideoReady
=> true
call @SDKManager CheckIfEnableCashAd_Banner
=> false
call @PromotSystemManagers downloadsRunning
=> 0
SCRIPT
expect_lines '^event /statistic/game/start ' 1
expect_lines '^event /statistic/game/install .*"lang":"English"' 1
expect_lines 'bad signature' 0
downloads=$(grep -c '^download ' "$PROFILE/server.out" || true)
if ((downloads < 6)); then
  failures=$((failures + 1))
  echo "expected the pictures and video to be downloaded, got $downloads downloads"
fi
for file in 0_r101_0.png 1_r101_1.png 3_r101_3.png 4_v101_4.mp4; do
  [[ -f "$PROFILE/cache/promotion/$file" ]] || { failures=$((failures + 1)); echo "no cached $file"; }
done

# From the second start the more-games overlay follows the splash, and the title comes once it is closed.
drive 0 "${POINT[@]}" <<'SCRIPT'
until PromotMoreGamesList/Root/Panel/Continue
=> true
tap PromotMoreGamesList/Root/Panel/Continue
=> true
until scene Cover
=> true
wait 10
=> true
call @PromotSystemManagers IsPromotFullScreenInterstitialReady
=> true
SCRIPT
expect_lines '^event /statistic/game/start ' 2
expect_lines '^event /statistic/game/install ' 1
expect_lines '^download ' "$downloads"

# An offered game clicked on the offer wall and then installed turns the title's button into a claim, which pays the
# game's 50 coins once, also across a restart; the install is reported once, and the run waits for the server's answer
# so that the next one has nothing left to report.
INSTALLED=(--set "device.installed_file=$PROFILE/installed.txt")
: >"$PROFILE/installed.txt"
drive 0 "${POINT[@]}" "${INSTALLED[@]}" <<'SCRIPT'
until PromotMoreGamesList/Root/Panel/Continue
=> true
tap PromotMoreGamesList/Root/Panel/Continue
=> true
until scene Cover
=> true
wait 1
=> true
until Canvas/Promotion/OfferWallButton/Shown/Face
=> true
tap Canvas/Promotion/OfferWallButton/Shown/Face
=> true
until PromotOfferWallList/Root/Panel/Games/Content/Items/CardTemplate0/Free
=> true
tap PromotOfferWallList/Root/Panel/Games/Content/Items/CardTemplate0/Free
=> true
tap PromotOfferWallList/Root/Panel/Close
=> true
pref UserData_money
=> null
SCRIPT
echo com.example.orchard_dash >"$PROFILE/installed.txt"
drive 0 "${POINT[@]}" "${INSTALLED[@]}" <<'SCRIPT'
until PromotMoreGamesList/Root/Panel/Continue
=> true
tap PromotMoreGamesList/Root/Panel/Continue
=> true
until scene Cover
=> true
wait 1
=> true
focus
=> true
until Canvas/Promotion/OfferWallButton/Shown/Claim
=> true
tap Canvas/Promotion/OfferWallButton/Shown/Claim
=> true
wait 1
=> true
pref UserData_money
=> 2050
until pref PromotSystem.InnerInstallOtherRecordDatas '"hasSendInnerInstallOther":true'
=> true
SCRIPT
drive 0 "${POINT[@]}" "${INSTALLED[@]}" <<'SCRIPT'
until PromotMoreGamesList/Root/Panel/Continue
=> true
tap PromotMoreGamesList/Root/Panel/Continue
=> true
until scene Cover
=> true
focus
=> true
wait 1
=> true
pref PromotSystem.OfferWallClickHistory
=> "[]"
pref UserData_money
=> 2050
SCRIPT
expect_lines '^event /statistic/game/innerinstall .*"game_id":"102"' 1
finish
