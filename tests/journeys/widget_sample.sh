#!/usr/bin/env bash
# The widget sample: "+250" flies to the money counter, which counts up to the new balance; the level list swipes a
# page and snaps to it; the price is drawn in picture glyphs.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene samples/WidgetSample <<'SCRIPT'
wait 1
=> true
get Canvas/TopBar/Money/Amount:Text text
=> "2000"
tap Canvas/Rewards/Collect
=> true
wait 1.9
=> true
call @Main GetBalance false
=> 2000
wait 0.2
=> true
call @Main GetBalance false
=> 2250
wait 1.5
=> true
get Canvas/TopBar/Money/Amount:Text text
=> "2250"
get Canvas/Levels/Viewport:SelectType1 nowPage
=> 0
drag Canvas/Levels/Viewport -200 0
=> true
wait 2
=> true
get Canvas/Levels/Viewport:SelectType1 nowPage
=> 1
get Canvas/Levels/Viewport/Content:RectTransform anchoredPosition
=> [-440.0,0.0]
tap Canvas/Animation/SetCount
=> true
get Canvas/Animation/Price/Number:ImageNumberFont elementImageTargetSprites
=> ["textures/ui/widget_digit_0.svg","textures/ui/widget_digit_0.svg","textures/ui/widget_digit_0.svg","textures/ui/widget_digit_0.svg","textures/ui/widget_digit_7.svg","textures/ui/widget_digit_5.svg"]
SCRIPT

finish
