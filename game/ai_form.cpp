#include "game/mavo.h"

namespace game {

void Mavo::FormAI() {}

}  // namespace game
