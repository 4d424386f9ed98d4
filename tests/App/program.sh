#!/usr/bin/env bash
# How the real program starts, refuses to start, and ends.
set -u
game=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME=$work
failed=0

# expect EXIT-CODE TEXT COMMAND...
expect() {
    local code=$1 text=$2
    shift 2
    "$@" >output 2>&1
    if [ $? != "$code" ] || ! grep -qF -- "$text" output; then
        echo "Expected exit $code and \"$text\" from: $*"
        tail -n 30 output
        failed=1
    fi
}

# Sends the signal once the game has begun to load.
end_by() {
    touch running
    "$game" --size 320x180 --save-dir corrupt >/dev/null 2>running &
    until grep -q "cannot be read" running || ! kill -0 $! 2>/dev/null; do sleep 0.1; done
    kill "-$1" $!
    wait $! && echo "ended cleanly"
}

expect 0 "Off Air 1." "$game" --version
expect 0 "--screenshot" "$game" --help
expect 2 "--bogus" "$game" --bogus
expect 2 "1280x720" "$game" --size big
expect 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
expect 1 "nowhere does not exist" "$game" --content nowhere
expect 1 'No asset has the key "Attic"' "$game" --size 320x180 --scene Attic

cp -rs "$content" broken
rm broken/configs/SceneConfigsRepository.json
printf '{"$type": "SceneConfigsRepository",\n"mainMenu": 1}' >broken/configs/SceneConfigsRepository.json
expect 1 "cannot run: configs/SceneConfigsRepository.json:2" "$game" --size 320x180 --content broken

expect 0 "Loading single scene" "$game" --size 320x180 --frames 60 --screenshot last.png
expect 0 "PNG" head -c 4 last.png

mkdir corrupt
for signal in INT TERM; do
    echo "not JSON" >corrupt/preferences.json
    rm -f running
    expect 0 "ended cleanly" end_by $signal
done
exit $failed
