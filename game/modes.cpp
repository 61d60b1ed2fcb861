#include "game/mavo.h"

namespace game {

// The computer is only ever armed when side 2 gets the ball. A player who
// hands side 2 to the computer in the middle of side 2's turn would
// otherwise leave that turn to nobody: the dice and the keys refuse side 2
// in this mode, so the match would stand still. The computer takes the turn
// over from where it stands: it rolls, or chooses among the flags shown.
void Mavo::OpMode_Click(int Index) {
  if (Index != 2 || Started == 0 || !MatchEnd.empty() || Turn != 2.0f) return;
  if (KickDir != -1 || TimAI.enabled() || TimSc.enabled()) return;
  ArmAI();
  if (RollReady == -1.0f) AIPhase = AIChoose;
}

}  // namespace game
