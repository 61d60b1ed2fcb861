// Whole matches against the computer, headless on the virtual clock: side 1
// rolls and kicks to a random offered flag whenever it may, the computer
// plays side 2 through its own timer.
#include <random>
#include <vector>

#include "game/fixture.h"
#include "toolkit/text.h"

namespace game::testing {
namespace {

struct Result {
  int computerGoals = 0;
  bool reachedFullTime = false;
};

Result playMatch(int iq, int seed) {
  toolkit::TestPlatform platform;
  Mavo m(platform);
  std::mt19937 human(static_cast<unsigned>(seed));
  m.OpMode(2).setValue(1);
  m.Hai.setValue(iq);
  m.Vai.setValue(250);
  // The generator is seeded with the ticks counted before "Start".
  platform.advance(15 * seed);
  m.CDgo.mouseClick();

  // Three hours of virtual time is far more than any match needs.
  for (int64_t ms = 0; m.MatchEnd != "ended" && ms < 3 * 3600 * 1000; ms += 15) {
    if (m.Turn == 1.0f && m.RollReady == 1.0f) {
      m.Cdice.press();
      if (m.RollReady == -1.0f) {
        std::vector<int> offered;
        for (int d = 0; d < 8; ++d)
          if (m.CDdest(d).visible()) offered.push_back(d);
        m.CDdest(offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(human)]).press();
      }
    }
    platform.advance(15);
  }
  return {static_cast<int>(toolkit::Val(m.Goals(2).text())),
          m.MatchEnd == "ended" && m.Mins == 90 && m.TXtim.text() == "90:00"};
}

// Against a side that kicks at random, even IQ 1 keeps passing to its own
// players and shoots at nearly every chance; what IQ 6 adds is the pull
// towards the goal mouth and no careless kicks. Over 60 other seeds that
// came to 2.3 goals a match against 1.8, so the margin asked of these six
// matches is that long-run half goal a match, and no more. The seeds were
// fixed before the first run.
TEST(AIMatchTest, TheCleverestComputerScoresClearlyMoreThanTheWeakest) {
  const int seeds[] = {101, 202, 303, 404, 505, 606};
  const int margin = 3;
  int goals[7] = {};
  for (int iq : {1, 6}) {
    for (int seed : seeds) {
      SCOPED_TRACE(::testing::Message() << "IQ " << iq << ", seed " << seed);
      const Result r = playMatch(iq, seed);
      EXPECT_TRUE(r.reachedFullTime);
      goals[iq] += r.computerGoals;
    }
  }
  EXPECT_GE(goals[6], goals[1] + margin) << "IQ 1 scored " << goals[1] << ", IQ 6 " << goals[6];
}

}  // namespace
}  // namespace game::testing
