// Whole matches against the computer from fixed seeds, kick by kick: the
// direction, the receiver, and the score and clock once the kick has
// played out. Anything that makes the game faster or tidier must leave
// every one of these matches exactly as it was.
//
// The expected records live in golden_matches.h. After a change that is
// meant to alter play, run this test with BRELLOW_GOLDEN_OUT=<file> to write
// the new records there, read the difference, and replace the header.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/mavo.h"
#include "golden_matches.h"
#include "toolkit/platform.h"

namespace game::testing {
namespace {

struct Case {
  int seed;          // 15-ms ticks before "Start": the game's own seed
  bool tenSecs;      // "10/15 secs" ticked, which also sets the IQ to 6
  int iq;            // the IQ bar, when the box leaves it alone
  int pause;         // the computer's pause bar, ms
  int formation;     // side 1's formation 0..4 at kick-off
  bool quickplay;    // until side 1's first substitution unticks it
  uint32_t chooser;  // seed of side 1's player

  std::string key() const {
    std::ostringstream s;
    s << "seed=" << seed << " secs=" << (tenSecs ? 10 : 15) << " iq=" << iq << " pause=" << pause
      << " form=" << formation << " quick=" << quickplay << " chooser=" << chooser;
    return s.str();
  }
};

// Every IQ, both match lengths, Quickplay and the walk, short and long
// pauses, each formation of side 1.
const Case kCases[] = {
    {1234, false, 1, 500, 0, false, 11},   {77, false, 2, 250, 1, true, 12},
    {20001, false, 3, 1300, 4, false, 13}, {9, false, 4, 500, 2, false, 14},
    {31000, false, 5, 750, 3, true, 15},   {5, true, 6, 500, 0, false, 16},
    {4242, true, 6, 2000, 4, true, 17},
};

constexpr int kDirKey[8] = {'8', '9', '6', '3', '2', '1', '4', '7'};

// Side 1 is a player who rolls and picks a shown flag at random, by mouse
// or by key, now and then changes formation or makes a substitution first.
// The computer plays side 2.
class GoldenMatch {
 public:
  explicit GoldenMatch(const Case& c) : c_(c), choose_(c.chooser) {}

  std::vector<std::string> play() {
    Mavo& m = *m_;
    m.OpMode(2).setValue(1);
    if (c_.tenSecs) m.ChtenFIF.setValue(1);
    if (!c_.tenSecs) m.Hai.setValue(c_.iq);
    m.Vai.setValue(c_.pause);
    m.OPForm(c_.formation).setValue(1);
    m.Chq.setValue(c_.quickplay ? 1 : 0);
    platform_.advance(15 * int64_t{c_.seed});
    m.CDgo.mouseClick();

    const int64_t limit = platform_.scheduler().now() + 4 * 3600 * 1000;
    bool inFlight = false;
    while (platform_.scheduler().now() < limit) {
      if (m.KickDir != -1 && !inFlight) {
        settle();
        pending_ = std::to_string(m.KickDir) + " " + std::to_string(m.Receiver);
      }
      inFlight = m.KickDir != -1;
      if (!m.MatchEnd.empty() && !busy()) break;
      if (side1ToMove()) act();
      platform_.advance(15);
    }
    settle();
    if (m.MatchEnd.empty()) record_.push_back("no full time");
    return record_;
  }

 private:
  bool busy() const {
    const Mavo& m = *m_;
    return m.TimPlace.enabled() || m.TimSub.enabled() || m.TimSc.enabled() || m.KickDir != -1;
  }
  bool side1ToMove() const {
    const Mavo& m = *m_;
    return !busy() && m.MatchEnd.empty() && m.Turn == 1.0f && m.RollReady == 1.0f;
  }

  // The last kick's line gets the score and the clock as they stand now.
  void settle() {
    if (pending_.empty()) return;
    const Mavo& m = *m_;
    record_.push_back(pending_ + " " + m.Goals(1).text() + "-" + m.Goals(2).text() + " " + m.TXtim.text());
    pending_.clear();
  }

  void act() {
    Mavo& m = *m_;
    if (choose_() % 60 == 0) m.OPForm(static_cast<int>(choose_() % 5)).mouseClick();
    if (choose_() % 45 == 0) {
      const int box = static_cast<int>(choose_() % 2);
      if (m.CHsub(box).visible()) {
        m.CHsub(box).mouseClick();
        return;
      }
    }
    const bool byKeys = choose_() % 3 == 0;
    if (byKeys)
      m.keyPress('5');
    else
      m.Cdice.mouseClick();
    std::vector<int> shown;
    for (int d = 0; d <= 7; ++d)
      if (m.CDdest(d).visible()) shown.push_back(d);
    if (shown.empty()) return;
    const int d = shown[choose_() % shown.size()];
    if (byKeys)
      m.keyPress(kDirKey[d]);
    else
      m.CDdest(d).mouseClick();
  }

  Case c_;
  std::mt19937 choose_;
  toolkit::TestPlatform platform_;
  std::unique_ptr<Mavo> m_ = std::make_unique<Mavo>(platform_);
  std::vector<std::string> record_;
  std::string pending_;
};

// The records of the header, by case key.
std::vector<std::string> expectedFor(const std::string& key) {
  std::istringstream in(kGoldenMatches);
  std::string line;
  std::vector<std::string> out;
  bool inCase = false;
  while (std::getline(in, line)) {
    if (line.rfind("case ", 0) == 0) {
      if (inCase) break;
      inCase = line.substr(5) == key;
      continue;
    }
    if (inCase) out.push_back(line);
  }
  return out;
}

TEST(GoldenMatch, EveryKickOfEveryFixedMatchIsAsRecorded) {
  std::ostringstream written;
  for (const Case& c : kCases) {
    const std::vector<std::string> got = GoldenMatch(c).play();
    written << "case " << c.key() << "\n";
    for (const std::string& line : got) written << line << "\n";

    const std::vector<std::string> want = expectedFor(c.key());
    if (want.empty()) {
      ADD_FAILURE() << "no record for " << c.key();
      continue;
    }
    size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    if (i < want.size() || i < got.size()) {
      ADD_FAILURE() << c.key() << ": kick " << i + 1
                    << " differs\n  recorded: " << (i < want.size() ? want[i] : "(match over)")
                    << "\n  played:   " << (i < got.size() ? got[i] : "(match over)");
    }
    EXPECT_EQ(got.size(), want.size()) << c.key();
  }
  if (const char* out = std::getenv("BRELLOW_GOLDEN_OUT")) {
    std::ofstream f(out);
    f << "// Written by golden_match_test.cpp (BRELLOW_GOLDEN_OUT). One line a kick:\n"
         "// direction, receiver, score and clock once the kick has played out.\n"
         "#pragma once\n\nnamespace game::testing {\n\ninline constexpr const char* kGoldenMatches = R\"(\n"
      << written.str() << ")\";\n\n}  // namespace game::testing\n";
  }
}

// A record written by a broken game would guard nothing: every fixed match
// runs its full number of kicks to 90:00, and none of them is goalless.
TEST(GoldenMatch, TheFixedMatchesReachFullTimeWithGoals) {
  for (const Case& c : kCases) {
    const std::vector<std::string> want = expectedFor(c.key());
    ASSERT_FALSE(want.empty()) << c.key();
    EXPECT_EQ(want.size(), c.tenSecs ? 540u : 360u) << c.key();
    const std::string& last = want.back();
    EXPECT_NE(last.find("90:00"), std::string::npos) << c.key() << ": " << last;
    EXPECT_EQ(last.find(" 0-0 "), std::string::npos) << c.key() << ": a goalless match: " << last;
  }
}

}  // namespace
}  // namespace game::testing
