# The speaker plays a real square wave: Sound(220), Delay(200), NoSound written
# through SDL's disk audio driver is about 8820 samples at 44.1 kHz (give or take the audio buffers) with 44
# periods. Without an audio device the beep is silent, nothing fails and
# nothing is printed.
source "$(dirname "$0")/common.bash"
[ -x "$probe" ] || fail "probe program $probe not built"
raw="$outputDir/speaker_tone.raw"
rm -f "$raw"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" "$probe" beep \
  >"$outputDir/speaker_tone.out" 2>&1 </dev/null || fail "probe failed: $(cat "$outputDir/speaker_tone.out")"
grep -q '^beeped' "$outputDir/speaker_tone.out" || fail "no beep reported"
# Sound samples (signed 16-bit, mono): how many are not silent, and how many
# times the wave changes sign (twice per period).
read -r loud changes < <(od -An -v -t d2 -w2 "$raw" | awk '
  { v = $1 + 0; if (v != 0) loud++; if ((v > 0 && last < 0) || (v < 0 && last > 0)) changes++; if (v != 0) last = v }
  END { print loud + 0, changes + 0 }')
echo "tone: $loud sounding samples, $changes sign changes"
[ "$loud" -ge $((8820 - 1024)) ] && [ "$loud" -le $((8820 + 2048)) ] || fail "tone lasted $loud samples, expected about 8820 (give or take the audio buffers)"
hz=$(awk -v c="$changes" -v n="$loud" 'BEGIN { printf "%d", c / 2 / (n / 44100) + 0.5 }')
[ "$hz" -ge 210 ] && [ "$hz" -le 230 ] || fail "tone of $hz Hz, expected 220"

# No device at all: still silent success.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nosuchdriver "$probe" beep >"$outputDir/speaker_silent.out" 2>&1 </dev/null \
  || fail "beep without an audio device failed"
grep -q '^beeped' "$outputDir/speaker_silent.out" || fail "no beep reported without an audio device"
# The machine's own sound drivers, whatever they find: the beep says nothing
# on standard error (with no sound card the sound library used to print its
# configuration errors there).
env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=dummy "$probe" beep >"$outputDir/speaker_default.out" 2>"$outputDir/speaker_default.err" </dev/null \
  || fail "beep with the default audio drivers failed"
grep -q '^beeped' "$outputDir/speaker_default.out" || fail "no beep reported with the default audio drivers"
[ ! -s "$outputDir/speaker_default.err" ] || fail "the beep printed on standard error: $(cat "$outputDir/speaker_default.err")"
echo "220 Hz tone of 200 ms; silent without a device, with nothing printed"
