#!/bin/bash
# Tests of the real mirthwick, run as a player would run it.
# usage: program_test.sh CASE BUILD_FOLDER VERSION
set -euo pipefail

readonly case=$1 build=$2 version=$3
work=$(mktemp -d)

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# shellcheck source=tests/program/desktop.sh
source "$(dirname "$0")/desktop.sh"
trap 'close_desktop; rm -rf "$work"' EXIT

# Nothing of the developer's own display, loudspeakers, settings or progress is touched.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_CONFIG_HOME XDG_DATA_HOME
export HOME=$work SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
LSAN_OPTIONS=print_suppressions=0:suppressions=$(realpath "$(dirname "$0")/leaks.supp")
export LSAN_OPTIONS

# expect_refusal WORD COMMAND...: it fails without crashing, with one line that holds the word.
expect_refusal() {
    local word=$1 status=0
    shift
    timeout "$patience" "$@" 2>"$work/stderr" || status=$?
    ((status == 1 || status == 2)) || fail "$* ended with status $status: $(cat "$work/stderr")"
    if (($(wc -l <"$work/stderr") != 1)) || ! grep -q "^mirthwick: .*$word" "$work/stderr"; then
        fail "expected one line about '$word', but got: $(cat "$work/stderr")"
    fi
}

install_game() {
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
}

rehearse_quitting() {
    rehearse <<'END'
wait 8000
shot title.png
look
press play_btn
wait 2000
shot levels.png
back
wait 100
shot question.png
look
END
    # Otherwise a game that ignored the player would pass.
    ! alike "$work/title.png" "$work/levels.png" || fail "the title and the level select look alike"
    ! alike "$work/levels.png" "$work/question.png" || fail "the quit dialog cannot be seen"
}

answers_help_and_version() {
    [[ $("$build/mirthwick" --version) == "Mirthwick $version" ]] || fail "--version does not give $version"
    "$build/mirthwick" --help >"$work/help"
    grep -q '^usage: mirthwick' "$work/help" || fail "--help gives no usage"
    grep -q 'step back' "$work/help" || fail "--help does not name the back arrow"
    grep -q 'pause' "$work/help" || fail "--help does not name the pause button"
    expect_refusal --nonsense "$build/mirthwick" --nonsense
}

refuses_to_run_without_a_display() {
    # X11 alone, or on a bare console the game would take over the developer's screen.
    if [[ -e /dev/dri ]]; then export SDL_VIDEODRIVER=x11; fi
    expect_refusal display "$build/mirthwick"
    DISPLAY=:4095 expect_refusal display "$build/mirthwick"
}

refuses_missing_or_damaged_art() {
    install_game
    start_display
    local game=$work/prefix/bin/mirthwick data=$work/prefix/share/mirthwick

    truncate --size=$(($(stat --format=%s "$data/shell.scene") / 2)) "$data/shell.scene"
    expect_refusal shell "$game"
    echo "not a scene at all" >"$data/shell.scene"
    expect_refusal shell "$game"
    rm "$data/shell.scene"
    expect_refusal shell "$game"
    rm -r "$data"
    expect_refusal missing "$game"
}

obeys_pointer_and_keys() {
    rehearse_quitting
    start_display
    start_game "$build/mirthwick"

    await_picture title
    focus_game
    click play_btn
    await_picture levels

    xdotool key Escape
    await_picture question
    click no_btn
    await_picture levels
    sleep 1 # the dialog's fade goes on for a moment after it can no longer be seen

    xdotool key Escape
    await_picture question
    click yes_btn
    await_clean_exit
}

runs_installed_from_another_folder() {
    install_game
    local share=$work/prefix/share
    diff --recursive --brief --exclude=level15.scene "$build/share/mirthwick" "$share/mirthwick" ||
        fail "not all the data is installed"
    desktop-file-validate "$share/applications/mirthwick.desktop"
    [[ $(identify -format %wx%h "$share/icons/hicolor/256x256/apps/mirthwick.png") == 256x256 ]] ||
        fail "the icon is not installed at its size"

    rehearse_quitting
    start_display
    cd /
    # With no sound device either, which must not keep the game from playing.
    PATH=$work/prefix/bin:$PATH SDL_AUDIODRIVER=none start_game mirthwick
    await_picture title
    if (($(wc -l <"$work/stderr") != 1)) || ! grep -q "no sound device" "$work/stderr"; then
        fail "expected one line about the missing sound device, but got: $(cat "$work/stderr")"
    fi
}

runs_the_remote_level_once_installed() {
    local prefix="$work/100% of a #prefix"
    cmake --install "$build" --prefix "$prefix" --strip >/dev/null
    rehearse <<'END'
wait 8000
shot title.png
look
press play_btn
wait 2000
shot levels.png
look
press levl15
wait 10
shot booth.png
look
END
    [[ $(tail -n 1 "$work/rehearsal" | jq -r .view) == bg1 ]] || fail "the rehearsal did not reach the ticket booth"

    start_display
    cd /
    start_game "$prefix/bin/mirthwick"
    await_picture title
    click play_btn
    await_picture levels
    click levl15
    await_picture booth
}

"$case"
