#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

namespace {

// Side 2's formation options.
constexpr int kVaried = 10, kNorm = 11, kCup = 12, kDefend = 13, kAttack = 14;

}  // namespace

void Mavo::FormAI() {
  if (!vsAI()) return;
  GoalDiff = static_cast<int16_t>(toolkit::Val(Goals(2).text()) - toolkit::Val(Goals(1).text()));
  const int gd = GoalDiff;
  const double m = Mins;

  // Pressed like a click on the option, so a running line-up walk can take
  // the new formation at once.
  auto press = [this](int k) { OPForm(k).setValue(1); };
  // Anything but "Varied", with equal chance.
  auto pick = [&] { press(static_cast<int>(toolkit::Int(Rnd() * 4)) + kNorm); };

  // Every line whose condition holds presses, in this order; at IQ 6 the
  // later line of a minute band overrides the earlier one.
  switch (Hai.value()) {
    case 1:
      if (gd >= -1 && gd <= 1) press(kVaried);
      if (gd >= 2) press(kDefend);
      if (gd <= -2) press(kAttack);
      break;
    case 2:
      if (gd == 0) press(kVaried);
      if (gd > 0) press(kDefend);
      if (gd < 0) press(kAttack);
      break;
    case 3:
      if (m == 0) pick();
      if (m == 20) pick();
      if (m == 40 && gd == 0) press(kVaried);
      if (m == 60) pick();
      if (m == 80) pick();
      break;
    case 4:
      if (m < 10) press(kAttack);
      if (m > 10 && m < 40) press(kNorm);
      if (m == 40) pick();
      if (m > 50 && m < 70) press(kAttack);
      if (m > 70 && gd >= 0) press(kCup);
      if (m > 70 && gd < 0) press(kVaried);
      break;
    case 5: {
      // Before the last twenty minutes it answers the human's formation.
      const bool humanDefends = OPForm(3).value() != 0;
      const bool humanAttacks = OPForm(4).value() != 0;
      if (m < 70 && humanDefends) press(kAttack);
      if (m < 70 && humanAttacks) press(kDefend);
      if (m < 70 && !humanDefends && !humanAttacks) press(kNorm);
      if (m > 70 && (gd == -1 || gd == 0)) press(kAttack);
      if (m > 70 && gd <= -2) press(kVaried);
      if (m > 70 && gd >= 1) press(kDefend);
      break;
    }
    case 6:
      if (m < 30) press(kCup);
      if (m > 30 && m < 60 && gd > 0) press(kDefend);
      if (m > 30 && m < 60 && gd < 0) press(kAttack);
      if (m > 30 && m < 60 && gd == 0) press(kCup);
      if (m > 60 && m < 80 && gd <= -3) press(kVaried);
      if (m > 60 && m < 80 && gd == -2) press(kAttack);
      if (m > 60 && m < 80 && gd == -1) press(kNorm);
      if (m > 60 && m < 80 && (gd == 0 || gd == 1)) press(kCup);
      if (m > 60 && m < 80 && gd >= 2) press(kDefend);
      if (m > 60 && m < 70 && gd <= -1) press(kAttack);
      if (m > 77 && gd <= 0) press(kAttack);
      break;
    default:
      break;
  }
}

}  // namespace game
