#!/usr/bin/env bash
# The desktop game creates, writes and renames no file or folder: it plays a few seconds
# under Xvfb, with a home folder of its own, while strace notes every call of the game (and
# every thread and child it starts) that could make or change a file. Mesa's shader cache is
# the GL driver's and is turned off for the run. Devices (/dev, but not /dev/shm), /proc and
# /sys are no files of the game's.
# Sound goes to OpenAL Soft's null output, as in the other desktop tests: on a machine with no
# sound server, OpenAL Soft's PulseAudio output has libpulse make ~/.config/pulse and
# /tmp/pulse-* while it looks for one, which is the sound library's doing, not the game's.
#   writes_no_files.sh GAME [SECONDS]
set -euo pipefail
game=$1
seconds=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"

status=0
env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
  HOME="$work/home" MESA_SHADER_CACHE_DISABLE=true ALSOFT_DRIVERS=null \
  xvfb-run -a -s "-screen 0 1280x720x24" \
  strace -f -qq -o "$work/calls" \
    -e trace=open,openat,openat2,creat,mkdir,mkdirat,link,linkat,symlink,symlinkat,rename,renameat,renameat2,mknod,mknodat,truncate \
    timeout "$seconds" "$game" 2>"$work/stderr" || status=$?
# Still running when `timeout` ends it (124) is what a working game looks like.
if [ "$status" -ne 124 ]; then
  echo "writes_no_files: the game ended with status $status before its $seconds s:" >&2
  cat "$work/stderr" >&2
  exit 1
fi

made=$(grep -E ' = [0-9]+$' "$work/calls" |
  grep -E 'O_CREAT|O_WRONLY|O_RDWR|O_TRUNC|mkdir|link|rename|mknod|creat\(|truncate\(' |
  grep -vE '"/(proc|sys)/' |
  grep -vE '"/dev/[^s]|"/dev/s[^h]' || true)
if [ -n "$made" ]; then
  echo "writes_no_files: the game made or opened for writing:" >&2
  echo "$made" >&2
  exit 1
fi
echo "writes_no_files: no file made or written in $seconds s"
