#include "game/mavo.h"

namespace game {

void Mavo::CDdest_Click(int) {}

}  // namespace game
