#!/usr/bin/env bash
# Has the bot play the real programs, and checks what they report.
# Usage: playthrough.sh FOLDER_OF_THE_PROGRAMS CASE
set -euo pipefail

programs=$1
work=$(mktemp -d)
backend=

clean_up() {
    [[ -z $backend ]] || kill "$backend"
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*"
    grep -hv ' info: ' "$work"/*.log | tail -n 40
    exit 1
}

# play PROFILE OPTION...  Leaves the summary in $summary. The bot fails a run in which an error is logged.
play() {
    "$programs/playtest" --data-dir "$work/$1" "${@:2}" >"$work/out" 2>"$work/game.log" || fail "playtest ${*:2}"
    summary=$(tail -n 1 "$work/out")
    echo "$summary"
    expect event '"summary"'
}

field() {
    grep -oP "\"$1\":\K[^,}]+" <<<"$summary"
}

expect() {
    [[ $(field "$1") == "$2" ]] || fail "$1 is $(field "$1"), not $2"
}

expect_log() {
    grep -q "$2" "$work/$1.log" || fail "the log of the $1 lacks '$2'"
}

resume() {
    play profile --nights 4
    expect nightsWon 4
    local serial
    serial=$(field serial)
    grep -qxF "{\"event\":\"saved\",\"serial\":$serial}" "$work/out" || fail "the last command was not saved"
    for deed in 'build level 1 of the ArcherTower' 'work at the Sawmill' 'trade at the Market'; do
        expect_log game "$deed"
    done

    # The fifth night is won only with the towers of the first run.
    play profile --nights 1
    expect nightsWon 1
    expect_log game '(level 2.1) won'
    (($(grep -om1 '[0-9]\+' "$work/out") > serial)) || fail "the commands did not go on from $serial"
}

idle() {
    play profile --nights 1 --idle
    expect nightsLost 1
}

# The first level, played only as the hints say: it takes a tower and a sawmill, and nothing that they leave
# unsaid.
novice() {
    play profile --nights 3 --novice
    expect nightsWon 3
    for deed in 'build level 1 of the ArcherTower' 'build level 1 of the Sawmill'; do
        expect_log game "$deed"
    done
    for deed in 'trade at' 'look into the bag' 'call the night' 'fight the'; do
        ! grep -q "goes to $deed" "$work/game.log" || fail "the novice went to $deed"
    done
}

# A newcomer within a person's limits wins the first night, more of the second level's nights than he
# loses, and reaches the third within 45 minutes, doing nothing that the hints leave unsaid.
person() {
    play profile --person --max-seconds 2700
    expect_log game 'night 1 (level 1\.0) won'
    expect_log game '(level 3\.0)'
    local won lost
    won=$(grep -c '(level 2\.[0-9]) won' "$work/game.log" || true)
    lost=$(grep -c '(level 2\.[0-9]) lost' "$work/game.log" || true)
    ((won >= lost)) || fail "the person won $won of the second level's nights, and lost $lost"
    for deed in 'trade at' 'look into the bag' 'call the night' 'fight the' 'build level 2'; do
        ! grep -q "goes to $deed" "$work/game.log" || fail "the person went to $deed"
    done
}

no_towers() {
    play profile --nights 5 --no-towers
    expect nightsWon 3
    expect nightsLost 2
}

same_seed() {
    play first --seed 7 --max-seconds 100
    local first=${summary%,\"realSeconds*}
    play second --seed 7 --max-seconds 100
    [[ ${summary%,\"realSeconds*} == "$first" ]] || fail "one seed played two games"
}

# The monkey soon finds the way to quit, and the game is then started again.
monkey() {
    local left=${MONKEY_SECONDS:-300} seed=${SEED:-1} played
    while ((left > 0)); do
        play profile --seed $((seed++)) --monkey --max-seconds "$left"
        played=$(field gameSeconds)
        left=$((left - ${played%.*}))
    done
}

# start_backend KEEPS_COMMANDS_OFFLINE  Writes the configuration that makes the game use it.
start_backend() {
    BOUGHKEEP_AUTH_KEY=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    export BOUGHKEEP_AUTH_KEY
    "$programs/backend" --port 0 2>"$work/backend.log" &
    backend=$!
    local url
    until url=$(grep -so 'http://[^ ]*/api' "$work/backend.log"); do
        kill -0 "$backend" || fail "the backend did not start"
        sleep 0.1
    done

    echo "{\"UseLocalState\": false, \"EnableOfflineSharedLogic\": $1, \"DynamicURL\": \"$url\"}" >"$work/config.json"
}

expect_all_accepted() {
    expect_log backend "is at command $(field serial)\$"
    ! grep -qv ' info: ' "$work/backend.log" || fail "the backend turned something down"
}

with_backend() {
    start_backend "$1"
    play profile --config "$work/config.json" --nights 1
    expect nightsWon 1
    expect_all_accepted
}

offline() {
    with_backend true
}

online() {
    with_backend false
}

# kill_at_random OPTION...  Nothing that was reported as saved may be lost.
kill_at_random() {
    local round saved
    for round in $(seq "${KILLS:-5}"); do
        timeout --foreground --signal=KILL "$((RANDOM % 2)).$((RANDOM % 90 + 10))" \
            "$programs/playtest" --data-dir "$work/profile" --seed "$round" --nights 99 "$@" \
            >"$work/out" 2>"$work/killed.log" || [[ $? == 137 ]] || fail "the game ended before it was killed"
        saved=$(grep -oP '"saved","serial":\K\d+(?=})' "$work/out" | tail -n 1) || saved=0

        # The title is still showing after a second, so the serial number is the one that was loaded.
        play profile "$@" --max-seconds 1
        (($(field serial) >= saved)) || fail "command $saved was saved and then lost"
    done
}

killed() {
    kill_at_random
}

killed_offline() {
    start_backend true
    kill_at_random --config "$work/config.json"
    play profile --config "$work/config.json" --max-seconds 30
    expect_all_accepted
}

"$2"
