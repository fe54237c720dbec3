#!/usr/bin/env bash
# The desktop game creates, writes and renames no file or folder: it plays a few seconds
# in an Xvfb display, with a home folder of its own, while strace notes every call of the game (and
# of every thread and child it starts) that could make or change a file. Mesa's shader cache
# is the GL driver's and is turned off. Devices (/dev, but not /dev/shm), /proc and /sys are
# no files of the game's.
#
# It plays twice. Once as CI runs it, with no desktop session, sound going to OpenAL Soft's
# null output: anything made there is made by the game or SDL (SDL's own audio would make
# ~/.config/pulse and /tmp/pulse-*). Once inside a desktop session's runtime folder, which
# holds the sound server's folder as it does wherever one runs, with sound on its usual way
# (OpenAL Soft looks for a sound server, then a sound card, and plays silent without either).
# Outside a session and with OpenAL Soft's usual way, libpulse makes those two folders itself
# while it looks for a server: that is the sound library's doing, not the game's.
#   writes_no_files.sh GAME [SECONDS]
set -euo pipefail
game=$1
seconds=${2:-4}
work=$(mktemp -d)
display_server=
trap '[ -z "$display_server" ] || kill "$display_server" 2>/dev/null; rm -rf "$work"' EXIT

# A display of its own: Xvfb picks a free number and says which (xvfb-run's own temporary
# folder can fail to clean up when many run at once, which would fail the test for nothing).
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
display_server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "writes_no_files: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
display=:$(head -n1 "$work/display")

# Plays the game under strace in environment `$@`; fails, saying so, on anything it made.
play_watched() {
  rm -rf "$work/home" "$work/session"
  mkdir "$work/home" "$work/session" "$work/session/pulse"
  chmod 700 "$work/session"
  local status=0
  env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
    -u ALSOFT_DRIVERS -u SDL_AUDIODRIVER -u SDL_VIDEODRIVER \
    HOME="$work/home" DISPLAY="$display" MESA_SHADER_CACHE_DISABLE=true "$@" \
    strace -f -qq -o "$work/calls" \
      -e trace=open,openat,openat2,creat,mkdir,mkdirat,link,linkat,symlink,symlinkat,rename,renameat,renameat2,mknod,mknodat,truncate \
      timeout "$seconds" "$game" 2>"$work/stderr" || status=$?
  # Still running when `timeout` ends it (124) is what a working game looks like.
  if [ "$status" -ne 124 ]; then
    echo "writes_no_files: with $*, the game ended with status $status before its $seconds s:" >&2
    cat "$work/stderr" >&2
    return 1
  fi
  local made
  made=$(grep -E ' = [0-9]+$' "$work/calls" |
    grep -E 'O_CREAT|O_WRONLY|O_RDWR|O_TRUNC|mkdir|link|rename|mknod|creat\(|truncate\(' |
    grep -vE '"/(proc|sys)/' |
    grep -vE '"/dev/[^s]|"/dev/s[^h]' || true)
  if [ -n "$made" ]; then
    echo "writes_no_files: with $*, the game made or opened for writing:" >&2
    echo "$made" >&2
    return 1
  fi
}

play_watched ALSOFT_DRIVERS=null
play_watched XDG_RUNTIME_DIR="$work/session"
echo "writes_no_files: no file made or written in two runs of $seconds s"
