#!/usr/bin/env bash
# The title scene of the shipped game, reached from the splash as a player starts it: the settings slide in and their
# switches are kept for the next run, Escape asks before quitting, and play leads a first-time player to the help
# scene through its fade. With the services started by the splash, the question before quitting comes behind the
# sample interstitial of the exit position. The scene's switch pair stores both settings when it starts, so the music
# setting reads 1 once the title has run.
source "$(dirname "$0")/journey.sh"
CONTENT=$(cd "$(dirname "$0")/../.." && pwd)/content

drive 0 <<'SCRIPT'
scene
=> "Splash"
until scene Cover
=> true
until Canvas/Corner/Settings
=> true
tap Canvas/Corner/Settings
=> true
wait 0.5
=> true
tap Canvas/SettingSlot/Setting/Sound/Switch
=> true
pref audio.effects_volume
=> 0.0
pref audio.music_volume
=> 1.0
tap Canvas/SettingSlot/Setting/Close
=> true
wait 0.5
=> true
key Escape
=> true
buttons
=> [{"path":"SampleInterstitial/Card","label":"SAMPLE AD"},{"path":"SampleInterstitial/Card/AdClose","label":"CLOSE"}]
tap AdClose
=> true
wait 0.5
=> true
buttons
=> [{"path":"ExitGame/Panel/No","label":"PLAY ON"},{"path":"ExitGame/Panel/Yes","label":"QUIT"},{"path":"ExitGame/Panel/MoreGames","label":"MoreGames"}]
key Escape
=> true
pref "exit page display times {0}"
=> 1
tap ExitGame/Panel/No
=> true
wait 0.1
=> true
buttons
=> [{"path":"Canvas/Menu/Play","label":"PLAY"},{"path":"Canvas/Corner/Settings","label":"Settings"},{"path":"Canvas/Corner/Help","label":"Help"}]
SCRIPT

drive 0 --scene Cover <<'SCRIPT'
until Canvas/Corner/Settings
=> true
tap Canvas/Corner/Settings
=> true
wait 0.5
=> true
get Canvas/SettingSlot/Setting/Sound/Switch:Toggle isOn
=> false
get Canvas/SettingSlot/Setting/Music/Switch:Toggle isOn
=> true
tap Canvas/Menu/Play
=> true
until scene Help
=> true
wait 0.6
=> true
get Canvas/Slot:CanvasGroup alpha
=> 1.0
SCRIPT

finish
