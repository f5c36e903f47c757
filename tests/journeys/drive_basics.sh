#!/usr/bin/env bash
# The drive commands that need no game: answers, failures, and a profile that keeps its values between runs.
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
fly away
=> {"error":"no command 'fly'; the commands are wait, until, scene, tree, get, set, call, post, key, focus, pref and clock"}
SCRIPT

drive 1 <<'SCRIPT'
wait "1
=> {"error":"line 1: a \" quote is not closed"}
SCRIPT

drive 1 <<'SCRIPT'
until NoSuchObject
=> {"error":"until NoSuchObject: no visible object there after 60 s"}
SCRIPT

finish
