#!/usr/bin/env bash
# Two players against one stand-in server: one founds a guild and shares its link, the other opens it and joins, and the
# first promotes the second. The second asks for cards and the first gives some; the second asks for help with a chest
# and the first helps. Each player keeps a data folder of its own, so that each phase picks up where it left off.
set -euo pipefail
build=$1
scripts=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'kill "$server" 2> /dev/null; rm -rf "$work"' EXIT

exec {output}< <(exec "$build/pellmoor-server" --port 0 --data "$work/server")
server=$!
read -r -u "$output" line
url=${line#listening on }

drive() {
    local player=$1
    shift
    "$build/pellmoor-drive" --server "$url" --data "$work/$player" "$@"
}

link=$(cat "$scripts/training.drive" "$scripts/found.drive" | drive first - | tail -n 1)
[[ $link == pellmoor://guild_invite\?tag=*\&token=* ]] || { echo "Not an invitation link: $link" >&2; exit 1; }
cat "$scripts/training.drive" <(sed "s|\$LINK|$link|" "$scripts/join.drive") "$scripts/request.drive" | drive second -
drive first "$scripts/promote.drive"
drive first "$scripts/donate.drive"
drive second "$scripts/ask_help.drive"
drive first "$scripts/help.drive"
echo "Both players are in the guild, the second is a veteran, has been given cards and has been helped."
