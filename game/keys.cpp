#include "game/mavo.h"

namespace game {

void Mavo::Form_KeyPress(int&) {}

}  // namespace game
