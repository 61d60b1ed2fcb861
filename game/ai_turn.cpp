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

  const int iq = (AIIQ >= 1.0 && AIIQ <= 6.0) ? static_cast<int>(AIIQ) : 0;
  const bool early = iq != 0 && m >= SubMinute[1][iq];  // rule 1's threshold
  const bool late = iq != 0 && m >= SubMinute[2][iq];   // rule 2's threshold

  // The first rule that holds, and whose box is still shown, fires.
  int box = -1;
  auto rule = [&](int b, bool holds) {
    if (box < 0 && holds && CHsub(b).visible()) box = b;
  };
  if (AIIQ == 1.0) {
    rule(2, early);
  } else if (AIIQ == 2.0) {
    rule(2, early);
    rule(3, late);
  } else if (AIIQ == 3.0) {
    rule(2, early && TerrorDiff > 1);
    rule(3, late && TerrorDiff > 2 && GoalDiff < 1);
  } else if (AIIQ == 4.0) {
    rule(2, early && TerrorDiff > 0);
    rule(3, late && ThreatDiff > 0 && GoalDiff < 1);
  } else if (AIIQ == 5.0) {
    rule(2, early && GoalDiff < 1 && ThreatCount > 0);
    rule(3, late && ThreatDiff > 1);
  } else if (AIIQ == 6.0) {
    rule(2, early && ThreatDiff > 0);
    rule(3, late && GoalDiff < 1 && ThreatCount > 0);
    rule(3, m > 65 && m < 75 && GoalDiff < 0);
    rule(2, m > 80 && GoalDiff <= 0);
  }
  if (box < 0) return false;
  // Quickplay is left as it is: only a click on a box unticks it.
  SubViaBox(box);
  return true;
}

namespace {

// The computer's end as seen from the right goal: the six columns before it.
bool inEnd(double c, double) { return c > 10; }

// The band in front of the right goal: wide on the goal rows, a diagonal
// strip two squares wide towards the touchlines, missing the squares by the
// goal line on the outer rows.
bool inBand(double c, double r) {
  auto either = [c](double a, double b) { return c == a || c == b; };
  return ((r == 4 || r == 5) && c > 10) || ((r == 3 || r == 6) && either(15, 16)) ||
         ((r == 2 || r == 7) && either(14, 15)) || ((r == 1 || r == 8) && either(13, 14));
}

// Outfield players of a side on the squares `in` takes. Side 2 is seen
// mirrored left to right (column c becomes 17 - c), so each side is measured
// against the goal it attacks.
int16_t countOutfield(const double* col, const double* row, int side, bool (*in)(double, double)) {
  int16_t n = 0;
  const int first = side == 1 ? 2 : 13;
  for (int p = first; p < first + 10; ++p)
    if (in(side == 1 ? col[p] : 17 - col[p], row[p])) ++n;
  return n;
}

}  // namespace

int16_t Mavo::Terror() { return countOutfield(PlayerCol, PlayerRow, 1, inEnd); }
int16_t Mavo::TerrorAI() { return countOutfield(PlayerCol, PlayerRow, 2, inEnd); }
int16_t Mavo::Threat() { return countOutfield(PlayerCol, PlayerRow, 1, inBand); }
int16_t Mavo::ThreatAI() { return countOutfield(PlayerCol, PlayerRow, 2, inBand); }

}  // namespace game
