#!/bin/sh
# Runs a command as the user who started sudo ($SUDO_USER), as if that user
# had started it: that user's home, none of root's XDG folders. run.sh and
# test.sh run it when they were started through sudo, once the packages are
# installed. A build folder left owned by root by an earlier run as root is
# given back to the user first, so that the user can build in it.
# Usage: as-sudo-user.sh COMMAND [ARG...]
set -eu
user=$SUDO_USER
entry=$(getent passwd "$user") || { echo "as-sudo-user.sh: no user $user" >&2; exit 1; }
home=$(echo "$entry" | cut -d: -f6)
uid=$(id -u "$user")
group=$(id -g "$user")

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVELIN_BUILD_DIR:-$root/build}
if [ -d "$build" ] && [ "$(stat -c %u "$root")" = "$uid" ] &&
   [ -n "$(find "$build" ! -user "$user" -print -quit)" ]; then
    echo "Giving $build back to $user"
    chown -R "$uid:$group" "$build"
fi

# The user's own session folders, when the user has a session.
session=""
if [ -d "/run/user/$uid" ] && [ "$(stat -c %u "/run/user/$uid")" = "$uid" ]; then
    session="XDG_RUNTIME_DIR=/run/user/$uid"
    [ -S "/run/user/$uid/bus" ] && session="$session DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/$uid/bus"
fi

# shellcheck disable=SC2086
set -- env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS -u MAIL \
    -u SUDO_USER -u SUDO_UID -u SUDO_GID -u SUDO_COMMAND \
    HOME="$home" USER="$user" LOGNAME="$user" $session "$@"
if command -v runuser >/dev/null 2>&1; then
    exec runuser -u "$user" -- "$@"
fi
exec sudo -u "$user" -- "$@"
