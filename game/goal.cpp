/*
 * Plays out a goal once EndKick has set Scorer and started TimSc. Eleven ticks swap the scoring
 * side's two colours; the twelfth adds the goal, stops the timer, gives the other side the
 * kick-off and makes the dice ready again.
 */
#include <utility>

#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

void Mavo::TimSc_Timer() {
  ++FlashTicks;

  if (FlashTicks < 12) {
    int first = Scorer == 1 ? 1 : 12;
    int slotA = Scorer == 1 ? 0 : 3;
    int slotB = Scorer == 1 ? 1 : 2;
    if (FlashPhase != 0) std::swap(slotA, slotB);
    toolkit::Color a = RainB(slotA).backColor();
    toolkit::Color b = RainB(slotB).backColor();
    for (int i = first; i < first + 11; ++i) {
      Player(i).setBackColor(a);
      Tnum(i).setBackColor(a);
      Tnum(i).setForeColor(b);
    }
    FlashPhase = FlashPhase == 0 ? 1.0f : 0;
  }

  refresh();

  if (FlashTicks == 12) {
    cdr.setBackColor(backColor);
    FlashTicks = 0;
    toolkit::Control& score = Goals(Scorer);
    score.setText(toolkit::CStr(toolkit::Val(score.text()) + 1));
    // Side 2's lead: at 2-1 to side 1 this is -1, which SubstituteAI reads as the computer being
    // behind.
    GoalDiff = static_cast<int16_t>(toolkit::Val(Goals(2).text()) - toolkit::Val(Goals(1).text()));
    TimSc.setEnabled(false);
    Lablurb.setVisible(true);
    KickOff(Scorer == 2 ? 1 : 2);
    ShotDir = -1;
    // Cleared only now, because the score box and the kick-off side above are both picked by it.
    Scorer = 0;
    for (int d = 0; d <= 7; ++d) {
      GoalFlag[d] = -1;
      CDdest(d).setVisible(false);
    }
    Rainbow();
    PlaceMode = PlaceKickOff;
    SetPlay();
    TimB.setEnabled(true);
    RollReady = 1.0f;
    Cdice.setBackColor(toolkit::RGB(255, 255, 255));
    Cdice.setPicture(Di(0).picture());
    Cdice.setFocus();
    // The goal of a match's last kick has now counted for that match.
    if (!MatchEnd.empty()) ReopenStart();
  }
}

}  // namespace game
