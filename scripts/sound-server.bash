# A PulseAudio server of the test run's own, playing into a null sink: the game's effects
# and music open devices of their own as on a player's desktop, and the audio tests can
# record what it played from the sink's monitor. Sourced by scripts/test; runs as root or
# as any user, with no session bus and no display of its own.

start_sound_server() {
  sound_dir=$(mktemp -d "${TMPDIR:-/tmp}/orvath-sound.XXXXXX")
  mkdir -p "$sound_dir/run" "$sound_dir/config" "$sound_dir/state"
  # No client starts a server of its own behind the run's back, and every client finds the
  # cookie whatever its home folder.
  printf 'autospawn = no\n' > "$sound_dir/client.conf"
  head -c 256 /dev/urandom > "$sound_dir/cookie"
  env -u DISPLAY DBUS_SESSION_BUS_ADDRESS=disabled: HOME="$sound_dir" XDG_CONFIG_HOME="$sound_dir/config" \
    XDG_RUNTIME_DIR="$sound_dir/run" PULSE_RUNTIME_PATH="$sound_dir/run" PULSE_STATE_PATH="$sound_dir/state" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --realtime=no --high-priority=no --use-pid-file=no \
      --log-target="file:$sound_dir/server.log" \
      -L "module-null-sink sink_name=orvath rate=44100 channels=2 format=s16le" \
      -L "module-native-protocol-unix socket=$sound_dir/native auth-anonymous=1 cookie=$sound_dir/cookie" &
  sound_pid=$!
  export PULSE_SERVER="unix:$sound_dir/native" PULSE_CLIENTCONFIG="$sound_dir/client.conf"
  export PULSE_COOKIE="$sound_dir/cookie"
  for _ in $(seq 100); do
    pactl info > /dev/null 2>&1 && return 0
    kill -0 "$sound_pid" 2> /dev/null || break
    sleep 0.1
  done
  echo "The sound server did not start:" >&2
  cat "$sound_dir/server.log" >&2
  return 1
}

stop_sound_server() {
  if [[ -n "${sound_pid:-}" ]]; then
    kill "$sound_pid" 2> /dev/null || true
    wait "$sound_pid" 2> /dev/null || true
  fi
  [[ -n "${sound_dir:-}" ]] && rm -rf "$sound_dir"
  return 0
}
