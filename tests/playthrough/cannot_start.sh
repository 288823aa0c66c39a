#!/usr/bin/env bash
# A game that cannot open its window must fail with one line that says why.
# Usage: cannot_start.sh THE_GAME
set -euo pipefail

game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect_refusal REASON VARIABLE=VALUE...
expect_refusal() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "${@:2}" \
        timeout 60 "$game" --data-dir "$work/profile" >"$work/out" 2>&1 || status=$?
    cat "$work/out"
    if ((status != 1)) || [[ $(wc -l <"$work/out") != 1 ]] || ! grep -q "$1" "$work/out"; then
        echo "FAILED: expected one line with '$1' and the exit code 1; the code was $status"
        exit 1
    fi
}

expect_refusal 'no display'
expect_refusal 'no display' SDL_VIDEODRIVER=wayland
expect_refusal 'OpenGL ES 3' SDL_VIDEODRIVER=dummy
