# The string's sound through the window's audio: one voice of 440 Hz at half
# of full scale for 400 ms, written by SDL's disk audio driver, has that
# pitch, never reaches beyond its level, and starts and ends without a click
# (it swells in and fades out over the smoothing's milliseconds). Without an
# audio device it is silent, nothing fails and nothing is printed.
source "$(dirname "$0")/common.bash"
[ -x "$probe" ] || fail "probe program $probe not built"
raw="$outputDir/string_sound.raw"
rm -f "$raw"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" "$probe" voices \
  >"$outputDir/string_sound.out" 2>&1 </dev/null || fail "probe failed: $(cat "$outputDir/string_sound.out")"
grep -q '^voiced' "$outputDir/string_sound.out" || fail "no sound reported"
# Signed 16-bit mono samples: the sounding ones, the sign changes among them,
# (among the sounding ones), the largest, and the largest step from one sample to the next.
read -r loud changes peak jump < <(od -An -v -t d2 -w2 "$raw" | awk '
  function abs(x) { return x < 0 ? -x : x }
  { v = $1 + 0
    if (abs(v) > 30) { loud++; if ((v > 0 && last < 0) || (v < 0 && last > 0)) changes++; last = v }
    if (abs(v) > peak) peak = abs(v)
    if (NR > 1 && abs(v - prev) > jump) jump = abs(v - prev)
    prev = v }
  END { print loud + 0, changes + 0, peak + 0, jump + 0 }')
echo "voice: $loud sounding samples, $changes sign changes, peak $peak, largest step $jump"
[ "$loud" -ge $((17640 - 2048)) ] || fail "the voice sounded for $loud samples, expected about 17640 and its fade"
hz=$(awk -v c="$changes" -v n="$loud" 'BEGIN { printf "%d", c / 2 / (n / 44100) + 0.5 }')
[ "$hz" -ge 420 ] && [ "$hz" -le 460 ] || fail "voice of $hz Hz, expected 440"
[ "$peak" -le 16384 ] || fail "the voice reached $peak, beyond half of full scale"
[ "$peak" -ge 15000 ] || fail "the voice reached only $peak"
# A sine of 440 Hz at 16384 moves at most 2 pi 440 / 44100 16384 = 1027 a sample;
# a click would be a step of the whole amplitude.
[ "$jump" -le 1100 ] || fail "a step of $jump between two samples: a click"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=nosuchdriver "$probe" voices >"$outputDir/string_sound_silent.out" 2>&1 </dev/null \
  || fail "the sound without an audio device failed"
grep -q '^voiced' "$outputDir/string_sound_silent.out" || fail "no sound reported without an audio device"
[ "$(grep -vc '^\(ready\|voiced\)' "$outputDir/string_sound_silent.out")" -eq 0 ] \
  || fail "the sound without a device printed: $(cat "$outputDir/string_sound_silent.out")"
echo "440 Hz voice, no click, no clipping; silent without a device"
