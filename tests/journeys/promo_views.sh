#!/usr/bin/env bash
# The promotion client's smaller views against the development promotion server: the title's news strip gives a
# text-only broadcast the whole strip, and the promotion views test scene pages through the promoted games by itself
# and by a drag, marks the page with points, and shows a video house ad that plays and closes.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

SERVER_DIR="$PROFILE/server"
"$DEV" promo-server --port 0 --folder "$SERVER_DIR" >"$PROFILE/server.out" 2>&1 &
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

# The first broadcast has no picture: its words take the picture's room (420 less the margins and the close button).
drive 0 "${POINT[@]}" <<'SCRIPT'
until scene Cover
=> true
until Canvas/Promotion/BroadcastStrip/Strip/Words/Text
=> true
wait 0.5
=> true
get Canvas/Promotion/BroadcastStrip/Strip/Words:RectTransform sizeDelta
=> [332.0,84.0]
SCRIPT

# Four promoted games, one a page: the list turns a page 4 s after the last touch and then every 3 s, a drag of more than half
# a page turns one more, and the video ad plays its clip until it is closed.
drive 0 "${POINT[@]}" --scene tests/PromotionViews <<'SCRIPT'
until Canvas/Carousel/Content/Items/CardTemplate3
=> true
call Canvas/Carousel:PromotScrollListPageSelect maxPage
=> 4
call Canvas/Carousel:PromotScrollListPageSelect SetAndClampNowPageIndex 0
=> true
press Canvas/Carousel
=> true
release Canvas/Carousel
=> true
wait 4.5
=> true
call Canvas/Carousel:PromotScrollListPageSelect nowPage
=> 1
drag Canvas/Carousel -330 0
=> true
wait 0.5
=> true
call Canvas/Carousel:PromotScrollListPageSelect nowPage
=> 2
call Canvas/Points/Row:PromotScrollListPagePoint nowPageIndex
=> 2
tap Canvas/ShowVideoAd
=> true
until Canvas/VideoAd/Root/Card/Close
=> true
wait 2
=> true
call Canvas/VideoAd/Root/Card/Picture/Video:PromotVideoPlayer isPlaying
=> true
tap Canvas/VideoAd/Root/Card/Close
=> true
SCRIPT
finish
