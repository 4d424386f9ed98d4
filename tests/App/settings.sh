#!/usr/bin/env bash
# Changes the language and a volume in the real program, with a real mouse, and finds them kept after a restart.
set -u
game=$1
work=$(mktemp -d)
cd "$work" || exit 1
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
unset LANGUAGE LC_ALL WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null LANG=en_US.UTF-8

fail() {
    echo "$1"
    tail -n 30 output saves/preferences.json
    exit 1
}

start() {
    "$game" --size 640x360 --save-dir saves >output 2>&1 &
    running=$!
}

stop() {
    kill "$running"
    wait "$running" || fail "The game did not end cleanly"
}

# Takes a point in the panels' units, from the top left.
click() { xdotool mousemove $(($1 / 2)) $(($2 / 2)) sleep 0.2 click 1 sleep 0.2; }

# Repeats the clicks until the store holds the text, since those that land on the loading screen are lost.
until_stored() {
    local text=$1 clicks=$2
    for _ in $(seq 60); do
        kill -0 "$running" 2>/dev/null || fail "The game has stopped"
        click 250 600 # Opens the settings, or lands beside them.
        $clicks
        sleep 1.5
        grep -qsF -- "$text" <(tr -d '\\' 2>/dev/null <saves/preferences.json) && return
    done
    fail "The store never held $text"
}

turn_music_down() { click 742 257; }
mute_sounds() { click 610 325; }
choose_russian() {
    click 800 528
    click 800 638
}

picture() { SDL_VIDEODRIVER=offscreen "$game" --size 320x180 --seed 1 --frames 45 --save-dir "$1" --screenshot "$1.png" >output 2>&1; }

Xvfb -displayfd 1 -noreset -screen 0 640x360x24 >display 2>output &
until [ -s display ]; do
    kill -0 $! 2>/dev/null || fail "Xvfb does not start"
    sleep 0.1
done
export DISPLAY=:$(<display)

start
until_stored '"musicVolume":0.2' turn_music_down
until_stored '"locale":1' choose_russian
stop

# Muting writes the whole record anew, from what the restarted game holds.
start
until_stored '"muteSfx":true' mute_sounds
stop
grep -qF 'musicVolume\":0.2' saves/preferences.json || fail "The music's volume was not kept"

picture saves && picture english && LANG=ru_RU.UTF-8 picture russian || fail "The menu was not drawn"
cmp -s english.png russian.png && fail "The menu looks the same in both languages"
cmp -s saves.png russian.png || fail "The menu did not come back in Russian"
