#include "game/mavo.h"

namespace game {

void Mavo::TimAI_Timer() {}
int16_t Mavo::Threat() { return 0; }
int16_t Mavo::ThreatAI() { return 0; }
int16_t Mavo::Terror() { return 0; }
int16_t Mavo::TerrorAI() { return 0; }

}  // namespace game
