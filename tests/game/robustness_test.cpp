// A seeded monkey plays the main window as the clumsiest player would:
// clicks and mouse-downs on every control (hidden and disabled ones too),
// mashed keys, odd text in every box, scroll bars pushed past their ends,
// play modes switched mid-turn, all between random stretches of virtual
// time. After every action the match must still make sense, and at the end
// the match it left behind must still play through to full time. "Exit"
// must freeze the window at any moment.
#include <cctype>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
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
        std::fprintf(stderr, "hung for %llds in: %s\n", static_cast<long long>(limit_.count()),
                     what_.c_str());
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

// Collects what is wrong; the text is only built when something is.
struct Why {
  std::string text;
  template <class... T>
  void add(const T&... parts) {
    std::ostringstream s;
    (s << ... << parts);
    text += s.str() + "; ";
  }
};

// What must hold in every state a player can reach, checked after every
// action; the controls it reads are looked up once.
class Invariants {
 public:
  explicit Invariants(const Mavo& m) : m_(m) {
    for (int d = 0; d <= 7; ++d) flags_.push_back(&m.CDdest(d));
    for (int i = 0; i <= 2; ++i) modes_.push_back(&m.OpMode(i));
    for (const auto& c : m.controls())
      if (c->kind() == Kind::OptionButton) options_.push_back(c.get());
  }

  std::string broken() {
    const Mavo& m = m_;
    Why why;
    if (m.Turn != 0 && m.Turn != 1.0f && m.Turn != 2.0f) why.add("Turn ", m.Turn);
    if (!wholeIn(m.BallHolder, 0, 22)) why.add("BallHolder ", m.BallHolder);
    if (m.RollReady != 1.0f && m.RollReady != -1.0f) why.add("RollReady ", m.RollReady);
    if (m.KickDir < -1 || m.KickDir > 7) why.add("KickDir ", m.KickDir);
    if (m.Scorer < 0 || m.Scorer > 2) why.add("Scorer ", m.Scorer);
    const std::string& g1 = score1_.text();
    const std::string& g2 = score2_.text();
    if (!isWholeNumberText(g1) || !isWholeNumberText(g2))
      why.add("score boxes read '", g1, "' and '", g2, "'");
    if (!wholeIn(m.Mins, 0, 90)) why.add("Mins ", m.Mins);
    if (!(m.Secs >= 0 && m.Secs < 0.6)) why.add("Secs ", m.Secs);
    if (m.MatchEnd != "" && m.MatchEnd != "ended") why.add("MatchEnd '", m.MatchEnd, "'");
    if ((m.Mins >= 90) != (m.MatchEnd == "ended"))
      why.add("full time at ", m.Mins, " and '", m.MatchEnd, "'");
    if (m.CDgo.enabled() && m.Started != 0 && m.MatchEnd.empty()) why.add("Start enabled mid-match");
    if (m.ChtenFIF.enabled() != m.CDgo.enabled()) why.add("10/15 secs and Start disagree");

    if (m.Started != 0) {
      if (!wholeIn(m.BallCol, 1, 16) || !wholeIn(m.BallRow, 1, 8))
        why.add("ball on ", m.BallCol, ",", m.BallRow);
      for (int i = 1; i <= 22; ++i)
        if (!wholeIn(m.PlayerCol[i], 1, 16) || !wholeIn(m.PlayerRow[i], 1, 8))
          why.add("player ", i, " on ", m.PlayerCol[i], ",", m.PlayerRow[i]);
      // A kick that is not flying would never land.
      if (m.KickDir >= 0 && !m.TimB.enabled() && !m.TimPlace.enabled()) why.add("kick stalled");
    }
    for (int d = 0; d <= 7; ++d)
      if (flags_[d]->visible() && (m.RollReady != -1.0f || m.KickDir != -1))
        why.add("flag ", d, " shown outside the kick choice");

    std::vector<const Control*> chosen;
    for (const Control* o : options_)
      if (o->value()) chosen.push_back(o);
    for (size_t i = 0; i < chosen.size(); ++i)
      for (size_t j = i + 1; j < chosen.size(); ++j)
        if (chosen[i]->container() == chosen[j]->container())
          why.add(nameOf(*chosen[i]), " and ", nameOf(*chosen[j]), " both chosen");
    if (modes_[0]->value() + modes_[1]->value() + modes_[2]->value() != 1) why.add("no single play mode");
    return why.text + history(m);
  }

 private:
  // Goals come one at a time, at the end of a goal sequence, and the clock
  // only runs forward; "Start" alone puts both back.
  std::string history(const Mavo& m) {
    Why why;
    const double g1 = toolkit::Val(score1_.text()), g2 = toolkit::Val(score2_.text());
    const double t = m.Mins * 60 + m.Secs * 100;
    if (m.MatchCount == match_) {
      if (g1 < goals_[1] || g2 < goals_[2] || g1 + g2 > goals_[1] + goals_[2] + 1)
        why.add("score went from ", goals_[1], ":", goals_[2], " to ", g1, ":", g2);
      if (t < clock_) why.add("clock went back from ", clock_, " s to ", t, " s");
    }
    match_ = m.MatchCount;
    goals_[1] = g1;
    goals_[2] = g2;
    clock_ = t;
    return why.text;
  }

  const Mavo& m_;
  const Control& score1_ = m_.Goals(1);
  const Control& score2_ = m_.Goals(2);
  std::vector<const Control*> flags_, modes_, options_;
  int32_t match_ = -1;
  double goals_[3] = {};
  double clock_ = 0;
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
  // Flags only stand between a roll and its kick; the invariants see to it.
  const bool choosing = m.RollReady == -1.0f && m.KickDir == -1;
  std::vector<int> flags = choosing ? shownFlags(m) : std::vector<int>{};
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
               bool preferGoals = false, const std::function<bool()>& check = {}) {
  for (int64_t t = 0; t < limitMs; t += 15) {
    if (done()) return true;
    playMove(f, rng, false, preferGoals);
    if (check && !check()) return false;
    f.advance(15);
  }
  return done();
}

// Texts nobody should type into a name box, and a few everyone does.
std::string oddText(std::mt19937& rng) {
  static const char* const pieces[] = {"Team 1",
                                       "Team 2",
                                       "",
                                       " ",
                                       "-",
                                       "5",
                                       "0",
                                       "-1",
                                       "99999999999999999999",
                                       "1e308",
                                       "nan",
                                       "&",
                                       "\r\n",
                                       "\t",
                                       "\x01\x1b",
                                       "\x7f",
                                       "\xc3\xa9",
                                       "\xe2\x9c\x93",
                                       "\xf0\x9f\x98\x80",
                                       "\xff\xfe",
                                       "\x80",
                                       "\xe2\x82",
                                       "Lei",
                                       "cester",
                                       "%",
                                       "\"",
                                       "'",
                                       "\\"};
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
  static const int values[] = {INT_MIN, -100000, -1,  0,   1,   2,    3,    4,    5,
                               6,       7,       249, 250, 500, 1999, 2000, 2001, INT_MAX};
  return rng() % 4 ? values[rng() % std::size(values)] : static_cast<int>(rng() % 4000) - 1000;
}

// A player who keeps playing keeps the match going: the longest legal
// pause is a line-up walk re-planned twice (about 46 s), so 90 s of play
// without a roll, a kick or a new match means it stands still.
class Progress {
 public:
  // The state of play, as the failure tells it.
  static std::string describe(const Mavo& m) {
    std::ostringstream s;
    s << "mode "
      << (m.freeMode()      ? "Free"
          : m.mouseVsKeys() ? "Mouse vs Keys"
                            : "vs AI")
      << " at " << m.TXtim.text() << ", Turn " << m.Turn << ", RollReady " << m.RollReady << ", KickDir "
      << m.KickDir << ", TimAI " << m.TimAI.enabled() << ", AIPhase " << m.AIPhase << ", walks "
      << m.TimPlace.enabled() << m.TimSub.enabled() << m.TimSc.enabled();
    return s.str();
  }
  bool played(const Mavo& m, int64_t ms) {
    const auto now = std::make_tuple(m.MatchCount, m.Mins, m.Secs, m.RollReady, m.KickDir, m.MatchEnd);
    if (now != last_) {
      last_ = now;
      stillMs_ = 0;
    }
    stillMs_ += ms;
    return stillMs_ <= 90000;
  }

 private:
  std::tuple<int32_t, double, double, float, int16_t, std::string> last_;
  int64_t stillMs_ = 0;
};

struct MonkeyTest : MavoFixture, ::testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, NoMishandlingBreaksTheMatchAndItStillPlaysToFullTime) {
  const int seed = GetParam();
  platform.random.seed(seed);
  std::mt19937 rng(static_cast<unsigned>(seed) * 7919u + 1);
  Watchdog dog(std::chrono::seconds(60));
  Invariants invariants(*m);
  Progress progress;

  std::vector<Control*> all, textBoxes, bars;
  for (const auto& c : m->controls()) {
    // "Exit" ends the session for good; the freeze test below has it.
    if (c.get() == &m->CDend) continue;
    all.push_back(c.get());
    if (c->kind() == Kind::TextBox) textBoxes.push_back(c.get());
    if (c->kind() == Kind::HScrollBar) bars.push_back(c.get());
  }
  // Every handler notes that it ran, so a click on a control that takes no
  // input can be seen to run none.
  int handlersRun = 0;
  for (const auto& c : m->controls())
    for (std::function<void()>* h : {&c->onClick, &c->onMouseDown, &c->onChange})
      if (*h)
        *h = [inner = *h, &handlersRun] {
          ++handlersRun;
          inner();
        };
  auto refusedRan = [&](const Control& c, bool tookInput) {
    if (tookInput || handlersRun == 0) return false;
    ADD_FAILURE() << "seed " << seed << ": " << nameOf(c) << " ran a handler while it took no input";
    return true;
  };
  auto anyOf = [&](const std::vector<Control*>& v) -> Control& { return *v[rng() % v.size()]; };
  auto pickIn = [&](toolkit::ControlArray& g) -> Control& {
    auto it = g.items().begin();
    std::advance(it, rng() % g.items().size());
    return *it->second;
  };

  int64_t endedWithoutStartMs = 0;
  std::string what;
  auto verify = [&](int64_t elapsedMs) {
    std::string why = invariants.broken();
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

  const int kActions = 1400;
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
        const bool tookInput = c.takesInput();
        handlersRun = 0;
        c.mouseClick();
        if (refusedRan(c, tookInput)) return;
      } else if (kind < 39) {
        Control& c = anyOf(all);
        const bool down = rng() % 2;
        act << (down ? "mouseDown " : "click ") << nameOf(c);
        dog.beat(act.str());
        const bool tookInput = c.takesInput();
        handlersRun = 0;
        down ? c.mouseDown() : c.click();
        if (refusedRan(c, tookInput)) return;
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
        const bool tookInput = c.takesInput() && !c.locked();
        handlersRun = 0;
        c.userSetText(t);
        if (refusedRan(c, tookInput)) return;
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
        const bool tookInput = c.takesInput();
        handlersRun = 0;
        c.userSetValue(v);
        if (refusedRan(c, tookInput)) return;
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
        const int64_t span = 1000 + rng() % 12000;
        const bool goals = rng() % 2;
        act << "play for " << span << " ms";
        what = act.str();
        for (int64_t t = 0; t < span; t += 15) {
          dog.beat(what + " at " + std::to_string(t));
          if (m->CDgo.enabled() && rng() % 50 == 0) m->CDgo.mouseClick();
          playMove(*this, rng, true, goals);
          advance(15);
          if (!verify(15)) return;
          if (!progress.played(*m, 15)) {
            ADD_FAILURE() << "seed " << seed << ", " << what << ": "
                          << "no roll or kick in 90 s of play, " << Progress::describe(*m);
            return;
          }
        }
      }
    } catch (const std::exception& e) {
      FAIL() << "seed " << seed << ", " << act.str() << " threw: " << e.what();
    }
    what = act.str();
    if (!verify(elapsed)) return;
  }

  // Whatever state the mashing left, the match goes on in the mode it left
  // selected, and then plays to the end: 360 kicks with walks and goal
  // sequences fit well in two hours.
  what = "play on in the mode left selected";
  const double clockBefore = m->Mins * 60 + m->Secs * 100;
  const int32_t matchBefore = m->MatchCount;
  auto kicked = [&] { return m->MatchCount != matchBefore || m->Mins * 60 + m->Secs * 100 != clockBefore; };
  for (int64_t t = 0; t < 100000 && !kicked(); t += 15) {
    dog.beat(what);
    if (m->CDgo.enabled()) m->CDgo.mouseClick();
    playMove(*this, rng, true, false);
    advance(15);
    if (!verify(15)) return;
  }
  if (!kicked()) {
    ADD_FAILURE() << "seed " << seed << ", " << what << ": no kick in 100 s, " << Progress::describe(*m);
    return;
  }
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
  EXPECT_TRUE(finished) << "seed " << seed << ": no full time, " << Progress::describe(*m);
  EXPECT_EQ(m->TXtim.text(), "90:00");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1, 2, 3, 4));

// The play mode may change at any moment of a turn: whatever it becomes,
// the side to move can go on with that mode's own inputs (the computer's
// in "Play Left vs AI").
struct ModeSwitchTest : MavoFixture, ::testing::WithParamInterface<std::tuple<int, int, int, bool>> {};

TEST_P(ModeSwitchTest, TheNewModeTakesTheTurnOver) {
  const auto [from, to, side, rolled] = GetParam();
  std::mt19937 rng(static_cast<unsigned>(from * 100 + to * 10 + side));
  m->Chq.mouseClick();  // Quickplay keeps the walks short
  m->OpMode(from).mouseClick();
  m->CDgo.mouseClick();
  auto toRoll = [&] {
    return m->Turn == side && m->RollReady == 1.0f && m->KickDir == -1 && !m->TimPlace.enabled() &&
           !m->TimSc.enabled() && !m->TimSub.enabled();
  };
  auto choosing = [&] { return m->Turn == side && !shownFlags(*m).empty(); };
  for (int64_t t = 0; t < 600000 && !toRoll(); t += 15) {
    playMove(*this, rng, true, false);
    advance(15);
  }
  ASSERT_TRUE(toRoll()) << Progress::describe(*m);
  // With no flag shown a move is a roll; the computer rolls by itself.
  for (int64_t t = 0; rolled && t < 60000 && !choosing(); t += 15) {
    playMove(*this, rng, true, false);
    advance(15);
  }
  ASSERT_TRUE(!rolled || choosing()) << Progress::describe(*m);

  m->OpMode(to).mouseClick();
  const double clock = m->Mins * 60 + m->Secs * 100;
  for (int64_t t = 0; t < 60000 && m->Mins * 60 + m->Secs * 100 == clock; t += 15) {
    playMove(*this, rng, true, false);
    advance(15);
  }
  EXPECT_NE(m->Mins * 60 + m->Secs * 100, clock) << "no kick in a minute, " << Progress::describe(*m);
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

// Everything a player or a tick could change on the window.
std::string snapshot(const Mavo& m) {
  std::ostringstream s;
  s.precision(17);
  for (const auto& c : m.controls())
    s << nameOf(*c) << ' ' << c->left() << ' ' << c->top() << ' ' << c->width() << ' ' << c->height() << ' '
      << c->visible() << c->enabled() << ' ' << c->value() << ' ' << c->picture() << ' ' << c->backColor().r
      << ',' << c->backColor().g << ',' << c->backColor().b << ' ' << c->foreColor().r << ','
      << c->foreColor().g << ',' << c->foreColor().b << ' ' << c->text() << '\n';
  s << m.Mins << ' ' << m.Secs << ' ' << m.Turn << ' ' << m.BallHolder << ' ' << m.RollReady << ' '
    << m.KickDir << ' ' << m.KickTicks << ' ' << m.FlashTicks << ' ' << m.SubTicks << ' ' << m.PlaceTicks
    << ' ' << m.SeedTicks << ' ' << m.AIPhase << ' ' << m.PossCount[1] << ' ' << m.PossCount[2] << '\n';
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
       return afterStart(f) && playUntil(
                                   f, rng, [&] { return f.m->KickDir >= 0 && f.m->KickTicks < 30; }, 60000);
     }},
    {"mid goal sequence", 0,
     [](MavoFixture& f, std::mt19937& rng) {
       return afterStart(f) &&
              playUntil(
                  f, rng, [&] { return f.m->TimSc.enabled() && f.m->FlashTicks > 4; }, 3600000, true);
     }},
    {"mid substitution walk", 0,
     [](MavoFixture& f, std::mt19937& rng) {
       Mavo& m = *f.m;
       if (!afterStart(f) || !playUntil(
                                 f, rng, [&] { return m.RollReady == 1.0f && !m.TimPlace.enabled(); }, 60000))
         return false;
       m.CHsub(m.Turn == 1.0f ? 0 : 2).mouseClick();
       f.advance(1500);
       return m.TimSub.enabled();
     }},
    {"computer to move", 2,
     [](MavoFixture& f, std::mt19937& rng) {
       Mavo& m = *f.m;
       return afterStart(f) &&
              playUntil(
                  f, rng, [&] { return m.Turn == 2.0f && m.TimAI.enabled() && !m.TimPlace.enabled(); },
                  600000);
     }},
    {"after full time", 0,
     [](MavoFixture& f, std::mt19937& rng) {
       return afterStart(f) && playUntil(
                                   f, rng, [&] { return f.m->MatchEnd == "ended"; }, 2 * 3600 * 1000);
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
