#!/usr/bin/env bash
# The screen stack sample of the shipped game, with the game's time frozen: two screens push over each other, the
# covered one is locked, the bar's conflict button gives way, the cache takes the stack off and Escape brings it back
# and closes it again. The pooled screen survives its pop; the other is destroyed after its hide tween.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 --scene samples/StackSample <<'SCRIPT'
get @TimeManager lockTimeFreezeItems
=> ["Freeze"]
wait 0.1
=> true
call Canvas/Bar/OpenA:Button Press
=> true
wait 1
=> true
get Canvas/Bar/OpenA/SelectedImage activeSelf
=> true
call StackScreenA/OpenB:Button Press
=> true
wait 1
=> true
get WidgetManager:WidgetManager m_stack
=> ["Canvas/StackScreenB:Widget","Canvas/StackScreenA:Widget"]
get Canvas/Bar/OpenB activeSelf
=> false
get Canvas/Bar/BOnTop activeSelf
=> true
call StackScreenA/OpenB:Button Press
=> true
wait 0.5
=> true
call WidgetManager:WidgetManager nowStackSize
=> 2
call Canvas/Bar/Cache:Button Press
=> true
wait 1
=> true
get WidgetManager:WidgetManager m_stack
=> []
get Canvas/Bar/Back activeSelf
=> true
key Escape
=> true
wait 1
=> true
get WidgetManager:WidgetManager m_stack
=> ["Canvas/StackScreenB:Widget","Canvas/StackScreenA:Widget"]
key Escape
=> true
wait 1.2
=> true
key Escape
=> true
wait 1.2
=> true
get WidgetManager:WidgetManager m_stack
=> []
get WidgetManager:WidgetManager m_pooledWidgets
=> ["Canvas/StackScreenB:Widget"]
get Canvas/StackScreenB activeSelf
=> false
get Canvas/Bar/NothingToClose activeSelf
=> true
get Canvas/Bar/OpenB activeSelf
=> true
SCRIPT

finish
