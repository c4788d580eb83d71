// The string's sound during Go through the whole program: S turns it on, and
// each picture gives every own mode a voice at 1000 times its frequency, loud
// as the root of its energy, whatever the pace and with an absorbing end too
// (the fixed end's modes, as the mode plot has them); S again and Go's end
// fade it out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/Animation.h"
#include "display/StringSound.h"
#include "model/ModeEnergies.h"
#include "model/OwnFrequencies.h"
#include "tests/shell/ProgramRun.h"

namespace {

using StringSound = ProgramRun;

bool Silent(const VoiceTargets& t) {
  for (int i = 0; i < t.count; ++i)
    if (t.amplitude[i] != 0) return false;
  return true;
}

TEST_F(StringSound, EachModeSoundsAtTheFactorTimesItsFrequency) {
  struct Case {
    const char* setup;
    const char* paceKeys;
  };
  const Case cases[] = {
      {"end=fixed drive=sine mode=3 method=verlet", ""},
      {"end=fixed drive=sine mode=3 method=verlet", "++++"},
      {"", ""},  // a pulse into the absorbing end
  };
  for (const Case& c : cases) {
    SetUp();
    GiveSetup(c.setup);
    ScriptStart('G');
    ScriptText(c.paceKeys);
    ScriptKey('S');
    ScriptIdle(200);
    ScriptEnd();
    const std::string what = std::string(c.setup) + " pace keys '" + c.paceKeys + "'";
    ASSERT_EQ(Run(), scriptUsedUp) << what;
    ASSERT_TRUE(StringSoundOn()) << what;
    EXPECT_TRUE(MessageLineShows(GoMessage())) << what;
    EXPECT_NE(GoMessage().find("sound on"), std::string::npos) << GoMessage();
    const VoiceTargets& v = RecordedVoices();
    ASSERT_EQ(v.count, modeEnergies.count) << what;
    ASSERT_GT(v.count, 3) << what;
    int loudest = 0;
    double sum = 0;
    for (int i = 0; i < v.count; ++i) {
      EXPECT_DOUBLE_EQ(v.hz[i], 1000 * ownModes.frequency[i + 1]) << what << ", mode " << i + 1;
      if (v.amplitude[i] > v.amplitude[loudest]) loudest = i;
      sum += v.amplitude[i];
    }
    EXPECT_LE(sum, voiceLevel * (1 + 1e-12)) << what;
    for (int i = 0; i < v.count; ++i) {
      const double share = std::sqrt(modeEnergies.energy[i + 1] / modeEnergies.energy[loudest + 1]);
      EXPECT_NEAR(v.amplitude[i] / v.amplitude[loudest], share, 1e-9) << what << ", mode " << i + 1;
    }
    if (std::string(c.setup).find("mode=3") != std::string::npos) {
      EXPECT_EQ(loudest, 2) << what << ": the standing wave is mode 3's note";
    }
  }
}

TEST_F(StringSound, OffByDefaultAndFadedOutBySOrGosEnd) {
  struct Case {
    const char* what;
    const char* keys;  // after Go's start; Escape ends Go
    bool goEnds;
    bool on;
  };
  const Case cases[] = {
      {"never turned on", "", false, false},
      {"on and off again", "S\1\1s", false, false},
      {"on, then Go stopped", "S\1\1", true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptStart('G');
    for (const char* k = c.keys; *k != '\0'; ++k) {
      if (*k == '\1') {
        ScriptIdle(5);
      } else {
        ScriptKey(static_cast<unsigned char>(*k));
      }
    }
    ScriptIdle(3);
    if (c.goEnds) ScriptKey(escapeKey);
    ScriptEnd();
    ASSERT_EQ(Run(), scriptUsedUp) << c.what;
    EXPECT_EQ(StringSoundOn(), c.on) << c.what;
    if (std::string(c.keys).empty()) {
      EXPECT_EQ(RecordedVoiceUpdates(), 0) << c.what << ": no sound is asked for";
    } else {
      EXPECT_TRUE(Silent(RecordedVoices())) << c.what << ": the voices fade out";
    }
  }
}

}  // namespace
