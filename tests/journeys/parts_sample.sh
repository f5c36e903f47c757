#!/usr/bin/env bash
# The sample of small screen parts: the gauge fills and warns past its total, the picture box shrinks a wide picture
# to fit, the detaching cone left its turning stand, a view moves the camera, the tabs switch within one screen, and a
# tip holds the game until it is dismissed.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene samples/PartsSample <<'SCRIPT'
wait 0.5
=> true
tap Canvas/Gauge/Steps/4
=> true
get Canvas/Gauge/Amount:Text text
=> "4/3t"
wait 0.1
=> true
get Canvas/Gauge/Bar/Warning:Transform localScale
=> [1.0,1.0,1.0]
get Canvas/Gauge/Bar/Pole:RectTransform anchoredPosition
=> [360.0,0.0]
tap Canvas/Gauge/Steps/1.5
=> true
wait 0.1
=> true
get Canvas/Gauge/Bar/Pole:RectTransform anchoredPosition
=> [180.0,0.0]
tap Canvas/Pictures/Choices/STRIPE
=> true
wait 0.1
=> true
get Canvas/Pictures/Box/Picture:RectTransform sizeDelta
=> [96.0,5.0]
get Detached\ Cone:Transform localPosition
=> [-1.2,0.0,-2.0]
tap Canvas/Actions/Buttons/Truck
=> true
wait 1
=> true
get Main\ Camera:Transform position
=> [4.0,2.6,-6.0]
tap Canvas/Actions/Buttons/Record
=> true
get Colours:GetColorData colordata
=> "255,194,26,255\n"
tap Canvas/Actions/Buttons/Tabs
=> true
wait 1
=> true
tap TabScreen/Panel/Wheels
=> true
wait 0.5
=> true
call WidgetManager:WidgetManager CheckTopWidget '"GoldShopPanel"'
=> true
get TabScreen/Panel/TrucksPage:Widget m_isActive
=> false
tap TabScreen/Panel/Close
=> true
wait 1
=> true
tap Canvas/Actions/Buttons/Tip
=> true
wait 0.1
=> true
call @TimeManager scale
=> 0.0
wait 1.2
=> true
tap Canvas/TipCard/Card
=> true
wait 0.1
=> true
call @TimeManager scale
=> 1.0
SCRIPT

finish
