/*
 * Drives the game window on a test platform with choices drawn from a byte source, and checks that
 * its state still makes sense. Monkey::run() loops over act(), which draws a number to pick an
 * action, performs it and passes the time it took to verify(). That joins the rules in
 * Invariants::broken() with checks that need memory between calls. An empty string means nothing
 * went wrong, and the first other one ends the run. The order of draws is part of a run, so
 * adding, dropping or moving one changes what a seed or a recorded input does.
 */
#include "monkey/monkey.h"

#include <climits>
#include <iterator>
#include <sstream>

#include "toolkit/text.h"

namespace game::monkey {

using toolkit::Control;
using toolkit::Kind;

namespace {

// A negative index leaves the bare name; index 3 of X reads X(3).
std::string nameOf(const Control& c) {
  return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

// Both ends are included. 2.5 fails because Int() changes it, and NaN fails because it equals
// nothing.
bool wholeIn(double v, double lo, double hi) { return v == toolkit::Int(v) && v >= lo && v <= hi; }

// Only the digits 0 to 9 pass, so a sign, a blank or a decimal point fails, as does empty text;
// leading zeros and any length are accepted.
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
    // The closing "; " lets further findings be appended, and the text is empty exactly when add()
    // was never called.
    std::ostringstream s;
    (s << ... << parts);
    text += s.str() + "; ";
  }
};

// Indexed by direction 0..7: on a numeric keypad the digits run clockwise from 8, so direction 2
// is typed as '6'. '5' is left out because playMove() types it to roll.
constexpr char kDirKey[8] = {'8', '9', '6', '3', '2', '1', '4', '7'};

void type(Mavo& m, int key) { m.keyPress(key); }

// Texts nobody should type into a name box, and a few everyone does.
std::string oddText(Bytes& b) {
  // Pieces are joined with nothing between them, so "5" and "0" can meet as 50, and a box can
  // receive text that is not valid UTF-8.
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
  // 0 to 11 pieces; with 0 the text stays empty unless one of the tails below is added.
  const int n = static_cast<int>(b.below(12));
  for (int i = 0; i < n; ++i) s += pieces[b.below(std::size(pieces))];
  // On a dry source below() gives 0, which makes oneIn() true, so both tails are then added.
  if (b.oneIn(8)) {
    const size_t len = 200 + b.below(300);
    s += std::string(len, static_cast<char>('A' + b.below(26)));
  }
  // The nul is built by count because a literal that begins with one would convert to an empty
  // string.
  if (b.oneIn(16)) s += std::string(1, '\0') + "after a nul";
  return s;
}

int oddKey(Bytes& b) {
  // Repeats raise the odds: '5', the roll key, fills 4 of the 26 places.
  static const std::string common = "0123456789555---abcxyzABQ ";
  switch (b.below(4)) {
    case 0:
      return 8;  // backspace
    case 1:
      return static_cast<int>(b.below(32));  // control characters, nul included
    case 2:
      return 128 + static_cast<int>(b.below(128));
    default:
      return static_cast<unsigned char>(common[b.below(common.size())]);
  }
}

int oddValue(Bytes& b) {
  static const int values[] = {INT_MIN, -100000, -1,  0,   1,   2,    3,    4,    5,
                               6,       7,       249, 250, 500, 1999, 2000, 2001, INT_MAX};
  // Three times in four a value from the table, otherwise one from -1000 to 2999.
  return b.below(4) ? values[b.below(std::size(values))] : static_cast<int>(b.below(4000)) - 1000;
}

// The longest legal pause in play is a line-up walk re-planned twice
// (about 46 s), so 90 s of play without a roll, a kick or a new match
// means the match stands still.
constexpr int64_t kStillLimitMs = 90000;

}  // namespace

// Reads bytes, most significant first, until they can express n different values: one byte up to n
// = 256, two up to 65536. For n = 1000 the bytes 3 and 233 make 3 * 256 + 233 = 1001, and the
// remainder is 1. The 64-bit range cannot overflow, since it stops growing once it reaches a
// 32-bit n.
uint32_t GivenBytes::below(uint32_t n) {
  // A choice with one outcome uses up no byte; RecordingBytes writes none for it either, which
  // keeps the two in step.
  if (n < 2) return 0;
  uint64_t v = 0, range = 1;
  while (range < n && pos_ < size_) {
    v = v << 8 | data_[pos_++];
    range <<= 8;
  }
  // If the data ends part way, the bytes read so far decide; with none left v is 0.
  return static_cast<uint32_t>(v % n);
}

uint32_t RecordingBytes::below(uint32_t n) {
  const uint32_t v = from_.below(n);
  if (n < 2) return v;
  // As many bytes as GivenBytes reads for this n, most significant first.
  int count = 0;
  // This must count as the loop in GivenBytes::below() does, or every later choice on replay would
  // be read from the wrong place.
  for (uint64_t range = 1; range < n; range <<= 8) ++count;
  // For n = 300 the value 260 is stored as 1 and 4, read back as 1 * 256 + 4. Since v is below n,
  // the remainder on replay leaves it unchanged.
  for (int i = count - 1; i >= 0; --i) recorded_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  return v;
}

std::vector<int> shownFlags(const Mavo& m) {
  std::vector<int> out;
  for (int d = 0; d <= 7; ++d)
    if (m.CDdest(d).visible()) out.push_back(d);
  return out;
}

// Gives at most one input and advances no time. When no flag is shown and no roll is due, as
// during a walk or a flying kick, it does nothing.
void playMove(Mavo& m, Bytes& bytes, bool byKeysToo, bool preferGoals) {
  // The coin is tossed only when keys are allowed, so play by mouse alone spends no choice on it.
  const bool keys = byKeysToo && bytes.coin();
  // Flags only stand between a roll and its kick; the invariants see to it.
  const bool choosing = m.RollReady == -1.0f && m.KickDir == -1;
  std::vector<int> flags = choosing ? shownFlags(m) : std::vector<int>{};
  if (!flags.empty()) {
    // The draw is made even if a goal flag then replaces it, so preferGoals does not change how
    // many choices a kick uses. Of several goal flags the highest direction wins.
    int d = flags[bytes.below(flags.size())];
    if (preferGoals)
      for (int g : flags)
        if (m.GoalFlag[g] == 1) d = g;
    if (keys)
      type(m, kDirKey[d]);
    else
      m.CDdest(d).mouseClick();
  } else if (m.RollReady == 1.0f) {
    if (keys)
      type(m, '5');
    else
      m.Cdice.mouseClick();
  }
}

bool playUntil(toolkit::TestPlatform& p, Mavo& m, Bytes& bytes, const std::function<bool()>& done,
               int64_t limitMs, bool preferGoals, const std::function<bool()>& check) {
  for (int64_t t = 0; t < limitMs; t += 15) {
    if (done()) return true;
    playMove(m, bytes, false, preferGoals);
    // An empty check is skipped. It runs after the move but before time advances, so it sees the
    // outcome of the previous tick together with this move.
    if (check && !check()) return false;
    p.advance(15);
  }
  // The last advance may have brought the end about, and the loop has not looked since.
  return done();
}

// The three walk timers print as digits run together in the order TimPlace, TimSub, TimSc: "walks
// 010" means TimSub alone is running.
std::string describe(const Mavo& m) {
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

bool standstill(const Mavo& m) {
  // The later conditions keep a window that is not started, at full time or closed from counting
  // as a standstill.
  return m.vsAI() && m.Turn == 2.0f && !m.TimAI.enabled() && m.Started != 0 && m.MatchEnd.empty() &&
         m.loaded();
}

std::string snapshot(const Mavo& m) {
  std::ostringstream s;
  // 17 digits tell any two doubles apart. The default of 6 would print 0.1234567 and 0.1234568
  // alike and hide a change.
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

std::string exitAndCheck(toolkit::TestPlatform& p, Mavo& m) {
  Why why;
  std::vector<toolkit::Form*> shownForms;
  auto before = p.onShowForm;
  p.onShowForm = [&](toolkit::Form& f) { shownForms.push_back(&f); };
  m.CDend.mouseClick();
  // The temporary handler refers to a local vector, so it must not stay installed after this
  // function returns.
  p.onShowForm = before;
  if (m.loaded()) why.add("the window is still loaded");
  for (const auto& t : m.timers())
    if (t->enabled()) why.add("timer ", t->name(), " still runs");

  // Taken after the click, so the changes Exit itself makes are allowed. The first minute shows up
  // timers left running, the second anything the inputs below set going.
  const std::string frozen = snapshot(m);
  p.advance(60000);
  // Nothing a player does to the closed window reaches the game either.
  for (const auto& c : m.controls()) {
    c->mouseClick();
    c->userSetText("x");
    c->userSetValue(3);
  }
  for (char k : std::string("5-8964123")) type(m, k);
  p.advance(60000);
  if (snapshot(m) != frozen) why.add("the closed window changed");

  // Exactly one window is required before the first is used below; returning here also keeps an
  // empty list from being indexed.
  if (shownForms.size() != 1) {
    why.add(shownForms.size(), " windows shown at Exit");
    return why.text;
  }
  toolkit::Form& promo = *shownForms[0];
  if (promo.name() != "FormZelvane") why.add("Exit showed ", promo.name());
  if (!promo.shown()) why.add("the promotional window is not shown");
  // Asked before the click and again after it, so that the end can be put down to the promotional
  // window's own Exit.
  if (p.ended()) why.add("the program ended before the promotional window's Exit");
  promo.ctl("CDend").mouseClick();
  if (!p.ended()) why.add("the promotional window's Exit did not end the program");
  if (promo.loaded()) why.add("the promotional window is still loaded");
  if (p.scheduler().nextDue() != -1) why.add("a timer still runs after the end");
  return why.text;
}

// What must hold in every state a player can reach, checked after every
// action; the controls it reads are looked up once.
class Monkey::Invariants {
 public:
  // Keeps plain pointers into the window, which must therefore outlive this object and keep its
  // controls in place.
  explicit Invariants(const Mavo& m) : m_(m) {
    for (int d = 0; d <= 7; ++d) flags_.push_back(&m.CDdest(d));
    for (int i = 0; i <= 2; ++i) modes_.push_back(&m.OpMode(i));
    for (const auto& c : m.controls())
      if (c->kind() == Kind::OptionButton) options_.push_back(c.get());
  }

  // Gathers every broken rule instead of stopping at the first, then adds what history() finds
  // against the previous call.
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
    // Seconds are kept as hundredths: 0.59 is 59 s, and 0.6 would be a whole minute, which belongs
    // in Mins.
    if (!(m.Secs >= 0 && m.Secs < 0.6)) why.add("Secs ", m.Secs);
    if (m.MatchEnd != "" && m.MatchEnd != "ended") why.add("MatchEnd '", m.MatchEnd, "'");
    // Works both ways: reaching 90 without "ended" is reported, and so is "ended" before 90.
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
    // playMove() depends on this rule, as it looks for flags only while a kick is to be chosen.
    for (int d = 0; d <= 7; ++d)
      if (flags_[d]->visible() && (m.RollReady != -1.0f || m.KickDir != -1))
        why.add("flag ", d, " shown outside the kick choice");

    std::vector<const Control*> chosen;
    for (const Control* o : options_)
      if (o->value()) chosen.push_back(o);
    // Options exclude each other only within one container, so two chosen in different containers
    // are fine.
    for (size_t i = 0; i < chosen.size(); ++i)
      for (size_t j = i + 1; j < chosen.size(); ++j)
        if (chosen[i]->container() == chosen[j]->container())
          why.add(nameOf(*chosen[i]), " and ", nameOf(*chosen[j]), " both chosen");
    // The pair test above accepts a group with none chosen, so the modes are counted too; a chosen
    // option adds 1 to the sum.
    if (modes_[0]->value() + modes_[1]->value() + modes_[2]->value() != 1) why.add("no single play mode");
    return why.text + history(m);
  }

 private:
  // Goals come one at a time, at the end of a goal sequence, and the clock
  // only runs forward; "Start" alone puts both back.
  std::string history(const Mavo& m) {
    Why why;
    const double g1 = toolkit::Val(score1_.text()), g2 = toolkit::Val(score2_.text());
    // In seconds: Mins 12 and Secs 0.30 give 720 + 30 = 750.
    const double t = m.Mins * 60 + m.Secs * 100;
    // A changed MatchCount skips the comparison and only sets a new baseline. From 1:0 within one
    // match, 1:1 passes but 2:1 is reported, being two goals between checks.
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
  // Members are initialised in the order they are declared, so m_ has to stay above the two score
  // boxes.
  const Control& score1_ = m_.Goals(1);
  const Control& score2_ = m_.Goals(2);
  std::vector<const Control*> flags_, modes_, options_;
  int32_t match_ = -1;
  // Slot 0 is unused, so that the index is the side, 1 or 2.
  double goals_[3] = {};
  double clock_ = 0;
};

Monkey::Monkey(toolkit::TestPlatform& platform, Mavo& m, Bytes& bytes)
    : p_(platform), m_(m), bytes_(bytes), invariants_(std::make_unique<Invariants>(m)) {
  for (const auto& c : m_.controls()) {
    // "Exit" ends the run for good; it is an action of its own.
    if (c.get() == &m_.CDend) continue;
    all_.push_back(c.get());
    if (c->kind() == Kind::TextBox) textBoxes_.push_back(c.get());
    if (c->kind() == Kind::HScrollBar) bars_.push_back(c.get());
  }
  // Every handler notes that it ran, so a click on a control that takes no
  // input can be seen to run none.
  for (const auto& c : m_.controls())
    for (std::function<void()>* h : {&c->onClick, &c->onMouseDown, &c->onChange})
      if (*h)
        *h = [inner = *h, this] {
          // inner is a copy of the old handler, so the window behaves as before. The wrapper holds
          // this, so no handler may run once the Monkey is gone.
          ++handlersRun_;
          inner();
        };
}

// Defined here because destroying the unique_ptr needs the full Invariants type, which the header
// only declares.
Monkey::~Monkey() = default;

// Besides checking, this keeps the running counts, so callers must report each span of time once
// and say whether someone was playing through it.
std::string Monkey::verify(int64_t elapsedMs, bool playing) {
  std::string why = invariants_->broken();
  // A finished match hands "Start" back once any last goal has counted.
  if (m_.MatchEnd == "ended" && !m_.CDgo.enabled())
    endedWithoutStartMs_ += elapsedMs;
  else
    endedWithoutStartMs_ = 0;
  if (endedWithoutStartMs_ > 4000) why += "Start still disabled 4 s after full time; ";
  const bool ended = m_.MatchEnd == "ended";
  // Counts the change to "ended", not each check made while the match stays over.
  if (ended && !ended_) ++tally_.matches;
  ended_ = ended;

  // A player who keeps playing keeps the match going, except where side 2
  // was handed to a computer that nobody armed.
  const auto now = std::make_tuple(m_.MatchCount, m_.Mins, m_.Secs, m_.RollReady, m_.KickDir, m_.MatchEnd);
  if (now != lastPlay_ || standstill(m_) || !m_.loaded()) {
    lastPlay_ = now;
    stillMs_ = 0;
  }
  // Time that passes with nobody playing is not held against the match. At 15 ms a step, 6000
  // steps without a change reach 90000 ms and still pass; the next one fails.
  if (playing) stillMs_ += elapsedMs;
  if (stillMs_ > kStillLimitMs) why += "no roll or kick in 90 s, " + describe(m_) + "; ";

  if (why.empty()) return why;
  return "after " + doing_ + ": " + why;
}

// standstill() holds only in the vs AI mode, so choosing either of the other two must clear it at
// once.
std::string Monkey::leaveStandstill() {
  Control& other = m_.OpMode(bytes_.coin() ? 0 : 1);
  other.mouseClick();
  ++tally_.standstills;
  if (standstill(m_)) return "choosing " + nameOf(other) + " left side 2 standing";
  return {};
}

std::string Monkey::move(bool preferGoals) {
  if (!standstill(m_)) {
    playMove(m_, bytes_, true, preferGoals);
    return {};
  }
  // Refused, every one of them: the turn waits for another mode.
  const auto before = std::make_tuple(m_.RollReady, m_.KickDir, shownFlags(m_), m_.TimAI.enabled());
  // No time passes between the two readings, so a difference can only come from this input.
  playMove(m_, bytes_, true, preferGoals);
  const auto after = std::make_tuple(m_.RollReady, m_.KickDir, shownFlags(m_), m_.TimAI.enabled());
  if (after != before) return "side 2 moved with nobody to move it, " + describe(m_);
  return {};
}

std::string Monkey::stretchOfPlay() {
  // A stretch of real play, so that half time, full time, goals and the
  // next "Start" come round among the mashing.
  const int64_t span = 1000 + bytes_.below(12000);
  const bool goals = bytes_.coin();
  doing_ += "play for " + std::to_string(span) + " ms";
  for (int64_t t = 0; t < span; t += 15) {
    // Start waits about 50 steps, or 750 ms, on average once enabled, which leaves time to play
    // around with the finished state.
    if (m_.CDgo.enabled() && bytes_.oneIn(50)) m_.CDgo.mouseClick();
    std::string why = move(goals);
    // Leaving only now and then lets move() try the refused inputs repeatedly first.
    if (why.empty() && standstill(m_) && bytes_.oneIn(20)) why = leaveStandstill();
    if (!why.empty()) return "at " + std::to_string(t) + " ms of " + doing_ + ": " + why;
    p_.advance(15);
    why = verify(15, true);
    if (!why.empty()) return "at " + std::to_string(t) + " ms, " + why;
  }
  return {};
}

std::string Monkey::act() {
  if (exited_) return {};
  const int64_t step = tally_.actions++;
  doing_ = "action " + std::to_string(step) + " ";
  // below() also gives 0 for an empty list, so this and pickIn() need at least one entry.
  auto anyOf = [&](const std::vector<Control*>& v) -> Control& { return *v[bytes_.below(v.size())]; };
  auto pickIn = [&](toolkit::ControlArray& g) -> Control& {
    auto it = g.items().begin();
    std::advance(it, bytes_.below(g.items().size()));
    return *it->second;
  };
  // tookInput has to be read before the action, since a handler may disable or hide its own
  // control. The count covers the handlers of all controls, so one set off elsewhere is noticed
  // too.
  auto refusedRan = [&](const Control& c, bool tookInput) -> std::string {
    if (tookInput || handlersRun_ == 0) return {};
    return doing_ + ": " + nameOf(c) + " ran a handler while it took no input";
  };
  auto named = [&](const char* what, const Control& c) { doing_ += std::string(what) + " " + nameOf(c); };

  // Only the plain advance sets this; stretchOfPlay() reports its own time to verify() step by
  // step.
  int64_t elapsed = 0;
  // Each step of kind is one percent, so a branch's share is the distance between its limits: pick
  // 345 gives kind 34, which falls in the 5 percent for mouseDown or click.
  const uint32_t pick = bytes_.below(1000);
  const uint32_t kind = pick / 10;
  try {
    std::string why;
    // About one action in 10000. When the second draw fails, 999 goes on as kind 99 and becomes a
    // stretch of play.
    if (pick == 999 && bytes_.oneIn(10)) {
      doing_ += "Exit";
      if (!m_.CDend.takesInput()) return {};
      ++tally_.exits;
      // Set before the checks, so the run is over even if they find something.
      exited_ = true;
      why = exitAndCheck(p_, m_);
      return why.empty() ? why : doing_ + ": " + why;
    } else if (kind < 22) {
      elapsed = bytes_.below(2001);
      doing_ += "advance " + std::to_string(elapsed) + " ms";
      p_.advance(elapsed);
    } else if (kind < 34) {
      Control& c = anyOf(all_);
      named("mouseClick", c);
      const bool tookInput = c.takesInput();
      handlersRun_ = 0;
      c.mouseClick();
      why = refusedRan(c, tookInput);
    } else if (kind < 39) {
      Control& c = anyOf(all_);
      const bool down = bytes_.coin();
      named(down ? "mouseDown" : "click", c);
      const bool tookInput = c.takesInput();
      handlersRun_ = 0;
      down ? c.mouseDown() : c.click();
      why = refusedRan(c, tookInput);
    } else if (kind < 49) {
      const int k = oddKey(bytes_);
      doing_ += "type " + std::to_string(k);
      type(m_, k);
    } else if (kind < 54) {
      Control& c = anyOf(textBoxes_);
      const std::string t = oddText(bytes_);
      named("userSetText", c);
      doing_ += " (" + std::to_string(t.size()) + " bytes)";
      // A locked box refuses typing although it may otherwise take input.
      const bool tookInput = c.takesInput() && !c.locked();
      handlersRun_ = 0;
      c.userSetText(t);
      why = refusedRan(c, tookInput);
    } else if (kind < 56) {
      const std::string t = oddText(bytes_);
      doing_ += "userSetText on every box (" + std::to_string(t.size()) + " bytes)";
      // Boxes that take input and boxes that refuse it are mixed here, so the handler count would
      // prove nothing.
      for (Control* c : textBoxes_) c->userSetText(t);
    } else if (kind < 60) {
      Control& c = anyOf(bars_);
      const int v = oddValue(bytes_);
      named("userSetValue", c);
      doing_ += " " + std::to_string(v);
      const bool tookInput = c.takesInput();
      handlersRun_ = 0;
      c.userSetValue(v);
      why = refusedRan(c, tookInput);
    } else if (kind < 66) {
      const uint32_t g = bytes_.below(3);
      Control& c = pickIn(g == 0 ? m_.OpName : g == 1 ? m_.OpMode : m_.OPForm);
      named("mouseClick", c);
      c.mouseClick();
    } else if (kind < 69) {
      Control& c = bytes_.coin() ? m_.Chq : m_.ChtenFIF;
      named("mouseClick", c);
      c.mouseClick();
    } else if (kind < 72) {
      doing_ += "Start";
      m_.CDgo.mouseClick();
    } else if (kind < 74) {
      Control& c = pickIn(m_.CHsub);
      named("mouseClick", c);
      c.mouseClick();
    } else if (kind < 75) {
      doing_ += "window activate, background click and refresh";
      m_.activate();
      m_.backgroundClick();
      m_.refresh();
    } else if (kind < 93) {
      doing_ += "one move";
      why = move(bytes_.oneIn(4));
      if (why.empty() && standstill(m_) && bytes_.oneIn(4)) why = leaveStandstill();
      if (!why.empty()) why = doing_ + ": " + why;
    } else {
      why = stretchOfPlay();
    }
    if (!why.empty()) return why;
  } catch (const std::exception& e) {
    // An exception becomes an ordinary finding that names the action under way.
    return doing_ + " threw: " + e.what();
  }
  return verify(elapsed, false);
}

std::string Monkey::run(int64_t actions, bool thenFinish) {
  for (int64_t i = 0; i < actions && !exited_ && !bytes_.dry(); ++i)
    if (std::string why = act(); !why.empty()) return why;
  // After Exit finish() returns at once, so it can be called whatever ended the loop.
  return thenFinish ? finish() : std::string();
}

std::string Monkey::finish() {
  if (exited_) return {};
  try {
    doing_ = "play on in the mode left selected";
    // A moved clock or a new match is taken as the sign that play went on.
    const double clockBefore = m_.Mins * 60 + m_.Secs * 100;
    const int32_t matchBefore = m_.MatchCount;
    auto kicked = [&] { return m_.MatchCount != matchBefore || m_.Mins * 60 + m_.Secs * 100 != clockBefore; };
    // A dead stop reaches the 90 s limit in verify() first; the 100 s here catch play that keeps
    // changing without ever moving the clock.
    for (int64_t t = 0; t < 100000 && !kicked(); t += 15) {
      if (m_.CDgo.enabled()) m_.CDgo.mouseClick();
      std::string why = move(false);
      if (why.empty() && standstill(m_)) why = leaveStandstill();
      if (!why.empty()) return doing_ + ": " + why;
      p_.advance(15);
      why = verify(15, true);
      if (!why.empty()) return why;
    }
    if (!kicked()) return doing_ + ": no kick in 100 s, " + describe(m_);

    // 360 kicks with walks and goal sequences fit well in two hours.
    doing_ = "the closing match";
    // playUntil() uses the mouse alone and does not leave a standstill, so the mode must let the
    // mouse play both sides.
    m_.OpMode(0).mouseClick();
    // If a match is under way and Start is disabled, that match is played on to its end.
    if (m_.CDgo.enabled()) m_.CDgo.mouseClick();
    std::string why;
    const bool finished = playUntil(
        p_, m_, bytes_, [&] { return m_.MatchEnd == "ended"; }, 2 * 3600 * 1000, false,
        [&] {
          why = verify(15, true);
          return why.empty();
        });
    // Looked at first, because playUntil() returns false both for a failed check and for running
    // out of time.
    if (!why.empty()) return why;
    if (!finished) return doing_ + ": no full time, " + describe(m_);
    if (m_.TXtim.text() != "90:00") return doing_ + ": full time at " + m_.TXtim.text();
    // playUntil() tests done() before check(), so verify() has not seen full time yet; this call
    // adds the match to the tally.
    verify(0, true);
  } catch (const std::exception& e) {
    return doing_ + " threw: " + e.what();
  }
  return {};
}

// The first draw seeds the platform, so in a fuzz input the first two bytes do that and the rest
// choose actions. The locals are destroyed in reverse order: the monkey, then the window it refers
// to, then the platform.
std::string session(Bytes& bytes, int64_t actions) {
  toolkit::TestPlatform platform;
  platform.random.seed(static_cast<int32_t>(bytes.below(65536)));
  auto m = std::make_unique<Mavo>(platform);
  Monkey monkey(platform, *m, bytes);
  return monkey.run(actions, false);
}

}  // namespace game::monkey
