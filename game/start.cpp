#include "game/mavo.h"

namespace game {

void Mavo::Form_Load() {}
void Mavo::Timi_Timer() {}
void Mavo::SeedRandom() {}
void Mavo::CDgo_Click() {}
void Mavo::KickOff(int, bool) {}
void Mavo::ArmAI() {}

}  // namespace game
