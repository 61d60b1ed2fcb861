#include "game/mavo.h"

namespace game {

void Mavo::TimAI_Timer() {
  AIIQ = Hai.value();
  if (Turn == 1.0f) return;
  // The computer waits out every walk; the first tick after them acts.
  if (TimPlace.enabled() || TimSub.enabled()) return;

  TerrorAICount = TerrorAI();
  TerrorCount = Terror();
  TerrorDiff = static_cast<int16_t>(TerrorCount - TerrorAICount);
  ThreatAICount = ThreatAI();
  ThreatCount = Threat();
  ThreatDiff = static_cast<int16_t>(ThreatCount - ThreatAICount);

  if (AIPhase == AIRoll) {
    // One thing per tick: a substitution now means the roll waits for the
    // walks it starts.
    if (SubstituteAI()) return;
    ClickDi();
    return;
  }
  // The flag press stops this timer from inside the tick; nothing may
  // follow it here.
  ChooseAIMove();
}

bool Mavo::SubstituteAI() {
  const double m = Mins;
  // No changes around half time, nor in the closing minutes.
  const double breakFrom = (AIIQ == 1.0 || AIIQ == 2.0) ? 35 : 37;
  if (!(m < 89) || (m >= breakFrom && m <= 50)) return false;

  const bool box2 = CHsub(2).visible();
  const bool box3 = CHsub(3).visible();
  const int iq = (AIIQ >= 1.0 && AIIQ <= 6.0) ? static_cast<int>(AIIQ) : 0;
  const bool early = iq != 0 && m >= SubMinute[1][iq];  // rule 1's threshold
  const bool late = iq != 0 && m >= SubMinute[2][iq];   // rule 2's threshold

  auto sub = [this](int box, float shirt) {
    CHsub(box).setVisible(false);
    SubNum = shirt;
    MakeSub();
    TimSub.setEnabled(true);
    return true;
  };
  auto viaBox2 = [&] { return sub(2, 13.0f); };
  auto viaBox3 = [&] { return sub(3, 12.0f); };

  if (AIIQ == 1.0) {
    if (box2 && early) return viaBox2();
  } else if (AIIQ == 2.0) {
    if (box2 && early) return viaBox2();
    if (box3 && late) return viaBox3();
  } else if (AIIQ == 3.0) {
    if (box2 && early && TerrorDiff > 1) return viaBox2();
    if (box3 && late && TerrorDiff > 2 && GoalDiff < 1) return viaBox3();
  } else if (AIIQ == 4.0) {
    if (box2 && early && TerrorDiff > 0) return viaBox2();
    if (box3 && late && ThreatDiff > 0 && GoalDiff < 1) return viaBox3();
  } else if (AIIQ == 5.0) {
    if (box2 && early && GoalDiff < 1 && ThreatCount > 0) return viaBox2();
    if (box3 && late && ThreatDiff > 1) return viaBox3();
  } else if (AIIQ == 6.0) {
    if (box2 && early && ThreatDiff > 0) return viaBox2();
    if (box3 && late && GoalDiff < 1 && ThreatCount > 0) return viaBox3();
    if (box3 && m > 65 && m < 75 && GoalDiff < 0) return viaBox3();
    if (box2 && m > 80 && GoalDiff <= 0) return viaBox2();
  }
  return false;
}

namespace {

bool isCol(double c, double a, double b) { return c == a || c == b; }

}  // namespace

// Side-1 outfield players in the computer's end.
int16_t Mavo::Terror() {
  int16_t n = 0;
  for (int p = 2; p <= 11; ++p)
    if (PlayerCol[p] > 10) ++n;
  return n;
}

// Side-2 outfield players in the human's end.
int16_t Mavo::TerrorAI() {
  int16_t n = 0;
  for (int p = 13; p <= 22; ++p)
    if (PlayerCol[p] < 7) ++n;
  return n;
}

// Side-1 outfield players in the band in front of the right goal: wide on
// the goal rows, a narrowing diagonal strip towards the touchlines.
int16_t Mavo::Threat() {
  int16_t n = 0;
  for (int p = 2; p <= 11; ++p) {
    const double c = PlayerCol[p], r = PlayerRow[p];
    if (((r == 4 || r == 5) && c > 10) || ((r == 3 || r == 6) && isCol(c, 15, 16)) ||
        ((r == 2 || r == 7) && isCol(c, 14, 15)) || ((r == 1 || r == 8) && isCol(c, 13, 14)))
      ++n;
  }
  return n;
}

// The same band mirrored, in front of the left goal, for side 2.
int16_t Mavo::ThreatAI() {
  int16_t n = 0;
  for (int p = 13; p <= 22; ++p) {
    const double c = PlayerCol[p], r = PlayerRow[p];
    if (((r == 4 || r == 5) && c < 7) || ((r == 3 || r == 6) && isCol(c, 1, 2)) ||
        ((r == 2 || r == 7) && isCol(c, 2, 3)) || ((r == 1 || r == 8) && isCol(c, 3, 4)))
      ++n;
  }
  return n;
}

}  // namespace game
