#include "game/mavo.h"

namespace game {

void Mavo::CHsub_Click(int) {}
void Mavo::MakeSub() {}
void Mavo::TimSub_Timer() {}

}  // namespace game
