#!/usr/bin/env bash
# Runs the README's first command as a newcomer would: a fresh home, no display, no camera. It
# reuses the build the test run made (the command builds again, which finds nothing to do). The
# station must be up after 20 seconds, with something on the screen, and go away with the command.
set -uo pipefail
source_root=$1
readme_command=$(grep -m1 -E '^    bash scripts/run' "$source_root/README.md" | awk '{print $1, $2}')
if [ "$readme_command" != "bash scripts/run" ]; then
  echo "newcomer: the README does not start with 'bash scripts/run'" >&2
  exit 1
fi

work=$(mktemp -d)
log=$work/run.log
shot=$work/screen.png
run_pid=
cleanup() {
  [ -n "$run_pid" ] && kill -TERM -- "-$run_pid" 2>/dev/null
  [ -n "$run_pid" ] && wait "$run_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/home"
cd "$source_root"
env -u DISPLAY -u WAYLAND_DISPLAY -u KORVEX_SIMULATED_CAMERAS -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM \
  -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" KORVEX_SCREENSHOT="$shot" \
  setsid bash scripts/run </dev/null >"$log" 2>&1 &
run_pid=$!

fail() {
  echo "newcomer: $*" >&2
  echo "--- what the command printed:" >&2
  tail -n 40 "$log" >&2
  exit 1
}

# The build comes first; once the station is being started, give it 20 seconds.
for _ in $(seq 1200); do
  grep -q '^run: no display; starting the station' "$log" && break
  kill -0 "$run_pid" 2>/dev/null || fail "the command ended before starting the station"
  sleep 0.5
done
grep -q '^run: no display; starting the station' "$log" || fail "the station was not started within 10 minutes"
grep -q '^run: no camera found' "$log" || fail "the command did not say that it turns on a simulated camera"
sleep 21
kill -0 "$run_pid" 2>/dev/null || fail "the command ended within 20 seconds of starting the station"
pgrep -s "$run_pid" -x korvex >/dev/null || fail "no station process is running after 20 seconds"
[ -s "$shot" ] || fail "no screenshot was saved"
age=$(( $(date +%s) - $(stat -c %Y "$shot") ))
[ "$age" -le 10 ] || fail "the last screenshot is $age seconds old"
colours=$(/usr/bin/convert "$shot" -format '%k' info:)
size=$(/usr/bin/convert "$shot" -format '%wx%h' info:)
[ "$size" = "1920x1080" ] || fail "the screen is $size, not 1920x1080"
[ "$colours" -ge 64 ] || fail "the screen is blank ($colours colours)"
grep -q 'No such file' "$log" && fail "the command reported a missing file"

kill -TERM -- "-$run_pid" 2>/dev/null
for _ in $(seq 100); do
  pgrep -s "$run_pid" >/dev/null || break
  sleep 0.1
done
pgrep -s "$run_pid" >/dev/null && fail "the station or its display outlived the command"
wait "$run_pid" 2>/dev/null
run_pid=
echo "newcomer: the station was up after 20 s with $colours colours on a $size screen"
