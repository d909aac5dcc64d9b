# shellcheck shell=bash disable=SC2154
# A private X display with the game on it, and eyes and hands to play it with. What should be on
# show, and where to click, is asked of playtest, so redrawing the art breaks nothing here.
# Needs $build, $work and fail.

# Not the stage's proportions, so that pictures and clicks are both stretched.
readonly screen_width=1024 screen_height=640
# Seconds. Only a failing test waits this long.
readonly patience=120
# Pictures are compared as thumbnails, of whose pixels this many may differ, for moving ornaments.
readonly thumbnail='128x72!' tolerance=200

game_pid=
display_pid=

start_display() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/xvfb.log" &
    display_pid=$!
    local number
    read -r number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$number
}

start_game() {
    "$1" 2>"$work/stderr" &
    game_pid=$!
}

close_desktop() {
    [[ -z $game_pid ]] || kill -KILL "$game_pid" 2>/dev/null || true
    [[ -z $display_pid ]] || kill "$display_pid" 2>/dev/null || true
    wait 2>/dev/null
}

# Runs the playtest commands on standard input in $work, where their shots are left.
rehearse() {
    (cd "$work" && "$build/playtest" --seed 1) >"$work/rehearsal"
    jq --exit-status --slurp 'all(.ok)' "$work/rehearsal" >/dev/null ||
        fail "the rehearsal went wrong: $(jq -r '.error // empty' "$work/rehearsal")"
}

# Whether two pictures show the same thing.
alike() {
    local differing
    differing=$(convert "$1" "$2" -alpha off -scale "$thumbnail" -fuzz 8% -metric AE -compare -format '%[distortion]' info:) ||
        fail "cannot compare $1 with $2"
    ((differing <= tolerance))
}

# Waits until the display shows the rehearsal's shot of this name.
await_picture() {
    local deadline=$((SECONDS + patience))
    until import -silent -window root "$work/seen.ppm" && alike "$work/seen.ppm" "$work/$1.png"; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before showing $1: $(cat "$work/stderr")"
        if ((SECONDS > deadline)); then
            convert "$work/seen.ppm" "$build/tests/instead-of-$1.png"
            fail "the game never showed $1; see $build/tests/instead-of-$1.png"
        fi
        sleep 0.2
    done
}

# Clicks where the rehearsal could reach the clip of this name.
click() {
    local x y
    read -r x y < <(jq -r --arg name "$1" '.clips[]? | select(.reach and (.path | endswith($name)))
        | .reach | map(round) | @tsv' "$work/rehearsal") || fail "the rehearsal never reached $1"
    xdotool mousemove $((x * screen_width / 1280)) $((y * screen_height / 720)) click 1
}

# There is no window manager to hand out the keyboard.
focus_game() {
    timeout $patience xdotool search --sync --onlyvisible --name '^Mirthwick$' windowfocus --sync ||
        fail "there is no window named Mirthwick"
}

await_clean_exit() {
    timeout $patience tail --pid="$game_pid" --sleep-interval=0.1 -f /dev/null || fail "the game did not quit"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    ((status == 0)) || fail "the game quit with status $status: $(cat "$work/stderr")"
}
