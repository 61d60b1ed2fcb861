#include "game/mavo.h"

namespace game {

void Mavo::SetPlay() {}
void Mavo::OPForm_Click(int) {}

}  // namespace game
