#!/usr/bin/env bash
# The drive commands on the small content beside the journeys: answers, failures, and a profile that keeps its values
# between runs.
source "$(dirname "$0")/journey.sh"

drive 0 --pref money=5000 --pref 'name="Ann"' --clock 2026-03-01T09:00:00 <<'SCRIPT'
wait 0.5
=> true
# a comment and a blank line get no answer

pref money
=> 5000
pref name
=> "Ann"
pref nothing
=> null
key escape
=> true
key Space down
=> true
key Space up
=> true
focus
=> true
clock 86400
=> true
SCRIPT

# Scenes, objects and fields.
drive 0 <<'SCRIPT'
scene
=> "First"
tree Canvas/Panel
=> {"name":"Panel","active":true,"components":["Transform"],"children":[]}
get Canvas/Panel:Transform localPosition
=> [1.0,2.0,3.0]
set Panel:Transform localPosition '[4, 5, 6.5]'
=> true
get Panel:Transform localPosition
=> [4.0,5.0,6.5]
get "Crate 2:Transform" localPosition
=> [5.0,0.0,0.0]
get @Transform localPosition
=> [0.0,0.0,0.0]
call Canvas/Hidden SetActive true
=> true
until Hidden
=> true
get Hidden:SceneObject activeSelf
=> true
post NobodyListens
=> true
SCRIPT

drive 0 --scene second <<'SCRIPT'
scene
=> "Second"
until scene Second
=> true
tree
=> [{"scene":"Second","objects":[{"name":"Yard","active":true,"components":["Transform"],"children":[]}]}]
SCRIPT

# The second run on the same profile sees what the first stored.
drive 0 <<'SCRIPT'
pref money
=> 5000
SCRIPT

# A failed command answers with an error and ends the run.
drive 1 <<'SCRIPT'
wait 0
=> true
key NoSuchKey
=> {"error":"key: no key is called 'NoSuchKey'"}
wait 1
SCRIPT

drive 1 <<'SCRIPT'
wait 1e12
=> {"error":"wait: at most one day (86400 s) at a time"}
SCRIPT

drive 1 <<'SCRIPT'
fly away
=> {"error":"no command 'fly'; the commands are wait, until, scene, tree, texts, buttons, tap, press, release, drag, get, set, call, post, key, focus, pref, clock and shot"}
SCRIPT

drive 1 <<'SCRIPT'
wait "1
=> {"error":"line 1: a \" quote is not closed"}
SCRIPT

drive 1 <<'SCRIPT'
until NoSuchObject
=> {"error":"until NoSuchObject: no visible object there after 60 s"}
SCRIPT

drive 1 <<'SCRIPT'
until scene Second
=> {"error":"until scene Second: not there after 60 s; the scene is First"}
SCRIPT

drive 1 <<'SCRIPT'
get Lid:Transform localScale
=> {"error":"get: 2 objects end in Lid: Crate/Lid Crate 2/Lid"}
SCRIPT

drive 1 <<'SCRIPT'
set Panel:Transform localPosition 'up'
=> {"error":"set: 'up' is not JSON (line 1, column 1: syntax error while parsing value - invalid literal; last read: 'u'); a text needs quotes, as in '\"text\"'"}
SCRIPT

finish
