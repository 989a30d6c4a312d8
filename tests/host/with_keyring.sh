#!/usr/bin/env bash
# Runs a command in a private D-Bus session with an unlocked keyring daemon
# and a throw-away home, so that tests use a real Secret Service without
# touching the user's.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- sh -c '
    printf test | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
    exec "$@"' sh "$@" 2> >(grep -v "Failed to set fd limit" >&2)
