#include "game/mavo.h"

namespace game {

void Mavo::Docol(int) {}
void Mavo::Rainbow() {}
void Mavo::RainB_Click(int) {}

}  // namespace game
