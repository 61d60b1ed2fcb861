// A seeded monkey plays the main window as the clumsiest player would:
// clicks and mouse-downs on every control (hidden and disabled ones too),
// mashed keys, odd text in every box, scroll bars pushed past their ends,
// play modes switched mid-turn, all between random stretches of virtual
// time. After every action the match must still make sense, and at the end
// the match it left behind must still play through to full time. "Exit"
// must freeze the window at any moment.
#include <atomic>
#include <chrono>
#include <cctype>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/fixture.h"
#include "toolkit/text.h"

namespace game::testing {
namespace {

using toolkit::Control;
using toolkit::Kind;

// A hang would stall the whole binary without a word of where it hung; the
// watchdog names the last action and stops the run instead.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  void beat(std::string what) {
    std::lock_guard<std::mutex> lock(mu_);
    what_ = std::move(what);
    last_ = Clock::now();
  }

 private:
  using Clock = std::chrono::steady_clock;
  void watch() {
    std::unique_lock<std::mutex> lock(mu_);
    while (!cv_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; })) {
      if (Clock::now() - last_ > limit_) {
        std::fprintf(stderr, "hung for %llds in: %s\n", static_cast<long long>(limit_.count()), what_.c_str());
        std::abort();
      }
    }
  }
  std::chrono::seconds limit_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool done_ = false;
  std::string what_ = "start-up";
  Clock::time_point last_ = Clock::now();
  std::thread thread_;
};

std::string nameOf(const Control& c) {
  return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

bool wholeIn(double v, double lo, double hi) { return v == toolkit::Int(v) && v >= lo && v <= hi; }

bool isWholeNumberText(const std::string& s) {
  if (s.empty()) return false;
  for (char ch : s)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// What must hold in every state a player can reach; empty when it does.
std::string broken(const Mavo& m) {
  std::ostringstream why;
  if (m.Turn != 0 && m.Turn != 1.0f && m.Turn != 2.0f) why << "Turn " << m.Turn << "; ";
  if (!wholeIn(m.BallHolder, 0, 22)) why << "BallHolder " << m.BallHolder << "; ";
  if (m.RollReady != 1.0f && m.RollReady != -1.0f) why << "RollReady " << m.RollReady << "; ";
  if (m.KickDir < -1 || m.KickDir > 7) why << "KickDir " << m.KickDir << "; ";
  if (m.Scorer < 0 || m.Scorer > 2) why << "Scorer " << m.Scorer << "; ";
  for (int s = 1; s <= 2; ++s)
    if (!isWholeNumberText(m.Goals(s).text())) why << "score box " << s << " reads '" << m.Goals(s).text() << "'; ";
  if (!wholeIn(m.Mins, 0, 90)) why << "Mins " << m.Mins << "; ";
  if (!(m.Secs >= 0 && m.Secs < 0.6)) why << "Secs " << m.Secs << "; ";
  if (m.MatchEnd != "" && m.MatchEnd != "ended") why << "MatchEnd '" << m.MatchEnd << "'; ";
  if ((m.Mins >= 90) != (m.MatchEnd == "ended")) why << "full time " << m.Mins << " vs '" << m.MatchEnd << "'; ";
  if (m.CDgo.enabled() && m.Started != 0 && m.MatchEnd.empty()) why << "Start enabled mid-match; ";
  if (m.ChtenFIF.enabled() != m.CDgo.enabled()) why << "10/15 secs and Start disagree; ";

  if (m.Started != 0) {
    if (!wholeIn(m.BallCol, 1, 16) || !wholeIn(m.BallRow, 1, 8))
      why << "ball square " << m.BallCol << "," << m.BallRow << "; ";
    for (int i = 1; i <= 22; ++i)
      if (!wholeIn(m.PlayerCol[i], 1, 16) || !wholeIn(m.PlayerRow[i], 1, 8))
        why << "player " << i << " on " << m.PlayerCol[i] << "," << m.PlayerRow[i] << "; ";
    // A kick that is not flying would never land.
    if (m.KickDir >= 0 && !m.TimB.enabled() && !m.TimPlace.enabled()) why << "kick stalled; ";
  }
  for (int d = 0; d <= 7; ++d)
    if (m.CDdest(d).visible() && (m.RollReady != -1.0f || m.KickDir != -1))
      why << "flag " << d << " shown outside the kick choice; ";

  std::map<const Control*, int> chosen;
  for (const auto& c : m.controls())
    if (c->kind() == Kind::OptionButton && c->value() != 0) ++chosen[c->container()];
  for (auto [frame, n] : chosen)
    if (n > 1) why << n << " options chosen in " << (frame ? nameOf(*frame) : "the window") << "; ";
  if (m.OpMode(0).value() + m.OpMode(1).value() + m.OpMode(2).value() != 1) why << "no single play mode; ";
  return why.str();
}

// Goals come one at a time, at the end of a goal sequence, and the clock
// only runs forward; "Start" alone puts both back.
struct History {
  int32_t match = -1;
  double goals[3] = {};
  double clock = 0;

  std::string step(const Mavo& m) {
    std::ostringstream why;
    const double g1 = toolkit::Val(m.Goals(1).text()), g2 = toolkit::Val(m.Goals(2).text());
    const double t = m.Mins * 60 + m.Secs * 100;
    if (m.MatchCount == match) {
      if (g1 < goals[1] || g2 < goals[2] || g1 + g2 > goals[1] + goals[2] + 1)
        why << "score went from " << goals[1] << ":" << goals[2] << " to " << g1 << ":" << g2 << "; ";
      if (t < clock) why << "clock went back from " << clock << " s to " << t << " s; ";
    }
    match = m.MatchCount;
    goals[1] = g1;
    goals[2] = g2;
    clock = t;
    return why.str();
  }
};

constexpr char kDirKey[8] = {'8', '9', '6', '3', '2', '1', '4', '7'};

std::vector<int> shownFlags(const Mavo& m) {
  std::vector<int> out;
  for (int d = 0; d <= 7; ++d)
    if (m.CDdest(d).visible()) out.push_back(d);
  return out;
}

// One move of a player who means to play: kick to a shown flag, else roll,
// by mouse or by key as the coin falls.
void playMove(MavoFixture& f, std::mt19937& rng, bool byKeysToo, bool preferGoals) {
  Mavo& m = *f.m;
  const bool keys = byKeysToo && rng() % 2;
  std::vector<int> flags = shownFlags(m);
  if (!flags.empty()) {
    int d = flags[rng() % flags.size()];
    if (preferGoals)
      for (int g : flags)
        if (m.GoalFlag[g] == 1) d = g;
    if (keys)
      f.type(kDirKey[d]);
    else
      m.CDdest(d).mouseClick();
  } else if (m.RollReady == 1.0f) {
    if (keys)
      f.type('5');
    else
      m.Cdice.mouseClick();
  }
}

// Plays by mouse in 15-ms steps until done() holds; false when the time
// runs out first. Side 2 needs "Free Mode", or the computer.
bool playUntil(MavoFixture& f, std::mt19937& rng, const std::function<bool()>& done, int64_t limitMs,
               bool preferGoals = false, const std::function<bool()>& check = [] { return true; }) {
  for (int64_t t = 0; t < limitMs; t += 15) {
    if (done()) return true;
    playMove(f, rng, false, preferGoals);
    if (!check()) return false;
    f.advance(15);
  }
  return done();
}

// Texts nobody should type into a name box, and a few everyone does.
std::string oddText(std::mt19937& rng) {
  static const char* const pieces[] = {
      "Team 1", "Team 2", "", " ", "-", "5", "0", "-1", "99999999999999999999", "1e308", "nan", "&", "\r\n",
      "\t", "\x01\x1b", "\x7f", "\xc3\xa9", "\xe2\x9c\x93", "\xf0\x9f\x98\x80", "\xff\xfe", "\x80", "\xe2\x82",
      "Lei", "cester", "%", "\"", "'", "\\",
  };
  std::string s;
  const int n = static_cast<int>(rng() % 12);
  for (int i = 0; i < n; ++i) s += pieces[rng() % std::size(pieces)];
  if (rng() % 8 == 0) s += std::string(200 + rng() % 300, static_cast<char>('A' + rng() % 26));
  if (rng() % 16 == 0) s += std::string(1, '\0') + "after a nul";
  return s;
}

int oddKey(std::mt19937& rng) {
  static const std::string common = "0123456789555---abcxyzABQ ";
  switch (rng() % 4) {
    case 0:
      return 8;  // backspace
    case 1:
      return static_cast<int>(rng() % 32);  // control characters, nul included
    case 2:
      return 128 + static_cast<int>(rng() % 128);
    default:
      return static_cast<unsigned char>(common[rng() % common.size()]);
  }
}

int oddValue(std::mt19937& rng) {
  static const int values[] = {INT_MIN, -100000, -1, 0, 1, 2, 3, 4, 5, 6, 7, 249, 250, 500, 1999, 2000, 2001, INT_MAX};
  return rng() % 4 ? values[rng() % std::size(values)] : static_cast<int>(rng() % 4000) - 1000;
}

struct MonkeyTest : MavoFixture, ::testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, NoMishandlingBreaksTheMatchAndItStillPlaysToFullTime) {
  const int seed = GetParam();
  platform.random.seed(seed);
  std::mt19937 rng(static_cast<unsigned>(seed) * 7919u + 1);
  Watchdog dog(std::chrono::seconds(60));
  History history;

  std::vector<Control*> all, textBoxes, bars;
  for (const auto& c : m->controls()) {
    // "Exit" ends the session for good; the freeze test below has it.
    if (c.get() == &m->CDend) continue;
    all.push_back(c.get());
    if (c->kind() == Kind::TextBox) textBoxes.push_back(c.get());
    if (c->kind() == Kind::HScrollBar) bars.push_back(c.get());
  }
  auto anyOf = [&](const std::vector<Control*>& v) -> Control& { return *v[rng() % v.size()]; };
  auto pickIn = [&](toolkit::ControlArray& g) -> Control& {
    auto it = g.items().begin();
    std::advance(it, rng() % g.items().size());
    return *it->second;
  };

  int64_t endedWithoutStartMs = 0;
  std::string what;
  auto verify = [&](int64_t elapsedMs) {
    std::string why = broken(*m) + history.step(*m);
    // A finished match hands "Start" back once any last goal has counted.
    if (m->MatchEnd == "ended" && !m->CDgo.enabled())
      endedWithoutStartMs += elapsedMs;
    else
      endedWithoutStartMs = 0;
    if (endedWithoutStartMs > 4000) why += "Start still disabled 4 s after full time; ";
    if (why.empty()) return true;
    ADD_FAILURE() << "seed " << seed << ", after " << what << ": " << why;
    return false;
  };

  const int kActions = 2500;
  for (int step = 0; step < kActions; ++step) {
    std::ostringstream act;
    act << "action " << step << " ";
    int64_t elapsed = 0;
    const int kind = static_cast<int>(rng() % 100);
    try {
      if (kind < 22) {
        elapsed = rng() % 2001;
        act << "advance " << elapsed << " ms";
        dog.beat(act.str());
        advance(elapsed);
      } else if (kind < 34) {
        Control& c = anyOf(all);
        act << "mouseClick " << nameOf(c);
        dog.beat(act.str());
        c.mouseClick();
      } else if (kind < 39) {
        Control& c = anyOf(all);
        const bool down = rng() % 2;
        act << (down ? "mouseDown " : "click ") << nameOf(c);
        dog.beat(act.str());
        down ? c.mouseDown() : c.click();
      } else if (kind < 49) {
        const int k = oddKey(rng);
        act << "type " << k;
        dog.beat(act.str());
        type(static_cast<char>(k));
      } else if (kind < 54) {
        Control& c = anyOf(textBoxes);
        const std::string t = oddText(rng);
        act << "userSetText " << nameOf(c) << " (" << t.size() << " bytes)";
        dog.beat(act.str());
        c.userSetText(t);
      } else if (kind < 56) {
        const std::string t = oddText(rng);
        act << "userSetText on every box (" << t.size() << " bytes)";
        dog.beat(act.str());
        for (Control* c : textBoxes) c->userSetText(t);
      } else if (kind < 60) {
        Control& c = anyOf(bars);
        const int v = oddValue(rng);
        act << "userSetValue " << nameOf(c) << " " << v;
        dog.beat(act.str());
        c.userSetValue(v);
      } else if (kind < 66) {
        toolkit::ControlArray& g = rng() % 3 == 0 ? m->OpName : rng() % 2 ? m->OpMode : m->OPForm;
        Control& c = pickIn(g);
        act << "mouseClick " << nameOf(c);
        dog.beat(act.str());
        c.mouseClick();
      } else if (kind < 69) {
        Control& c = rng() % 2 ? m->Chq : m->ChtenFIF;
        act << "mouseClick " << nameOf(c);
        dog.beat(act.str());
        c.mouseClick();
      } else if (kind < 72) {
        act << "Start";
        dog.beat(act.str());
        m->CDgo.mouseClick();
      } else if (kind < 74) {
        Control& c = pickIn(m->CHsub);
        act << "mouseClick " << nameOf(c);
        dog.beat(act.str());
        c.mouseClick();
      } else if (kind < 75) {
        act << "window activate, background click and refresh";
        dog.beat(act.str());
        m->activate();
        m->backgroundClick();
        m->refresh();
      } else if (kind < 93) {
        act << "one move";
        dog.beat(act.str());
        playMove(*this, rng, true, rng() % 4 == 0);
      } else {
        // A stretch of real play, so that half time, full time, goals and
        // the next "Start" come round among the mashing.
        const int64_t span = 2000 + rng() % 40000;
        const bool goals = rng() % 2;
        act << "play for " << span << " ms";
        what = act.str();
        for (int64_t t = 0; t < span; t += 15) {
          dog.beat(what + " at " + std::to_string(t));
          if (m->CDgo.enabled() && rng() % 50 == 0) m->CDgo.mouseClick();
          playMove(*this, rng, true, goals);
          advance(15);
          if (!verify(15)) return;
        }
      }
    } catch (const std::exception& e) {
      FAIL() << "seed " << seed << ", " << act.str() << " threw: " << e.what();
    }
    what = act.str();
    if (!verify(elapsed)) return;
  }

  // Whatever state the mashing left, the match it leaves must play to the
  // end: 360 kicks with walks and goal sequences fit well in two hours.
  what = "the closing match";
  dog.beat(what);
  m->OpMode(0).mouseClick();
  if (m->CDgo.enabled()) m->CDgo.mouseClick();
  const bool finished = playUntil(
      *this, rng, [&] { return m->MatchEnd == "ended"; }, 2 * 3600 * 1000, false,
      [&] {
        dog.beat(what);
        return verify(15);
      });
  EXPECT_TRUE(finished) << "seed " << seed << ": stuck at " << m->TXtim.text() << ", Turn " << m->Turn
                        << ", RollReady " << m->RollReady << ", KickDir " << m->KickDir;
  EXPECT_EQ(m->TXtim.text(), "90:00");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1, 2, 3, 4, 5, 6));

// Everything a player or a tick could change on the window.
std::string snapshot(const Mavo& m) {
  std::ostringstream s;
  s.precision(17);
  for (const auto& c : m.controls())
    s << nameOf(*c) << ' ' << c->left() << ' ' << c->top() << ' ' << c->width() << ' ' << c->height() << ' '
      << c->visible() << c->enabled() << ' ' << c->value() << ' ' << c->picture() << ' ' << c->backColor().r
      << ',' << c->backColor().g << ',' << c->backColor().b << ' ' << c->foreColor().r << ','
      << c->foreColor().g << ',' << c->foreColor().b << ' ' << c->text() << '\n';
  s << m.Mins << ' ' << m.Secs << ' ' << m.Turn << ' ' << m.BallHolder << ' ' << m.RollReady << ' ' << m.KickDir
    << ' ' << m.KickTicks << ' ' << m.FlashTicks << ' ' << m.SubTicks << ' ' << m.PlaceTicks << ' '
    << m.SeedTicks << ' ' << m.AIPhase << ' ' << m.PossCount[1] << ' ' << m.PossCount[2] << '\n';
  for (int i = 0; i <= 22; ++i) s << m.PlayerCol[i] << ',' << m.PlayerRow[i] << ' ';
  return s.str();
}

struct ExitMoment {
  const char* name;
  int mode;  // OpMode index
  std::function<bool(MavoFixture&, std::mt19937&)> reach;
};

bool afterStart(MavoFixture& f) {
  f.m->CDgo.mouseClick();
  return f.m->TimPlace.enabled();
}

const ExitMoment kExitMoments[] = {
    {"before the first Start", 2, [](MavoFixture&, std::mt19937&) { return true; }},
    {"mid line-up walk", 0, [](MavoFixture& f, std::mt19937&) { return afterStart(f); }},
    {"mid flight", 0,
     [](MavoFixture& f, std::mt19937& rng) {
       return afterStart(f) && playUntil(f, rng, [&] { return f.m->KickDir >= 0 && f.m->KickTicks < 30; }, 60000);
     }},
    {"mid goal sequence", 0,
     [](MavoFixture& f, std::mt19937& rng) {
       return afterStart(f) &&
              playUntil(f, rng, [&] { return f.m->TimSc.enabled() && f.m->FlashTicks > 4; }, 3600000, true);
     }},
    {"mid substitution walk", 0,
     [](MavoFixture& f, std::mt19937& rng) {
       Mavo& m = *f.m;
       if (!afterStart(f) || !playUntil(f, rng, [&] { return m.RollReady == 1.0f && !m.TimPlace.enabled(); }, 60000))
         return false;
       m.CHsub(m.Turn == 1.0f ? 0 : 2).mouseClick();
       f.advance(1500);
       return m.TimSub.enabled();
     }},
    {"computer to move", 2,
     [](MavoFixture& f, std::mt19937& rng) {
       Mavo& m = *f.m;
       return afterStart(f) &&
              playUntil(f, rng, [&] { return m.Turn == 2.0f && m.TimAI.enabled() && !m.TimPlace.enabled(); },
                        600000);
     }},
    {"after full time", 0,
     [](MavoFixture& f, std::mt19937& rng) {
       return afterStart(f) && playUntil(f, rng, [&] { return f.m->MatchEnd == "ended"; }, 2 * 3600 * 1000);
     }},
};

struct ExitTest : MavoFixture, ::testing::WithParamInterface<int> {};

TEST_P(ExitTest, ExitFreezesTheWindowAtOnceAndThePromotionalWindowEndsTheProgram) {
  const ExitMoment& moment = kExitMoments[GetParam()];
  SCOPED_TRACE(moment.name);
  std::vector<toolkit::Form*> shownForms;
  platform.onShowForm = [&](toolkit::Form& f) { shownForms.push_back(&f); };
  std::mt19937 rng(static_cast<unsigned>(GetParam()) + 11);
  m->OpMode(moment.mode).mouseClick();
  ASSERT_TRUE(moment.reach(*this, rng)) << "the moment was not reached";

  m->CDend.mouseClick();
  EXPECT_FALSE(m->loaded());
  for (const auto& t : m->timers()) EXPECT_FALSE(t->enabled()) << t->name();

  const std::string frozen = snapshot(*m);
  advance(60000);
  // Nothing a player does to the closed window reaches the game either.
  for (const auto& c : m->controls()) {
    c->mouseClick();
    c->userSetText("x");
    c->userSetValue(3);
  }
  for (char k : std::string("5-8964123")) type(k);
  advance(60000);
  EXPECT_EQ(snapshot(*m), frozen);

  ASSERT_EQ(shownForms.size(), 1u);
  toolkit::Form& promo = *shownForms[0];
  EXPECT_EQ(promo.name(), "FormZelvane");
  EXPECT_TRUE(promo.shown());
  EXPECT_FALSE(platform.ended());
  promo.ctl("CDend").mouseClick();
  EXPECT_TRUE(platform.ended());
  EXPECT_FALSE(promo.loaded());
  EXPECT_EQ(platform.scheduler().nextDue(), -1);
}

INSTANTIATE_TEST_SUITE_P(Moments, ExitTest, ::testing::Range(0, static_cast<int>(std::size(kExitMoments))),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string n = kExitMoments[info.param].name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace game::testing
