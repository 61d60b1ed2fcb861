// The seeded slice of the monkey (tests/monkey): it mashes the main window
// and checks the match after every action, then the match it left behind
// must still play through to full time. Around it, the play mode switched
// at every moment of a turn, and "Exit" at every moment of a match.
#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/fixture.h"
#include "monkey/monkey.h"

namespace game::testing {
namespace {

using monkey::describe;
using monkey::playMove;
using monkey::playUntil;
using monkey::SeededBytes;
using monkey::shownFlags;

struct MonkeyTest : MavoFixture, ::testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, NoMishandlingBreaksTheMatchAndItStillPlaysToFullTime) {
  const int seed = GetParam();
  platform.random.seed(seed);
  SeededBytes bytes(static_cast<uint32_t>(seed));
  monkey::Monkey monkey(platform, *m, bytes);
  const std::string why = monkey.run(1400);
  EXPECT_EQ(why, "") << "seed " << seed;
  EXPECT_GE(monkey.tally().matches + monkey.tally().exits, 1) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1, 2, 3, 4));

// The fuzz target's seed corpus is seeded runs written down: the bytes
// written must replay the very same session.
TEST(MonkeyBytes, AWrittenDownRunReplaysTheSameSession) {
  auto play = [](monkey::Bytes& bytes) {
    toolkit::TestPlatform platform;
    platform.random.seed(static_cast<int32_t>(bytes.below(65536)));
    Mavo m(platform);
    monkey::Monkey monkey(platform, m, bytes);
    EXPECT_EQ(monkey.run(300, false), "");
    return std::make_tuple(monkey::snapshot(m), monkey.tally().actions, platform.scheduler().now());
  };
  for (uint32_t seed : {5u, 6u}) {
    SeededBytes seeded(seed);
    monkey::RecordingBytes recording(seeded);
    const auto first = play(recording);
    monkey::GivenBytes replay(recording.recorded().data(), recording.recorded().size());
    EXPECT_EQ(play(replay), first) << "seed " << seed;
    EXPECT_TRUE(replay.dry());
  }
}

// The play mode may change at any moment of a turn: whatever it becomes,
// the side to move can go on with that mode's own inputs (the computer's
// in "Play Left vs AI", once it was armed). Side 2's turn handed to the
// computer that nobody armed stands still: the dice and the keys refuse
// side 2, the computer's timer stays off, and only another mode lets the
// turn go on.
struct ModeSwitchTest : MavoFixture, ::testing::WithParamInterface<std::tuple<int, int, int, bool>> {};

TEST_P(ModeSwitchTest, TheNewModeTakesTheTurnOver) {
  const auto [from, to, side, rolled] = GetParam();
  SeededBytes bytes(static_cast<uint32_t>(from * 100 + to * 10 + side));
  m->Chq.mouseClick();  // Quickplay keeps the walks short
  m->OpMode(from).mouseClick();
  m->CDgo.mouseClick();
  auto toRoll = [&] {
    return m->Turn == side && m->RollReady == 1.0f && m->KickDir == -1 && !m->TimPlace.enabled() &&
           !m->TimSc.enabled() && !m->TimSub.enabled();
  };
  auto choosing = [&] { return m->Turn == side && !shownFlags(*m).empty(); };
  for (int64_t t = 0; t < 600000 && !toRoll(); t += 15) {
    playMove(*m, bytes, true, false);
    advance(15);
  }
  ASSERT_TRUE(toRoll()) << describe(*m);
  // With no flag shown a move is a roll; the computer rolls by itself.
  for (int64_t t = 0; rolled && t < 60000 && !choosing(); t += 15) {
    playMove(*m, bytes, true, false);
    advance(15);
  }
  ASSERT_TRUE(!rolled || choosing()) << describe(*m);

  m->OpMode(to).mouseClick();
  const double clock = m->Mins * 60 + m->Secs * 100;
  auto playAMinute = [&] {
    for (int64_t t = 0; t < 60000 && m->Mins * 60 + m->Secs * 100 == clock; t += 15) {
      playMove(*m, bytes, true, false);
      advance(15);
    }
  };
  if (to == 2 && side == 2 && from != 2) {
    const std::vector<int> flags = shownFlags(*m);
    playAMinute();
    EXPECT_FALSE(m->TimAI.enabled()) << describe(*m);
    EXPECT_EQ(m->RollReady, rolled ? -1.0f : 1.0f);
    EXPECT_EQ(shownFlags(*m), flags);
    ASSERT_EQ(m->Mins * 60 + m->Secs * 100, clock) << "side 2 kicked, " << describe(*m);
    m->OpMode(from).mouseClick();
  }
  playAMinute();
  EXPECT_NE(m->Mins * 60 + m->Secs * 100, clock) << "no kick in a minute, " << describe(*m);
}

std::string modeSwitchName(const ::testing::TestParamInfo<ModeSwitchTest::ParamType>& info) {
  static const char* const modes[] = {"Free", "MouseVsKeys", "VsAI"};
  const auto [from, to, side, rolled] = info.param;
  return std::string(modes[from]) + "To" + modes[to] + "Side" + std::to_string(side) +
         (rolled ? "Rolled" : "ToRoll");
}

INSTANTIATE_TEST_SUITE_P(Moments, ModeSwitchTest,
                         ::testing::Combine(::testing::Range(0, 3), ::testing::Range(0, 3),
                                            ::testing::Values(1, 2), ::testing::Bool()),
                         modeSwitchName);

struct ExitMoment {
  const char* name;
  int mode;  // OpMode index
  std::function<bool(MavoFixture&, monkey::Bytes&)> reach;
};

bool afterStart(MavoFixture& f) {
  f.m->CDgo.mouseClick();
  return f.m->TimPlace.enabled();
}

const ExitMoment kExitMoments[] = {
    {"before the first Start", 2, [](MavoFixture&, monkey::Bytes&) { return true; }},
    {"mid line-up walk", 0, [](MavoFixture& f, monkey::Bytes&) { return afterStart(f); }},
    {"mid flight", 0,
     [](MavoFixture& f, monkey::Bytes& rng) {
       return afterStart(f) &&
              playUntil(
                  f.platform, *f.m, rng, [&] { return f.m->KickDir >= 0 && f.m->KickTicks < 30; }, 60000);
     }},
    {"mid goal sequence", 0,
     [](MavoFixture& f, monkey::Bytes& rng) {
       return afterStart(f) &&
              playUntil(
                  f.platform, *f.m, rng, [&] { return f.m->TimSc.enabled() && f.m->FlashTicks > 4; }, 3600000,
                  true);
     }},
    {"mid substitution walk", 0,
     [](MavoFixture& f, monkey::Bytes& rng) {
       Mavo& m = *f.m;
       if (!afterStart(f) ||
           !playUntil(
               f.platform, *f.m, rng, [&] { return m.RollReady == 1.0f && !m.TimPlace.enabled(); }, 60000))
         return false;
       m.CHsub(m.Turn == 1.0f ? 0 : 2).mouseClick();
       f.advance(1500);
       return m.TimSub.enabled();
     }},
    {"computer to move", 2,
     [](MavoFixture& f, monkey::Bytes& rng) {
       Mavo& m = *f.m;
       return afterStart(f) &&
              playUntil(
                  f.platform, *f.m, rng,
                  [&] { return m.Turn == 2.0f && m.TimAI.enabled() && !m.TimPlace.enabled(); }, 600000);
     }},
    {"after full time", 0,
     [](MavoFixture& f, monkey::Bytes& rng) {
       return afterStart(f) &&
              playUntil(
                  f.platform, *f.m, rng, [&] { return f.m->MatchEnd == "ended"; }, 2 * 3600 * 1000);
     }},
};

struct ExitTest : MavoFixture, ::testing::WithParamInterface<int> {};

TEST_P(ExitTest, ExitFreezesTheWindowAtOnceAndThePromotionalWindowEndsTheProgram) {
  const ExitMoment& moment = kExitMoments[GetParam()];
  SCOPED_TRACE(moment.name);
  SeededBytes rng(static_cast<uint32_t>(GetParam()) + 11);
  m->OpMode(moment.mode).mouseClick();
  ASSERT_TRUE(moment.reach(*this, rng)) << "the moment was not reached";
  EXPECT_EQ(monkey::exitAndCheck(platform, *m), "");
}

INSTANTIATE_TEST_SUITE_P(Moments, ExitTest, ::testing::Range(0, static_cast<int>(std::size(kExitMoments))),
                         [](const ::testing::TestParamInfo<int>& moment) {
                           std::string n = kExitMoments[moment.param].name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace game::testing
